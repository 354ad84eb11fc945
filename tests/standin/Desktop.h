#pragma once

#include "platform/ui/NativeWindow.h"

#include <string>
#include <vector>

namespace standin {

/// An in-memory window system, in place of platform/win32: one parent window, a pointer, a clock
/// and a shell. Its address is the parent's handle. Places are in the child window's pixels.
class Desktop {
public:
    static constexpr int kCharacterWidth = 6;
    static constexpr int kLineHeight = 13;

    /// A picture or a text, as it was drawn.
    struct Item {
        std::string content; ///< the text, or the picture's name
        ui::Point at;
        std::uint32_t tone; ///< a text's colour, a picture's opacity

        bool operator==(const Item&) const = default;
    };

    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { destroyChild(); }

    // What the user does
    void moveTo(ui::Point at);
    void press(ui::TMouseButton button = ui::mbLeft);
    void release(ui::TMouseButton button = ui::mbLeft);
    void click(ui::Point at, ui::TMouseButton button = ui::mbLeft);

    // What the system does
    void advance(int milliseconds);
    void stealCapture();
    void destroyChild();

    bool hasChild() const { return child != nullptr; }
    /// What is on the screen, bottom first, after the repaint that is due, if any.
    const std::vector<Item>& look();

    ui::Rect childBounds;
    ui::Rect presented;
    std::vector<ui::Rect> invalid;
    ui::Point pointer{-1, -1};
    ui::TCursor cursor = ui::crDefault;
    bool captured = false;
    std::vector<std::string> opened;

private:
    friend ui::NativeWindow;
    class Window;

    Window* child = nullptr;
    std::vector<Item> screen;
};

} // namespace standin
