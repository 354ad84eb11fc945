#pragma once

#include "tests/standin/Desktop.h"
#include "tests/support/Listening.h"

namespace ui {
inline std::ostream& operator<<(std::ostream& out, Point p) { return out << p.x << ',' << p.y; }
} // namespace ui

/// Where one delay's controls are, and which parameters they set.
struct Side {
    const char* ball;
    int snap, time, pan, feedback, volume;
    ui::Point delayLabel, panLabel, modeLabel, feedbackLabel, volumeLabel;
};

// clang-format off
constexpr Side kRed{"red button", kSnap1, kTime1, kPan1, kFeedback1, kVolume1,
                    {445, 58}, {445, 75}, {445, 92}, {445, 108}, {445, 125}};
constexpr Side kBlue{"bluebutton", kSnap2, kTime2, kPan2, kFeedback2, kVolume2,
                     {445, 200}, {445, 217}, {445, 234}, {445, 250}, {445, 265}};
// clang-format on

constexpr ui::Point kOnThePage{200, 100};
constexpr ui::Point kNowhere{345, 170};

/// An effect with its editor on the stand-in, seen and used only as a host and a user would.
struct Editor : standin::Desktop, Listening {
    enum Start { closed, pageShown, pageAway };

    explicit Editor(Start start = pageAway) {
        if (start != closed)
            REQUIRE(openEditor() == 1);
        if (start == pageAway)
            click(kOnThePage);
    }

    std::intptr_t openEditor() {
        return send(host::kEditorOpen, 0, 0, static_cast<Desktop*>(this));
    }
    std::intptr_t closeEditor() const { return send(host::kEditorClose); }
    void tick() { advance(40); }

    /// The host sets a parameter, and the window has time to show it.
    void show(int index, float value) {
        set(index, value);
        tick();
    }

    void pressAt(ui::Point at, ui::TMouseButton button = ui::mbLeft) {
        pointer = at;
        press(button);
    }
    void moveBy(int x, int y) { moveTo({pointer.x + x, pointer.y + y}); }

    std::string label(ui::Point at) {
        return find([&](const Item& item) { return item.at == at; }).content;
    }
    ui::Point place(const std::string& picture) {
        return find([&](const Item& item) { return item.content == picture; }).at;
    }

private:
    Item find(auto matches) {
        const std::vector<Item>& items = look();
        const auto found = std::ranges::find_if(items, matches);
        REQUIRE((found != items.end()));
        return *found;
    }
};
