#include "tests/standin/Desktop.h"

#include <stdexcept>
#include <utility>

namespace standin {
namespace {

/// Where the child lies on the screen, so that mixing up the two kinds of place shows.
constexpr ui::Point kOrigin{300, 200};

} // namespace

class Desktop::Window final : public ui::NativeWindow, public ui::Canvas {
public:
    Window(Desktop& parent, const ui::WindowStyle& style, ui::WindowListener& listener)
        : listener(listener), desktop(&parent), pictures(style.pictures) {
        if (parent.child)
            throw std::logic_error("the stand-in holds one window at a time");
        parent.child = this;
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override { close(); }

    bool exists() const override { return desktop != nullptr; }
    void close() override {
        // The cursor and the capture stay as they are, so that tests see what was left behind.
        if (desktop)
            std::exchange(desktop, nullptr)->child = nullptr;
    }
    void setBounds(ui::Rect bounds) override { desktop->childBounds = bounds; }
    void startTimer(int milliseconds) override { interval = untilTick = milliseconds; }

    void invalidate(ui::Rect area) override {
        if (desktop)
            desktop->invalid.push_back(area);
    }
    void paintNow() override { desktop->look(); }
    ui::Size measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * kCharacterWidth, kLineHeight};
    }

    void capturePointer(bool captured) override {
        if (desktop && captured)
            desktop->captured = true;
        else if (desktop)
            desktop->stealCapture(); // Windows, too, reports a capture that was given up as lost
    }
    void showCursor(ui::TCursor cursor) override {
        if (desktop)
            desktop->cursor = cursor;
    }
    ui::Point pointerOnScreen() const override {
        return {desktop->pointer.x + kOrigin.x, desktop->pointer.y + kOrigin.y};
    }
    void movePointerOnScreen(ui::Point to) override {
        desktop->pointer = {to.x - kOrigin.x, to.y - kOrigin.y};
    }
    void openAddress(const char* address) override { desktop->opened.emplace_back(address); }

    void drawPicture(int index, ui::Point at, std::uint8_t opacity) override {
        desktop->screen.push_back({pictures[index].name, at, opacity});
    }
    void drawText(std::string_view text, ui::Rect bounds, ui::Colour colour) override {
        desktop->screen.push_back({std::string(text), {bounds.left, bounds.top}, colour});
    }
    void present(ui::Rect area) override { desktop->presented = area; }

    ui::WindowListener& listener;
    int interval = 0;
    int untilTick = 0;

private:
    Desktop* desktop;
    std::span<const ui::Picture> pictures;
};

// Room enough that opening a window allocates nothing here, as it would not in a real system.
Desktop::Desktop() {
    invalid.reserve(256);
    screen.reserve(32);
}

void Desktop::moveTo(ui::Point at) {
    pointer = at;
    if (child && (captured || childBounds.contains(at)))
        child->listener.pointerMoved(at);
}

void Desktop::press(ui::TMouseButton button) {
    if (child && (captured || childBounds.contains(pointer)))
        child->listener.buttonPressed(button, pointer);
}

void Desktop::release(ui::TMouseButton button) {
    const ui::Point at = pointer;
    const bool wasCaptured = captured;
    if (child && (captured || childBounds.contains(at)))
        child->listener.buttonReleased(button, at);
    // Like Windows, repeat the position when a capture ends. A pointer that the window has moved
    // is not reported, since a real system may be slow to do so.
    if (wasCaptured && !captured && pointer == at)
        moveTo(at);
}

void Desktop::click(ui::Point at, ui::TMouseButton button) {
    pointer = at;
    press(button);
    release(button);
}

void Desktop::advance(int milliseconds) {
    for (; milliseconds > 0 && child && child->interval > 0; --milliseconds)
        if (--child->untilTick == 0) {
            child->untilTick = child->interval;
            child->listener.timerElapsed();
        }
}

void Desktop::stealCapture() {
    if (std::exchange(captured, false) && child)
        child->listener.captureLost();
}

void Desktop::destroyChild() {
    if (child)
        child->listener.captureLost();
    if (child)
        child->close();
}

const std::vector<Desktop::Item>& Desktop::look() {
    if (child && !invalid.empty()) {
        invalid.clear();
        screen.clear();
        child->listener.paint(*child);
    }
    return screen;
}

} // namespace standin

std::unique_ptr<ui::NativeWindow> ui::NativeWindow::create(void* parent, const WindowStyle& style,
                                                           WindowListener& listener) {
    if (!parent)
        throw std::runtime_error("a child window needs a parent");
    return std::make_unique<standin::Desktop::Window>(*static_cast<standin::Desktop*>(parent),
                                                      style, listener);
}
