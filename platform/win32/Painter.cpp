#include "platform/win32/Painter.h"

namespace win32 {
namespace {

COLORREF toNative(ui::Colour colour) {
    return RGB(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
}

HFONT createFont(ui::Font font) {
    return CreateFontA(-font.characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, font.name);
}

HBITMAP loadBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(thisModule(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

struct PaintScope : PAINTSTRUCT {
    explicit PaintScope(HWND window) : PAINTSTRUCT{}, window(window) { BeginPaint(window, this); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window, this); }

    HWND window;
};

} // namespace

/// A buffer as large as the invalid area, addressed like the window.
class Painter::BufferedCanvas final : public ui::Canvas {
public:
    BufferedCanvas(const Painter& painter, HDC screen, RECT area)
        : painter(painter), screen(screen),
          bitmap(required(
              CreateCompatibleBitmap(screen, area.right - area.left, area.bottom - area.top))),
          buffer(bitmap.get()) {
        SetWindowOrgEx(buffer.get(), area.left, area.top, nullptr);
        SelectObject(buffer.get(), painter.font.get());
        SetBkMode(buffer.get(), TRANSPARENT);
        SetTextAlign(buffer.get(), TA_BASELINE);
    }

    void drawPicture(int index, ui::Point at, std::uint8_t opacity) override {
        const ui::Picture& picture = painter.style.pictures[index];
        const auto [width, height] = picture.size;
        const MemoryContext source(painter.bitmaps[index].get());
        if (picture.masked)
            GdiTransparentBlt(buffer.get(), at.x, at.y, width, height, source.get(), 0, 0, width,
                              height, toNative(ui::kWhite));
        else
            GdiAlphaBlend(buffer.get(), at.x, at.y, width, height, source.get(), 0, 0, width,
                          height, {AC_SRC_OVER, 0, opacity, 0});
    }

    void drawText(std::string_view text, ui::Rect bounds, ui::Colour colour) override {
        // A fixed baseline keeps the text level with the artwork even in a substitute font.
        const int baseline = bounds.top + painter.style.font.characterHeight;
        const RECT clip = toRect(bounds);
        SetTextColor(buffer.get(), toNative(colour));
        ExtTextOutA(buffer.get(), bounds.left, baseline, ETO_CLIPPED, &clip, text.data(),
                    static_cast<UINT>(text.size()), nullptr);
    }

    void present(ui::Rect area) override {
        BitBlt(screen, area.left, area.top, area.width, area.height, buffer.get(), area.left,
               area.top, SRCCOPY);
    }

private:
    const Painter& painter;
    HDC screen;
    Object<HBITMAP> bitmap;
    MemoryContext buffer;
};

Painter::Painter(const ui::WindowStyle& style)
    : style(style), font(required(createFont(style.font))), ruler(font.get()) {
    bitmaps.reserve(style.pictures.size());
    for (const ui::Picture& picture : style.pictures)
        bitmaps.emplace_back(required(loadBitmap(picture.name)));
}

ui::Size Painter::measure(std::string_view text) const {
    SIZE size{};
    GetTextExtentPoint32A(ruler.get(), text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

void Painter::paint(HWND window, ui::WindowListener& listener) const {
    const PaintScope scope(window);
    if (IsRectEmpty(&scope.rcPaint))
        return;
    BufferedCanvas canvas(*this, scope.hdc, scope.rcPaint);
    listener.paint(canvas);
}

} // namespace win32
