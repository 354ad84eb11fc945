#pragma once

#include "platform/ui/TControl.h"

namespace ui {

class TDIBImageContainer;

/// A form's timer, which runs from `Enable` until the form goes.
class TTimer {
public:
    explicit TTimer(TForm& form);
    void Enable();

    int Interval = 0; ///< milliseconds
    std::function<void()> OnTimer;

private:
    TForm& form;
};

/// The pointer's look over a form.
class TScreen {
public:
    explicit TScreen(TForm& form) : form(form) {}

    TCursor Cursor() const { return cursor; }
    /// Overrules the cursors of the controls; `crDefault` gives them their own again.
    void SetCursor(TCursor newCursor);

private:
    TForm& form;
    TCursor cursor = crDefault;
};

/// A child window with one container of controls and one timer, both members of the derived
/// class. It routes pointer input to the controls. [ui thread]
class TForm : private WindowListener {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    /// Ends any drag and destroys the window. No further input reaches a control.
    void Close();
    /// Frees a closed form as soon as none of its handlers is running: a handler calls the host,
    /// and the host may close the editor from there.
    static void Release(std::unique_ptr<TForm> form);

    NativeWindow& Native() const { return *native; }
    Size ClientSize() const { return clientSize; }
    void SetBounds(Rect bounds) { native->setBounds(bounds); }
    /// Paints now whatever is waiting to be painted.
    void Update() { native->paintNow(); }

    TScreen Screen{*this};

protected:
    /// Throws if the window cannot be made.
    TForm(void* parent, const WindowStyle& style);

private:
    friend TDIBImageContainer;
    friend TScreen;
    friend TTimer;
    class EventScope;

    void pointerMoved(Point at) override;
    void buttonPressed(TMouseButton button, Point at) override;
    void buttonReleased(TMouseButton button, Point at) override;
    void captureLost() override;
    void timerElapsed() override;
    void paint(Canvas& canvas) override;

    TControl* target() const;
    MouseEvent eventFor(const TControl& control, TMouseButton button = mbLeft) const;
    TControl* releaseCapture();
    void showCursor();

    Size clientSize;
    std::unique_ptr<NativeWindow> native;
    TDIBImageContainer* container = nullptr;
    TTimer* timer = nullptr;

    Point pointer{-1, -1}; ///< where the latest event was
    TControl* captor = nullptr;
    TMouseButton captureButton = mbLeft;

    bool closed = false;
    int eventsRunning = 0;
    std::unique_ptr<TForm> released; ///< this form itself, from `Release` to its last event's end
};

} // namespace ui
