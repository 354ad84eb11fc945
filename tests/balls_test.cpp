/*
 * Checks the red and the blue ball, whose height sets a delay's time and whose distance from the
 * left sets its pan. A ball's corner moves from 50 to 320 across and from 50 to 340 down, so pan
 * is (x - 50) / 270 and time is 1 - (y - 50) / 290. Reading `sent` also empties it, which is why
 * some calls ignore the result: they drop what the preparation sent.
 */
#include "tests/support/Editor.h"

using ui::Point;

namespace {

/// Takes a ball off its centre and drags its corner to a place, with the button still down.
void drag(Editor& editor, const Side& side, Point to) {
    const Point from = editor.place(side.ball);
    // The move repeats this offset, so the corner arrives at the given place only if the ball
    // keeps its grip. One that centred itself under the pointer would miss.
    editor.pressAt({from.x + 3, from.y + 9});
    editor.moveTo({to.x + 3, to.y + 9});
}

} // namespace

TEST_CASE("a dragged ball follows the pointer, stays on the field, and sends time then pan") {
    struct Case {
        Point pulledTo, place;
        const char *delay, *pan;
        float timeValue, panValue;
    };
    for (const Side& side : {kRed, kBlue}) {
        Editor editor;
        drag(editor, side, {60, 60});
        editor.sent();
        // In the first case 185 is halfway across, hence "C" and 0.5, and 79 is 29 of 290 down,
        // hence "10" and 0.9. The next three pull past the edges and must stop there.
        for (const Case& c : std::vector<Case>{{{185, 79}, {185, 79}, "10", "C", 0.9f, 0.5f},
                                               {{-40, -40}, {50, 50}, "0", "50L", 1, 0},
                                               {{49, 900}, {50, 340}, "100", "50L", 0, 0},
                                               {{900, 49}, {320, 50}, "0", "50R", 1, 1},
                                               {{293, 224}, {293, 224}, "60", "40R", 0.4f, 0.9f}}) {
            editor.moveTo({c.pulledTo.x + 3, c.pulledTo.y + 9});
            CHECK(editor.place(side.ball) == c.place);
            CHECK(editor.label(side.delayLabel) == c.delay);
            CHECK(editor.label(side.panLabel) == c.pan);
            CHECK(editor.sent() == Sends{{side.time, c.timeValue}, {side.pan, c.panValue}});
            // A tick must not end the drag, or the next case would find the ball let go.
            editor.tick();
        }
    }
}

// The rows are the quarters of the field without its top, so even a ball released at 50 goes down
// to 122. The limits are 160, 230 and 300, not the midpoints between rows: 301 is nearer to 267
// and still settles on 340.
TEST_CASE("with snap on, a released ball settles on its row") {
    struct Case {
        int releasedAt, top;
        const char* delay;
        float value;
    };
    for (const Side& side : {kRed, kBlue})
        for (const Case& c : std::vector<Case>{{50, 122, "25", 0.75f},
                                               {160, 122, "25", 0.75f},
                                               {161, 195, "50", 0.5f},
                                               {230, 195, "50", 0.5f},
                                               {231, 267, "75", 0.25f},
                                               {300, 267, "75", 0.25f},
                                               {301, 340, "100", 0}}) {
            Editor editor;
            drag(editor, side, {77, c.releasedAt});
            editor.sent();
            editor.release();
            CHECK(editor.place(side.ball) == Point{77, c.top});
            CHECK(editor.label(side.delayLabel) == c.delay);
            CHECK(editor.sent() == Sends{{side.time, c.value}});
            CHECK_FALSE(editor.captured);
        }
}

TEST_CASE("with snap off, or at exactly one half, a released ball stays") {
    for (const float snap : {0.0f, 0.5f}) {
        Editor editor;
        editor.show(kSnap1, snap);
        drag(editor, kRed, {77, 166});
        editor.sent();
        editor.release();
        // Had the release not ended the drag, this would carry the ball off and send more.
        editor.moveTo(kNowhere);
        CHECK(editor.place(kRed.ball) == Point{77, 166});
        CHECK(editor.sent() == Sends{{kTime1, 0.6f}});
    }
}

TEST_CASE("any button's click settles a ball, and only the left one drags it") {
    for (const auto button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
        Editor editor;
        editor.click({120, 270}, button);
        CHECK(editor.place(kRed.ball) == Point{118, 267});
        editor.tick();
        // Settling uses the row at 267, but a tick places the ball by its value: 50 + 0.75 * 290
        // is 267.5, and that tie goes to the even 268.
        CHECK(editor.place(kRed.ball) == Point{118, 268});
        CHECK(editor.sent() == Sends{{kTime1, 0.25f}});

        editor.press(button);
        editor.moveBy(2, 0);
        CHECK(editor.place(kRed.ball).x == (button == ui::mbLeft ? 120 : 118));
    }
}

TEST_CASE("hovering over a ball sends its values in hundredths") {
    Editor editor;
    editor.show(kTime1, 0.333f);
    REQUIRE(editor.place(kRed.ball) == Point{118, 243});
    editor.moveTo({120, 245});
    // Pointing is enough to change the value: 0.333 goes back to the host as 0.33, with no button
    // pressed.
    CHECK(editor.sent() == Sends{{kTime1, 0.33f}, {kPan1, 0.25f}});
}

TEST_CASE("a ball is let go when the capture is lost") {
    Editor editor;
    drag(editor, kRed, {77, 166});
    editor.stealCapture();
    editor.moveBy(2, -2);
    CHECK(editor.place(kRed.ball) == Point{77, 166});
}

TEST_CASE("the mode label switches snapping, and settles the ball when it switches it on") {
    for (const Side& side : {kRed, kBlue}) {
        Editor editor;
        editor.show(side.time, 0.555f);
        editor.click(side.modeLabel);
        CHECK(editor.label(side.modeLabel) == "free");
        CHECK(editor.place(side.ball).y == 179);
        // The time is sent although the ball stays, and unlike on hovering it is not cut to
        // hundredths.
        CHECK(editor.sent() == Sends{{side.snap, 0}, {side.time, 0.555f}});

        // One half counts as off here as well, so the click switches snapping on in both rounds.
        for (const float off : {0.0f, 0.5f}) {
            editor.show(side.snap, off);
            editor.click(side.modeLabel);
            CHECK(editor.label(side.modeLabel) == "snap");
            CHECK(editor.place(side.ball).y == 195);
            CHECK(editor.sent() == Sends{{side.snap, 1}, {side.time, 0.5f}});
        }
    }
}
