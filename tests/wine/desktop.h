// The real pointer and the real screen, for tests of the shipped DLL's window.
#pragma once

#include "host/Frame.h"
#include "tests/support/Listening.h"
#include "tests/wine/dll.h"

constexpr POINT kOnThePage{200, 100};
constexpr POINT kOnRedBall{124, 274};
constexpr POINT kOnFeedback1{448, 114};

/// Runs the message loop until something holds. The limit only ends a test that has failed.
inline bool eventually(const std::function<bool()>& holds) {
    for (const ULONGLONG limit = GetTickCount64() + 10'000; GetTickCount64() < limit;) {
        host::pumpMessages();
        if (holds())
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return false;
}

/// An open editor, and a hand on the mouse. Places are in the editor's pixels.
struct OpenEditor : host::Frame {
    explicit OpenEditor(const host::Effect& effect, POINT place = {40, 60}) : Frame(effect, place) {
        REQUIRE(editor() != nullptr);
        ClientToScreen(editor(), &origin);
        REQUIRE(eventually([&] { return screenshot().at(5, 5) != 0; }));
    }

    void moveTo(POINT at) const {
        SetCursorPos(origin.x + at.x, origin.y + at.y);
        host::pumpMessages();
    }
    bool pointerIsAt(POINT at) const {
        POINT pointer{};
        GetCursorPos(&pointer);
        return pointer.x == origin.x + at.x && pointer.y == origin.y + at.y;
    }
    static void button(DWORD change) {
        mouse_event(change, 0, 0, 0, 0);
        host::pumpMessages();
    }
    void pressAt(POINT at) const {
        moveTo(at);
        button(MOUSEEVENTF_LEFTDOWN);
    }
    static void release() { button(MOUSEEVENTF_LEFTUP); }
    void click(POINT at) const {
        pressAt(at);
        release();
    }

    /// Whether the red ball is centred here, with no page dimming it.
    bool showsRedBall(POINT at) const {
        const std::uint32_t pixel = screenshot().at(at.x, at.y);
        return (pixel >> 16) > 0xE0 && (pixel & 0xFF) < 0xA0;
    }

    POINT origin{};
};

/// The DLL, one effect and its editor.
struct Loaded {
    host::Library library{kDllPath};
    Listening plugin{library.entry()};
    OpenEditor editor{plugin};
};
