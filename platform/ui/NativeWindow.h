// The one seam to the window system. platform/win32 is its far side in the DLL, and tests/standin
// in the native tests. Places are in the window's client area unless said otherwise. [ui thread]
#pragma once

#include "platform/ui/types.h"

#include <memory>
#include <span>
#include <string_view>

namespace ui {

/// An off-screen buffer for one repaint. Nothing reaches the screen before `present`.
class Canvas {
public:
    virtual void drawPicture(int index, Point at, std::uint8_t opacity) = 0;
    virtual void drawText(std::string_view text, Rect bounds, Colour colour) = 0;
    virtual void present(Rect area) = 0;

protected:
    ~Canvas() = default;
};

/// What a window reports. A listener may destroy the window, and itself, in any pointer event.
class WindowListener {
public:
    virtual void pointerMoved(Point at) = 0;
    virtual void buttonPressed(TMouseButton button, Point at) = 0;
    virtual void buttonReleased(TMouseButton button, Point at) = 0;
    /// The pointer is no longer captured, or the window is about to be destroyed with its parent.
    virtual void captureLost() = 0;
    virtual void timerElapsed() = 0;
    virtual void paint(Canvas& canvas) = 0;
    /// Answers whether it has erased the background.
    virtual bool WMEraseBkgnd() = 0;

protected:
    ~WindowListener() = default;
};

struct WindowStyle {
    const char* caption;
    Size clientSize;
    Font font;
    std::span<const Picture> pictures;
};

/// A visible, borderless child window. Once it is gone, by `close` or with its parent, it reports
/// nothing more and all of these are harmless.
class NativeWindow {
public:
    /// Throws if the window cannot be made.
    static std::unique_ptr<NativeWindow> create(void* parent, const WindowStyle& style,
                                                WindowListener& listener);
    virtual ~NativeWindow() = default;

    virtual bool exists() const = 0;
    virtual void close() = 0;
    /// In the parent's client area.
    virtual void setBounds(Rect bounds) = 0;
    virtual void startTimer(int milliseconds) = 0;

    virtual void invalidate(Rect area) = 0;
    virtual void paintNow() = 0;
    virtual Size measure(std::string_view text) const = 0;

    virtual void capturePointer(bool captured) = 0;
    virtual void showCursor(TCursor cursor) = 0;
    virtual Point pointerOnScreen() const = 0;
    virtual void movePointerOnScreen(Point to) = 0;

    /// Hands a web or mail address to the user's default program.
    virtual void openAddress(const char* address) = 0;
};

} // namespace ui
