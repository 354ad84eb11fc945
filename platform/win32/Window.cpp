// The Windows side of the seam, and the one place that turns messages into portable events.
#include "platform/win32/Painter.h"

#include <shellapi.h>
#include <utility>
#include <windowsx.h>

namespace win32 {
namespace {

constexpr const char* kClassName = "marrowtide editor";
constexpr int kObjectSlot = 0; // in the window's extra bytes, which no host has reason to touch
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kPatience = 1000; // milliseconds

/// Keeps the window class registered for as long as any of these lives. A class that outlived
/// the DLL would point at code that is gone.
class WindowClass {
public:
    explicit WindowClass(WNDPROC procedure) {
        // Without CS_DBLCLKS, a fast second click arrives as a press like any other.
        WNDCLASSA description{};
        description.lpfnWndProc = procedure;
        description.cbWndExtra = sizeof(LONG_PTR);
        description.hInstance = thisModule();
        description.lpszClassName = kClassName;

        AcquireSRWLockExclusive(&lock);
        if (users++ == 0)
            RegisterClassA(&description);
        ReleaseSRWLockExclusive(&lock);
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass() {
        AcquireSRWLockExclusive(&lock);
        if (--users == 0)
            UnregisterClassA(kClassName, thisModule());
        ReleaseSRWLockExclusive(&lock);
    }

private:
    static inline SRWLOCK lock = SRWLOCK_INIT; // a host may give each editor a thread of its own
    static inline int users = 0;
};

HCURSOR toNative(ui::TCursor cursor) {
    if (cursor == ui::crNone)
        return nullptr;
    return LoadCursor(nullptr, cursor == ui::crHandPoint ? IDC_HAND : IDC_ARROW);
}

class Window final : public ui::NativeWindow {
public:
    Window(HWND parent, const ui::WindowStyle& style, ui::WindowListener& listener)
        : listener(listener), painter(style),
          handle(required(CreateWindowExA(0, kClassName, style.caption,
                                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                                          style.clientSize.width, style.clientSize.height, parent,
                                          nullptr, thisModule(), nullptr))) {
        SetWindowLongPtrA(handle, kObjectSlot, reinterpret_cast<LONG_PTR>(this));
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override { close(); }

    bool exists() const override { return handle != nullptr; }

    void close() override {
        // Only its own thread can destroy a window, but a host may close the effect on any.
        if (handle && GetWindowThreadProcessId(handle, nullptr) != GetCurrentThreadId())
            SendMessageTimeoutA(handle, WM_CLOSE, 0, 0, SMTO_NORMAL, kPatience, nullptr);
        if (!handle)
            return;
        HWND closing = std::exchange(handle, nullptr);
        SetWindowLongPtrA(closing, kObjectSlot, 0);
        if (!DestroyWindow(closing)) {
            // That thread is busy, and this DLL may be unloaded before it gets to the window.
            SetWindowLongPtrA(closing, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
            PostMessageA(closing, WM_CLOSE, 0, 0);
        }
    }

    void setBounds(ui::Rect bounds) override {
        if (handle)
            MoveWindow(handle, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    }

    void startTimer(int milliseconds) override {
        if (handle)
            SetTimer(handle, kTimerId, milliseconds, nullptr);
    }

    void invalidate(ui::Rect area) override {
        const RECT rect = toRect(area);
        if (handle)
            InvalidateRect(handle, &rect, FALSE);
    }

    void paintNow() override {
        if (handle)
            UpdateWindow(handle);
    }

    ui::Size measure(std::string_view text) const override { return painter.measure(text); }

    void capturePointer(bool captured) override {
        if (handle && captured)
            SetCapture(handle);
        else if (handle && GetCapture() == handle)
            ReleaseCapture();
    }

    void showCursor(ui::TCursor newCursor) override {
        cursor = newCursor;
        if (handle)
            SetCursor(toNative(cursor));
    }

    ui::Point pointerOnScreen() const override {
        POINT at{};
        GetCursorPos(&at);
        return {at.x, at.y};
    }

    void movePointerOnScreen(ui::Point to) override { SetCursorPos(to.x, to.y); }

    void openAddress(const char* address) override {
        ShellExecuteA(GetDesktopWindow(), "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
        auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, kObjectSlot));
        try {
            return self ? self->receive(message, wParam, lParam)
                        : DefWindowProcA(window, message, wParam, lParam);
        } catch (...) {
            return 0; // no exception may unwind into the host's message loop
        }
    }

    /// This object may be gone once the listener has heard a pointer event.
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam) {
        const ui::Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        switch (message) {
        case WM_MOUSEMOVE: listener.pointerMoved(at); return 0;
        case WM_LBUTTONDOWN: listener.buttonPressed(ui::mbLeft, at); return 0;
        case WM_RBUTTONDOWN: listener.buttonPressed(ui::mbRight, at); return 0;
        case WM_MBUTTONDOWN: listener.buttonPressed(ui::mbMiddle, at); return 0;
        case WM_LBUTTONUP: listener.buttonReleased(ui::mbLeft, at); return 0;
        case WM_RBUTTONUP: listener.buttonReleased(ui::mbRight, at); return 0;
        case WM_MBUTTONUP: listener.buttonReleased(ui::mbMiddle, at); return 0;
        case WM_CAPTURECHANGED:
        case WM_DESTROY: listener.captureLost(); return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrA(std::exchange(handle, nullptr), kObjectSlot, 0);
            return 0;
        case WM_TIMER: listener.timerElapsed(); return 0;
        case WM_ERASEBKGND: return listener.WMEraseBkgnd();
        case WM_PAINT: painter.paint(handle, listener); return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT)
                break;
            showCursor(cursor);
            return TRUE;
        default: break;
        }
        return DefWindowProcA(handle, message, wParam, lParam);
    }

    ui::WindowListener& listener;
    WindowClass windowClass{procedure};
    Painter painter;
    ui::TCursor cursor = ui::crDefault;
    HWND handle; ///< null once the window is gone; Windows would take that to mean the desktop
};

} // namespace
} // namespace win32

std::unique_ptr<ui::NativeWindow> ui::NativeWindow::create(void* parent, const WindowStyle& style,
                                                           WindowListener& listener) {
    return std::make_unique<win32::Window>(static_cast<HWND>(parent), style, listener);
}
