// Built with ThreadSanitizer, which fails the run on any race.
#include "tests/support/Editor.h"

#include <atomic>
#include <barrier>
#include <cmath>
#include <thread>

using namespace host;

TEST_CASE("audio and automation run on through switch-ons and the editor's opens and closes") {
    Editor editor(Editor::closed);
    editor.onAutomate = nullptr;
    editor.switchOn(8000);

    std::atomic<int> blocks = 0;
    // Declared after the editor and the counter, so its destructor asks for the stop and joins
    // before either of them goes.
    const std::jthread audio([&](const std::stop_token& stop) {
        const Stereo sound = noise(64);
        std::string name = "from the audio thread";
        for (int step = 0; !stop.stop_requested(); ++step) {
            editor.set(step % kParameterCount, static_cast<float>(step % 97) / 96);
            editor.render(sound);
            if (step % 16 == 0)
                editor.send(kSetProgramName, 0, 0, name.data());
            // An acquire and release pair here would order the two threads at each block, and
            // ThreadSanitizer could then miss a race between them.
            blocks.store(step, std::memory_order_relaxed); // must not order anything else
        }
    });

    for (int round = 0; round < 600; ++round) {
        REQUIRE(editor.openEditor() == 1);
        const int blocksAtOpen = blocks.load(std::memory_order_relaxed);
        editor.send(kSetProgram, 0, round % 8);
        editor.setRate(round % 2 ? 8000 : 9000);
        editor.send(kSwitch, 0, round % 3);
        // Values stay within 0 and 1, so the text has four characters, as in "0.52".
        CHECK(editor.text(kParameterDisplay, round % kParameterCount).size() == 4);
        editor.text(kGetProgramName);
        editor.click(kOnThePage);
        editor.pressAt(kRed.volumeLabel);
        editor.moveBy(0, 5);
        // In even rounds the editor closes with the button still down, in mid-drag.
        if (round % 2)
            editor.release();
        // At the load, the block after the counted one may be half done already. Two more mean
        // that one whole block ran with the editor open.
        while (blocks.load(std::memory_order_relaxed) < blocksAtOpen + 2)
            editor.tick();
        editor.closeEditor();
    }
}

TEST_CASE("a change made on another thread while the editor opens reaches the window") {
    constexpr int kRounds = 2000;
    Editor editor(Editor::closed);
    // The two threads meet twice a round: first to start together, then to end the changes, so
    // that label and parameter are compared at rest.
    std::barrier meeting(2);
    std::atomic<bool> opened = false;

    const std::jthread automation([&] {
        std::minstd_rand random;
        for (int round = 0; round < kRounds; ++round) {
            meeting.arrive_and_wait();
            // Stop at any moment of the opening, so that no later change covers for a lost one.
            for (auto changes = random() % 400 + 1; changes > 0 && !opened; --changes)
                editor.set(kVolume1, static_cast<float>(10 + random() % 90) / 100);
            meeting.arrive_and_wait();
        }
    });

    for (int round = 0; round < kRounds; ++round) {
        opened = false;
        meeting.arrive_and_wait();
        editor.openEditor();
        opened = true;
        meeting.arrive_and_wait();
        editor.tick();
        // The changes lie between 0.10 and 0.99, so the plain number needs no leading zero, as 9
        // would.
        CHECK(editor.label(kRed.volumeLabel) ==
              std::to_string(std::lround(editor.get(kVolume1) * 100)));
        editor.closeEditor();
    }
}
