/*
 * Checks the editor window's life in the host's hands: opened, nested, closed, lost with its
 * parent, or closed from within a call that it made itself. An Editor starts with its window open
 * unless it is given `closed`, which leaves the opens to the test. A `reaction` runs while the
 * effect is calling the host, and the last two tests use it to come back in at that moment.
 */
#include "tests/support/Editor.h"

using namespace host;
using ui::Point;

TEST_CASE("the rectangle is zero until it has been read from a window") {
    Editor editor(Editor::closed);
    editor.openEditor();
    editor.closeEditor();
    CHECK(editor.editorRect() == EditorRect{0, 0, 0, 0});
    EditorRect* scribbled = nullptr;
    editor.send(kEditorRect, 0, 0, &scribbled);
    // The host is given a pointer to the effect's own rectangle and can spoil it. Only another
    // reading of the window puts it right.
    std::memset(scribbled, 1, sizeof *scribbled);
    editor.openEditor();
    // Height comes before width: the client area is 501 wide and 374 high.
    CHECK(editor.editorRect() == EditorRect{0, 0, 374, 501});
    editor.closeEditor();
    CHECK(editor.editorRect() == EditorRect{0, 0, 374, 501});
}

TEST_CASE("opens nest in the first parent, and spare closes count for nothing") {
    Editor editor(Editor::closed);
    CHECK(editor.closeEditor() == 0);
    CHECK(editor.openEditor() == 1);
    // Sends the page away, which marks this window. The page is still at 1000 after the second
    // open, so that open did not make the window anew.
    editor.click(kOnThePage);

    standin::Desktop second;
    CHECK(editor.send(kEditorOpen, 0, 0, &second) == 1);
    CHECK_FALSE(second.hasChild());
    CHECK(editor.place("infopage").y == 1000);

    // Undoes the inner open only, so the window must still be there and follow the pan. The second
    // close is the one that removes it.
    editor.closeEditor();
    editor.show(kPan1, 1);
    CHECK(editor.place(kRed.ball).x == 320);
    editor.closeEditor();
    CHECK_FALSE(editor.hasChild());
}

TEST_CASE("a reopened editor starts afresh and shows at once what changed meanwhile") {
    Editor editor;
    editor.closeEditor();
    editor.set(kTime2, 0.5f);
    editor.openEditor();
    // Correct before any tick. The pan of 0.75 gives 50 + 202.5, and the tie goes to the even 252.
    CHECK(editor.place(kBlue.ball) == Point{252, 195});
    CHECK(editor.place("infopage").y == 35);
}

TEST_CASE("the window follows a program change") {
    Editor editor;
    editor.show(kVolume1, 0.1f);
    editor.send(kSetProgram, 0, 4);
    editor.tick();
    CHECK(editor.label(kRed.volumeLabel) == "80");
}

TEST_CASE("an open that cannot make its window answers 0 and is not counted") {
    Editor editor(Editor::closed);
    // No parent is passed here. If this open were counted, the single close below would leave the
    // window standing.
    CHECK(editor.send(kEditorOpen) == 0);
    CHECK(editor.openEditor() == 1);
    editor.closeEditor();
    CHECK_FALSE(editor.hasChild());
}

TEST_CASE("a window that went with its parent is made anew by the next open") {
    Editor editor;
    // No close has come, so a count of opens alone would still say that there is a window.
    editor.destroyChild();
    CHECK(editor.openEditor() == 1);
    editor.show(kPan1, 1);
    CHECK(editor.hasChild());
    CHECK(editor.place(kRed.ball).x == 320);
}

TEST_CASE("keys and the knob mode are left to the host") {
    const Editor editor;
    CHECK(editor.send(kKeyDown) == -1);
    CHECK(editor.send(kKeyUp) == -1);
    CHECK(editor.send(kKnobMode) == 0);
    CHECK(editor.send(kEditorIdle) == 0);
}

TEST_CASE("closing the effect in mid-drag takes the window along without a word to the host") {
    Editor editor;
    editor.pressAt(kRed.volumeLabel);
    editor.moveBy(0, 5);
    editor.sent();
    editor.close();
    // Closing just the editor in mid-drag does send something, as the last case of the next test
    // shows. Closing the effect must not.
    CHECK(editor.sent().empty());
    CHECK_FALSE(editor.hasChild());
    CHECK_FALSE(editor.captured);
    CHECK(editor.cursor != ui::crNone);
}

TEST_CASE("the host may close the editor or the effect from inside any automate request") {
    struct Case {
        Point held;
        std::function<void(Editor&)> sendingStep;
    };
    const auto move = [](Editor& editor) { editor.moveBy(1, 1); };
    const auto release = [](Editor& editor) { editor.release(); };
    const Point ball{120, 270};
    const std::vector<Case> cases{{ball, move},
                                  {ball, release},
                                  {kRed.modeLabel, release},
                                  {kRed.volumeLabel, move},
                                  {kRed.volumeLabel, release},
                                  {kRed.volumeLabel, &Editor::stealCapture},
                                  {kRed.volumeLabel, &Editor::closeEditor}};
    for (const auto& closing :
         std::vector<std::function<void(Editor&)>>{&Editor::closeEditor, &Editor::close})
        for (const Case& c : cases) {
            Editor editor;
            editor.pressAt(c.held);
            move(editor);
            editor.sent();
            editor.reaction = [&] {
                closing(editor);
                editor.moveTo(ball); // the host's message loop runs before it returns
            };
            c.sendingStep(editor);
            // A moved ball normally sends its time and then its pan. Here the window is gone once
            // the first call returns, so the second must not follow.
            CHECK(editor.sent().size() == 1);
            CHECK((!editor.hasChild() && !editor.captured && editor.cursor != ui::crNone));
        }
}

TEST_CASE("no tick runs inside a handler, even if the host runs its message loop there") {
    Editor editor;
    editor.reaction = [&] {
        editor.show(kPan2, 0);
        // The new pan is set but not yet drawn, because the handler that called the host has not
        // returned. The tick after it moves the ball to 50.
        CHECK(editor.place(kBlue.ball).x == 252);
    };
    editor.moveTo(kRed.volumeLabel);
    editor.tick();
    CHECK(editor.place(kBlue.ball).x == 50);
}
