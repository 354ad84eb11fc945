/*
 * Puts an effect's editor into a top-level window and copies its picture. The frame starts hidden
 * and without size, because the editor's size is asked for only once it is open. Dismissing the
 * frame ends the message loop but does not destroy the window, which lives as long as the `Frame`.
 */
#include "host/Frame.h"

#include <stdexcept>

namespace host {
namespace {

constexpr const char* kClassName = "marrowtide host";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The default handling of this message would destroy the window, which is the destructor's
    // task.
    if (message != WM_CLOSE)
        return DefWindowProc(window, message, wParam, lParam);
    PostQuitMessage(0);
    return 0;
}

HWND createFrame(POINT place) {
    WNDCLASS description{};
    description.lpfnWndProc = procedure;
    description.hInstance = GetModuleHandle(nullptr);
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    description.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    description.lpszClassName = kClassName;
    RegisterClass(&description); // fails harmlessly for every frame after the first
    return CreateWindow(kClassName, "marrowtide", kStyle, place.x, place.y, 0, 0, nullptr, nullptr,
                        description.hInstance, nullptr);
}

} // namespace

Frame::Frame(const Effect& effect, POINT place) : window(createFrame(place)) {
    if (effect.send(kEditorOpen, 0, 0, window) != 1) {
        // The destructor does not run when the constructor throws.
        DestroyWindow(window);
        throw std::runtime_error("the editor did not open");
    }
    const auto [top, left, bottom, right] = effect.editorRect();
    RECT outer{left, top, right, bottom};
    // Grows the editor's rectangle by caption and borders, so that the client area matches the
    // editor.
    AdjustWindowRect(&outer, kStyle, FALSE);
    SetWindowPos(window, HWND_TOP, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_SHOWWINDOW);
    pumpMessages();
}

Screenshot Frame::screenshot() const {
    RECT client{};
    GetClientRect(editor(), &client);
    const int width = client.right;
    const int height = client.bottom;
    // The leading factor widens the product to `std::size_t` before it can overflow an `int`.
    Screenshot picture{width, height, std::vector<std::uint32_t>(std::size_t{1} * width * height)};

    HDC screen = GetDC(editor());
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // Deleted first, since `GetDIBits` needs a bitmap that is not selected into a device context.
    DeleteDC(memory);

    BITMAPINFO format{};
    // The negative height asks for rows from the top down. At 32 bits a pixel, rows need no
    // padding and fit the vector exactly.
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(screen, bitmap, 0, height, picture.pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    ReleaseDC(editor(), screen);
    return picture;
}

void Frame::runUntilDismissed() const {
    // Ends on the quit message, which gives 0, and also on an error, which gives -1.
    for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;)
        DispatchMessage(&message);
    // Only hidden, so the caller can still close the editor inside it.
    ShowWindow(window, SW_HIDE);
}

void pumpMessages() {
    for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessage(&message);
}

} // namespace host
