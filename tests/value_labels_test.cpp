/*
 * Checks how the numbers for feedback and volume behave under the mouse. A vertical drag changes a
 * number by one per pixel, upwards for more, and sends it to the host; meanwhile the refresh from
 * the host rests and the pointer is hidden. At the end the last number is sent, the pointer goes
 * back to the label and the refresh resumes. The tests read the sends through sent(), which also
 * empties the record.
 */
#include "tests/support/Editor.h"

using ui::Point;

namespace {

constexpr Point kLabel = kRed.feedbackLabel;

// Needs a value that differs from the one shown: x 50 is pan 0, so it then gives 1, and otherwise
// 0.
bool refreshRuns(Editor& editor) {
    const Point before = editor.place(kBlue.ball);
    editor.show(kPan2, before.x == 50 ? 1 : 0);
    return editor.place(kBlue.ball) != before;
}

} // namespace

TEST_CASE("a drag sends one movement behind, and catches up when it ends") {
    const std::vector<std::pair<int, Point>> labels{{kFeedback1, kRed.feedbackLabel},
                                                    {kVolume1, kRed.volumeLabel},
                                                    {kFeedback2, kBlue.feedbackLabel},
                                                    {kVolume2, kBlue.volumeLabel}};
    // The first move makes 21 but sends 0.20, the sideways one sends 0.21, and the last makes 25
    // and sends 0.21 again. The release has to send the missing 0.25.
    for (const auto& [index, label] : labels) {
        Editor editor;
        editor.show(index, 0.2f);
        editor.pressAt(label);
        CHECK(editor.cursor == ui::crNone);
        editor.moveBy(0, -1);
        editor.moveBy(-300, 0);
        editor.moveBy(0, -4);
        CHECK(editor.label(label) == "25");
        CHECK(editor.sent() == Sends{{index, 0.2f}, {index, 0.21f}, {index, 0.21f}});

        editor.release();
        CHECK(editor.sent() == Sends{{index, 0.25f}});
        CHECK(editor.pointer == label);
        CHECK(editor.cursor != ui::crNone);
        editor.tick();
        CHECK(editor.label(label) == "25");
    }
}

TEST_CASE("a drag stays within 00 and 99 and forgets how far it overshot") {
    Editor editor;
    editor.show(kFeedback1, 1);
    editor.pressAt(kLabel);
    editor.moveBy(1, 0);
    CHECK(editor.sent() == Sends{{kFeedback1, 1}});
    CHECK(editor.label(kLabel) == "99");
    // At 99, 200 pixels up change nothing, and one down gives 98 at once, not after 200 back.
    const std::vector<std::pair<int, const char*>> steps{
        {-200, "99"}, {1, "98"}, {500, "00"}, {-9, "09"}, {-1, "10"}};
    for (const auto& [down, text] : steps) {
        editor.moveBy(0, down);
        CHECK(editor.label(kLabel) == text);
    }
}

TEST_CASE("a press stops the refresh, and without a movement sends nothing") {
    Editor editor;
    editor.pressAt(kLabel);
    CHECK_FALSE(refreshRuns(editor));
    editor.release();
    CHECK(editor.cursor == ui::crHandPoint);
    CHECK(refreshRuns(editor));
    CHECK(editor.sent().empty());
}

TEST_CASE("hovering over a label sends its number") {
    Editor editor;
    // Hovering sends the number as shown, so 0.333 becomes 0.33.
    editor.show(kFeedback1, 0.333f);
    editor.moveTo(kLabel);
    editor.moveBy(0, 5);
    CHECK(editor.label(kLabel) == "33");
    CHECK(editor.sent() == Sends{{kFeedback1, 0.33f}, {kFeedback1, 0.33f}});
}

TEST_CASE("a release on a label that was not pressed leaves the pointer alone") {
    Editor editor;
    const Point elsewhereOnIt{kLabel.x + 5, kLabel.y + 5};
    // The second pass checks that an earlier, finished press on the label does not count.
    for (const bool pressedEarlier : {false, true}) {
        if (pressedEarlier)
            editor.click(kLabel);
        editor.pressAt(kNowhere);
        editor.moveTo(elsewhereOnIt);
        editor.release();
        CHECK(editor.pointer == elsewhereOnIt);
    }
}

TEST_CASE("a drag with any button ends at that button's release and no other") {
    for (const auto& [button, other] : {std::pair{ui::mbLeft, ui::mbRight},
                                        {ui::mbRight, ui::mbMiddle},
                                        {ui::mbMiddle, ui::mbLeft}}) {
        // Feedback starts at 80, and 80 less 10 and 10 is 60; the other button's click in between
        // neither ends the drag nor changes the number.
        Editor editor;
        editor.pressAt(kLabel, button);
        editor.moveBy(200, 10);
        editor.click(editor.pointer, other);
        CHECK(editor.cursor == ui::crNone);
        CHECK_FALSE(refreshRuns(editor));

        editor.moveBy(0, 10);
        editor.release(button);
        CHECK(editor.get(kFeedback1) == 0.6f);
        CHECK(editor.pointer == kLabel);
        CHECK_FALSE(editor.captured);
        CHECK(refreshRuns(editor));
    }
}

TEST_CASE("a drag that is cut short keeps its number and gives the pointer back") {
    Editor editor;
    editor.pressAt(kLabel);
    editor.moveBy(0, 30);
    // Drops the 0.80 that the movement sent, so the final check sees the 0.50 from the cut alone.
    editor.sent();
    SUBCASE("by losing the capture") {
        editor.stealCapture();
        CHECK(refreshRuns(editor));
    }
    SUBCASE("by closing the editor") { editor.closeEditor(); }
    SUBCASE("by destroying the parent") { editor.destroyChild(); }
    CHECK(editor.sent() == Sends{{kFeedback1, 0.5f}});
    CHECK(editor.cursor != ui::crNone);
    CHECK_FALSE(editor.captured);
}
