/*
 * Checks what the window shows and how it answers the pointer, through the list of painted items,
 * the invalid rectangles, the cursor and the record of sends. Parameter values reach the picture
 * at the next tick, and nothing is sent back for them. The information page lies on top and takes
 * the pointer until a click moves it below the window, so tests that need the balls or labels
 * start without it.
 */
#include "tests/support/Editor.h"

using ui::Point;

// Ball places fit x = 50 + 270 × pan and y = 341 − 292 × time, with halves to even: pan 0.25 gives
// 117.5, shown at 118, and 0.75 gives 252.5, shown at 252. Delay labels show 100 × (1 − time), and
// pan labels the distance from the middle.
TEST_CASE("a new window shows the defaults under the information page") {
    Editor editor(Editor::pageShown);
    const std::vector<Editor::Item> expected{
        {"background", {-4, -5}, 255},   {"red button", {118, 268}, 255},
        {"75", {445, 58}, 0xCC9DAD},     {"25L", {445, 75}, 0xCC9DAD},
        {"bluebutton", {252, 122}, 255}, {"25", {445, 200}, 0xB5BCD5},
        {"25R", {445, 217}, 0xB5BCD5},   {"snap", {445, 234}, 0xE1EFFF},
        {"snap", {445, 92}, 0xFEEBFE},   {"80", {445, 108}, 0xFFFFFF},
        {"80", {445, 125}, 0xFFFFFF},    {"75", {445, 250}, 0xFFFFFF},
        {"75", {445, 265}, 0xFFFFFF},    {"infopage", {10, 35}, 200}};
    CHECK(editor.look() == expected);
    CHECK(editor.childBounds == ui::Rect{0, 0, 501, 374});
    CHECK(editor.presented == ui::Rect{0, 0, 500, 373});
    CHECK(editor.sent().empty());
}

TEST_CASE("each label follows its parameter at the next tick") {
    for (const Side& side : {kRed, kBlue}) {
        struct Case {
            int index;
            float value;
            Point label;
            const char* text;
        };
        Editor editor;
        // Halves go to the even number here, 12.5 to 12 and 87.5 to 88, unlike the host's text,
        // which rounds 0.125 up to 0.13.
        for (const Case& c : std::vector<Case>{{side.snap, 0.49f, side.modeLabel, "free"},
                                               {side.snap, 0.5f, side.modeLabel, "snap"},
                                               {side.time, 0.64f, side.delayLabel, "36"},
                                               {side.pan, 0.12f, side.panLabel, "38L"},
                                               {side.feedback, 0.125f, side.feedbackLabel, "12"},
                                               {side.feedback, 0.875f, side.feedbackLabel, "88"},
                                               {side.volume, 0.09f, side.volumeLabel, "09"},
                                               {side.volume, 1, side.volumeLabel, "100"}}) {
            editor.set(c.index, c.value);
            // The refresh comes every 40, and each case starts just after one, so 39 must still
            // show the old text.
            editor.advance(39);
            CHECK(editor.label(c.label) != c.text);
            editor.advance(1);
            CHECK(editor.label(c.label) == c.text);
        }
        CHECK(editor.place(side.ball) == Point{82, 154});
        CHECK(editor.sent().empty());
    }
}

TEST_CASE("only what changed is repainted, and an idle tick repaints nothing") {
    Editor editor;
    editor.look();
    editor.advance(400);
    CHECK(editor.invalid.empty());

    editor.show(kPan1, 0.5f);
    const auto isInvalid = [&](Point p) {
        return std::ranges::any_of(editor.invalid, [&](ui::Rect r) { return r.contains(p); });
    };
    CHECK(isInvalid({118, 268})); // where the ball was
    CHECK(isInvalid({196, 279})); // where it is
    CHECK(isInvalid({462, 80}));  // the end of "25L", which "C" no longer covers
    // The first point lies between the ball's two places, so one rectangle drawn round both would
    // fail here.
    for (const Point unchanged : {Point{150, 270}, {252, 122}, kRed.delayLabel})
        CHECK_FALSE(isInvalid(unchanged));
}

TEST_CASE("the pointer is a hand over whatever can be used") {
    Editor editor;
    for (const Point usable :
         {Point{120, 270}, {255, 125}, kRed.modeLabel, kBlue.volumeLabel, {400, 340}, {400, 10}})
        for (const Point inert : {kNowhere, kRed.delayLabel}) {
            editor.moveTo(usable);
            CHECK(editor.cursor == ui::crHandPoint);
            editor.moveTo(inert);
            CHECK(editor.cursor == ui::crDefault);
        }
}

TEST_CASE("the page shields what lies under it until a click puts it away") {
    Editor editor(Editor::pageShown);
    const Point onBall{120, 270};
    editor.moveTo(onBall);
    editor.click({400, 325}); // where the info area overlaps the page
    editor.click(onBall, ui::mbRight);
    editor.pressAt(onBall);
    editor.moveTo({480, 170}); // released off the page, so not a click
    editor.release();
    CHECK(editor.place("infopage") == Point{10, 35});

    editor.click(onBall);
    // At 1000 the page lies below the visible 373 rows.
    CHECK(editor.place("infopage") == Point{10, 1000});
    CHECK(editor.sent().empty());
    editor.moveBy(1, 0);
    CHECK_FALSE(editor.sent().empty());

    editor.click({480, 360});
    CHECK(editor.place("infopage") == Point{10, 35});
}

TEST_CASE("each click on a link opens its address once") {
    Editor editor;
    // The links meet between rows 19 and 20 and start at column 368. The last two clicks miss, one
    // column to the left and one row below.
    for (const Point at : {Point{368, 8}, {488, 19}, {368, 20}, {367, 20}, {400, 32}})
        editor.click(at);
    const std::string mail = "mailto:info@vontrelby.example";
    CHECK(editor.opened == std::vector<std::string>{mail, mail, "https://vontrelby.example/"});
}
