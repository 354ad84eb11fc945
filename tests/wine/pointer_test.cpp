/*
 * Drives the shipped DLL with the real pointer and reads the real screen, so capture, cursor,
 * masks and repainting are the system's own. Input goes in through OpenEditor, pixels come back
 * through its screenshot, and the effect's record shows what the host was sent.
 */
#include "tests/wine/desktop.h"

TEST_CASE_FIXTURE(Loaded, "the editor is a borderless child with its page over the balls") {
    RECT outer{};
    GetWindowRect(editor.editor(), &outer);
    CHECK(std::array{outer.left, outer.top} == std::array{editor.origin.x, editor.origin.y});
    CHECK(std::array{outer.right - outer.left, outer.bottom - outer.top} == std::array{501L, 374L});
    CHECK(SendMessage(editor.editor(), WM_ERASEBKGND, 0, 0) == 0);

    CHECK_FALSE(editor.showsRedBall(kOnRedBall));
    editor.click(kOnRedBall);
    CHECK(eventually([&] { return editor.showsRedBall(kOnRedBall); }));
    CHECK(plugin.sent().empty());
    CHECK(editor.screenshot().at(118, 268) < 0x404040); // the ball's corner is masked out
}

TEST_CASE_FIXTURE(Loaded, "a ball dragged out of the window stays on the field and snaps") {
    editor.click(kOnThePage);
    editor.pressAt(kOnRedBall);
    CHECK(GetCursor() == LoadCursor(nullptr, IDC_HAND));
    plugin.sent();

    // The ball's centre is held at 56 + 270 × 1 = 326, and row 172 is time 0.6. The release snaps
    // that to 0.5, row 347 − 292 × 0.5 = 201.
    editor.moveTo({700, 172});
    CHECK(eventually([&] { return editor.showsRedBall({326, 172}); }));
    CHECK(plugin.sent() == Sends{{kTime1, 0.6f}, {kPan1, 1}});

    OpenEditor::release();
    CHECK(eventually([&] { return editor.showsRedBall({326, 201}); }));
    CHECK(plugin.sent() == Sends{{kTime1, 0.5f}});
    CHECK(GetCapture() == nullptr);
}

TEST_CASE_FIXTURE(Loaded, "a dragged number hides the pointer and brings it back") {
    editor.click(kOnThePage);
    editor.pressAt(kOnFeedback1);
    plugin.sent();
    // Column 600 lies outside the window, so these moves arrive through the capture. Each sends
    // the number before it, 80 and then 70; the 50 goes out at the release.
    editor.moveTo({600, kOnFeedback1.y + 10});
    editor.moveTo({600, kOnFeedback1.y + 30});
    CHECK(GetCursor() == nullptr);
    CHECK(plugin.sent() == Sends{{kFeedback1, 0.8f}, {kFeedback1, 0.7f}});

    OpenEditor::release();
    CHECK(eventually([&] { return editor.pointerIsAt(kOnFeedback1); }));
    CHECK(GetCursor() != nullptr);
    const Sends atEnd = plugin.sent(); // the pointer's return may send the same again
    CHECK_FALSE(atEnd.empty());
    CHECK(atEnd == Sends(atEnd.size(), {kFeedback1, 0.5f}));
}

TEST_CASE_FIXTURE(Loaded, "a double click is two clicks, and a click on a number sends nothing") {
    editor.click(kOnThePage);
    // A window class that takes double clicks gets the second press as a different message, which
    // has to toggle the mode as well.
    editor.click({448, 98});
    editor.click({448, 98});
    CHECK(plugin.sent() == Sends{{kSnap1, 0}, {kTime1, 0.25f}, {kSnap1, 1}, {kTime1, 0.25f}});

    // Moves first and discards what the hovering sends, leaving the click alone to be checked.
    editor.moveTo(kOnFeedback1);
    plugin.sent();
    editor.click(kOnFeedback1);
    CHECK(plugin.sent().empty());
}

TEST_CASE_FIXTURE(Loaded, "the ball's pixels follow the host, and the rest is not repainted") {
    editor.click(kOnThePage);
    REQUIRE(eventually([&] { return editor.showsRedBall(kOnRedBall); }));
    HDC screen = GetDC(editor.editor());
    // Painted behind the editor's back, so it lasts only while the editor does not repaint that
    // spot. The wait above lets the page's removal finish first.
    SetPixel(screen, 20, 20, RGB(0, 255, 0));
    ReleaseDC(editor.editor(), screen);

    plugin.set(kPan1, 0.5f);
    CHECK(eventually([&] { return editor.showsRedBall({191, 274}); }));
    CHECK_FALSE(editor.showsRedBall(kOnRedBall));
    CHECK(editor.screenshot().at(20, 20) == 0x00FF00);
    CHECK(plugin.sent().empty());
}
