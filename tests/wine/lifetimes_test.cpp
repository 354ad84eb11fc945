/*
 * Closes the editor in awkward ways on the real desktop and checks that nothing stays behind: no
 * window, captured mouse, hidden pointer, registered class or drawing object. MidDrag brings an
 * editor into a drag, its tests end that drag in different ways, and checkNothingIsLeft() then
 * looks for remains. Others close from a second thread, run two editors at once, or load and
 * unload the DLL repeatedly.
 */
#include "tests/wine/desktop.h"

#include <atomic>
#include <optional>
#include <thread>

using namespace host;

namespace {

/// Wine's GetGuiResources counts nothing, so ask every slot of the handle table for its type.
int drawingObjects() {
    int count = 0;
    for (std::uintptr_t slot = 1; slot <= 0xFFFF; ++slot) {
        const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(slot));
        count += type == OBJ_BITMAP || type == OBJ_FONT || type == OBJ_MEMDC ? 1 : 0;
    }
    return count;
}

// The class belongs to the DLL's module, so the library must still be loaded when this asks.
bool classIsRegistered(const Library& library) {
    WNDCLASSA description{};
    return GetClassInfoA(library.module, "marrowtide editor", &description);
}

struct MidDrag : Loaded {
    void startDrag(POINT at) {
        // The page covers the ball and the labels, and a click puts it away.
        editor.click(kOnThePage);
        editor.pressAt(at);
        editor.moveTo({at.x, at.y + 5});
        REQUIRE(GetCapture() == editor.editor());
        REQUIRE(classIsRegistered(library));
    }

    void checkNothingIsLeft() {
        CHECK(editor.editor() == nullptr);
        CHECK(GetCapture() == nullptr);
        CHECK(GetCursor() != nullptr);
        CHECK_FALSE(classIsRegistered(library));
        // Discards what the drag sent, so that the move and release below show whether a dead drag
        // still reacts.
        plugin.sent();
        editor.moveTo(kOnThePage);
        OpenEditor::release();
        CHECK(plugin.sent().empty());
    }
};

} // namespace

TEST_CASE_FIXTURE(Loaded, "two editors work side by side and close one at a time") {
    Listening other(library.entry());
    const OpenEditor otherEditor(other, {560, 60});
    editor.click(kOnThePage);
    otherEditor.click(kOnThePage);
    editor.click({448, 98});
    CHECK(plugin.sent() == Sends{{kSnap1, 0}, {kTime1, 0.25f}});
    CHECK(other.sent().empty());

    // Both editors share the class, so it has to stay until the second one is closed too.
    plugin.close();
    other.set(kPan1, 0.5f);
    CHECK(eventually([&] { return otherEditor.showsRedBall({191, 274}); }));
    CHECK(classIsRegistered(library));
    other.send(kEditorClose);
    CHECK_FALSE(classIsRegistered(library));
}

TEST_CASE_FIXTURE(MidDrag, "the host closes the editor from its automate callback in mid-drag") {
    SUBCASE("of a ball") { startDrag(kOnRedBall); }
    SUBCASE("of a number") { startDrag(kOnFeedback1); }
    // Set once the drag is under way, so it runs inside the editor's own handling of the move
    // below, whose window is gone when the callback returns.
    plugin.reaction = [&] { plugin.send(kEditorClose); };
    editor.moveTo({300, 150});
    checkNothingIsLeft();
}

TEST_CASE_FIXTURE(MidDrag, "the host destroys its own window before it closes the editor") {
    startDrag(kOnFeedback1);
    DestroyWindow(editor.window);
    CHECK(GetCursor() != nullptr);
    // Feedback's 80 less the 5 pixels dragged down.
    CHECK(plugin.get(kFeedback1) == 0.75f);
    plugin.set(kPan1, 1);
    plugin.send(kEditorClose);
    checkNothingIsLeft();
}

TEST_CASE_FIXTURE(MidDrag, "the host closes the effect with its editor open") {
    startDrag(kOnFeedback1);
    plugin.close();
    checkNothingIsLeft();
}

TEST_CASE_FIXTURE(Loaded, "the host closes the effect on another thread") {
    std::atomic<bool> closed = false;
    // Windows lets a window be destroyed only by its own thread, so that thread pumps messages
    // here while it waits.
    const std::jthread other([&] {
        plugin.close();
        closed = true;
    });
    REQUIRE(eventually([&] { return closed.load(); }));
    CHECK(editor.editor() == nullptr);
    CHECK_FALSE(classIsRegistered(library));
}

TEST_CASE("the host closes and unloads on another thread while the window's thread waits") {
    std::optional<Library> library(kDllPath);
    Listening plugin(library->entry());
    const OpenEditor editor(plugin);
    std::thread([&] {
        plugin.close();
        library.reset();
    }).join();
    // This thread pumped nothing during join(), so the close had to return without it. If the
    // window is still there, SendMessage calls its procedure directly, and the DLL's code must
    // then still be loaded.
    SendMessage(editor.editor(), WM_TIMER, 1, 0);
    CHECK(eventually([&] { return editor.editor() == nullptr; }));
}

TEST_CASE("the library can be unloaded and loaded again, and leaks no drawing object") {
    const auto useOnce = [] {
        int whileOpen = 0;
        {
            Loaded loaded;
            loaded.editor.click(kOnThePage);
            CHECK(eventually([&] { return loaded.editor.showsRedBall(kOnRedBall); }));
            CHECK(loaded.plugin.send(kEditorClose) == 0);
            CHECK(loaded.plugin.send(kEditorOpen) == 0); // no parent: fails half-way
            CHECK_FALSE(classIsRegistered(loaded.library));
            CHECK(loaded.plugin.send(kEditorOpen, 0, 0, loaded.editor.window) == 1);
            whileOpen = drawingObjects();
        }
        CHECK(GetModuleHandleA("marrowtide.dll") == nullptr);
        return whileOpen;
    };
    useOnce(); // the system makes a few objects of its own on first use
    const int before = drawingObjects();
    CHECK(useOnce() >= before + 5); // four pictures and a font, so the count does see them
    CHECK(drawingObjects() == before);
}
