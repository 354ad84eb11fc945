#pragma once

#include "platform/ui/NativeWindow.h"
#include "platform/win32/handles.h"

#include <vector>

namespace win32 {

inline RECT toRect(ui::Rect r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

/// A window's font and pictures, and the drawing with them. [ui thread]
class Painter {
public:
    /// Throws if the font or a picture cannot be loaded.
    explicit Painter(const ui::WindowStyle& style);

    ui::Size measure(std::string_view text) const;

    /// Answers WM_PAINT: the listener draws the invalid area off the screen, then presents it.
    void paint(HWND window, ui::WindowListener& listener) const;

private:
    class BufferedCanvas;

    ui::WindowStyle style;
    Object<HFONT> font;
    MemoryContext ruler;
    std::vector<Object<HBITMAP>> bitmaps;
};

} // namespace win32
