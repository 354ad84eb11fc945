// A host and a user who do anything in any order. Every buffer is as small as it may be and on the
// heap, so the sanitizers see any overrun or leak. doctest's --rand-seed=N gives another run.
#include "tests/support/Editor.h"

#include <cmath>
#include <iostream>

using namespace host;

namespace {

// Holds one effect at a time and does one random thing to it per step. The choices made here all
// draw from one generator, so a seed repeats them in the same build; adding or moving a draw
// changes what follows it for every seed.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) { newEffect(); }

    void step() {
        // Of 1000 steps, about 1 starts over with a new effect, 59 process a block, 140 set a
        // parameter, 300 send a raw request and 500 use the editor.
        const int kind = between(0, 999);
        if (kind < 1)
            newEffect();
        else if (kind < 60)
            processBlock();
        else if (kind < 200)
            editor->set(index(), value());
        else if (kind < 500)
            request();
        else
            useEditor();
        // Holds whatever was set, even infinity. A NaN would fail both comparisons, so it is
        // caught too.
        REQUIRE(std::ranges::all_of(editor->values(), [](float v) { return v >= 0 && v <= 1; }));
        // The cursor may be hidden only during a capture, and a capture needs a window. Otherwise
        // the user could be left without a pointer.
        REQUIRE((editor->cursor != ui::crNone || editor->captured));
        REQUIRE((editor->hasChild() || !editor->captured));
    }

private:
    // Both ends can come up.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool oneIn(int n) { return between(1, n) == 1; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }
    // One index in eight is invalid; -1 and 10 lie just outside the ten parameters.
    int index() { return oneIn(8) ? oneOf({-1, 10, INT32_MIN, INT32_MAX}) : between(0, 9); }
    float value() {
        // 1e-42 is a denormal, too small for a float's normal range.
        return oneIn(4) ? oneOf({0.0f, 1.0f, 0.5f, -3.0f, 1e30f, 1e-42f, kNaN, -kInfinity})
                        : std::uniform_real_distribution<float>()(random);
    }

    void newEffect() {
        // Without this the new effect would be made while the old one is still alive.
        editor.reset();
        editor = std::make_unique<Editor>(Editor::closed);
    }

    void processBlock() {
        editor->tempoAt = oneOf<std::intptr_t>({0, 0, 1, -1, INT32_MAX, between(1, 9'990'000)});
        time = {.tempo = oneOf({133.3, 1e-300, 1e300, -1.0, std::nan("")}),
                .flags = between(0, 0x7FF)};
        editor->timeRecord = oneIn(3) ? nullptr : &time;

        const int frames = oneIn(40) ? between(0, 16384) : oneOf({0, 1, 16, 64, 441});
        Stereo input = noise(frames);
        Stereo separate(frames);
        // Half of the blocks are processed in place, and for a quarter both input channels are the
        // left buffer.
        Stereo& output = oneIn(2) ? input : separate;
        std::array inputs{input.left.data(), oneIn(4) ? input.left.data() : input.right.data()};
        editor->process(oneOf({kReplacing, kAccumulating}), oneIn(50) ? nullptr : inputs.data(),
                        output.channels().data(), frames);
        for (const std::vector<float>* channel : {&output.left, &output.right})
            REQUIRE(std::ranges::all_of(*channel, [](float x) { return std::isfinite(x); }));
    }

    // The bytes that a request may fill, with no slack, so that one byte more is an overrun. A
    // text needs its longest answer and the terminator: "delay 1 free / snap" has 19 characters
    // and gets 20, "marrowtide" has 10 and gets 11.
    static std::size_t roomFor(int request) {
        switch (request) {
        case kGetProgramName:
        case kProgramNameIndexed: return 52;
        case kParameterLabel: return 2;
        case kParameterDisplay:
        case kVendor: return 10;
        case kParameterName: return 20;
        case kEditorRect: return sizeof(void*);
        case kInputPin:
        case kOutputPin: return 68;
        case kEffectName:
        case kProduct: return 11;
        default: return 1;
        }
    }

    void request() {
        // The range runs past both ends of the known requests. kClose is left out because later
        // steps still need the effect.
        const int request = between(-2, 64);
        if (request == kClose)
            return;
        const bool takesText = request == kSetProgramName || request == kCapability;
        std::vector<char> buffer(takesText ? between(1, 200) : roomFor(request), 'x');
        buffer.back() = '\0';
        void* data = buffer.data();
        // The conversion to Desktop must come before the one to void*, which forgets the type and
        // with it the way to the right part of the object.
        if (request == kEditorOpen)
            data = static_cast<standin::Desktop*>(editor.get());
        // The shift spreads the rates over many magnitudes: 768000 shifted by ten is 750.
        const float rate =
            oneIn(3) ? value() : static_cast<float>(between(0, 768'000) >> between(0, 10));
        editor->send(request, index(), index(), oneIn(8) ? nullptr : data, rate);
    }

    ui::Point somewhere() {
        if (editor->hasChild() && oneIn(3)) {
            // Offsets of 0 to 11 cover a ball's 12 by 12 pixels exactly.
            const ui::Point item = editor->look()[between(1, 12)].at;
            return {item.x + between(0, 11), item.y + between(0, 11)};
        }
        const int beyond = oneIn(10) ? 32000 : 20;
        return {between(-beyond, 500 + beyond), between(-beyond, 373 + beyond)};
    }

    void useEditor() {
        // Listing the left button twice gives it half of the draws.
        const auto button = oneOf({ui::mbLeft, ui::mbLeft, ui::mbRight, ui::mbMiddle});
        const int kind = between(0, 199);
        if (kind < 1)
            editor->destroyChild();
        else if (kind < 3)
            editor->stealCapture();
        else if (kind < 6)
            editor->reaction = [this] { oneIn(2) ? request() : void(editor->closeEditor()); };
        else if (kind < 10)
            editor->hasChild() ? editor->closeEditor() : editor->openEditor();
        else if (kind < 30)
            editor->advance(between(1, 100));
        else if (kind < 60)
            editor->press(button);
        else if (kind < 100)
            editor->release(button);
        else if (kind < 110)
            editor->click(somewhere());
        else
            editor->moveTo(somewhere());
    }

    std::mt19937 random;
    // Declared before the editor and so destroyed after it, since the editor keeps a pointer to it
    // from one block to the next.
    TimeRecord time;
    std::unique_ptr<Editor> editor;
};

} // namespace

TEST_CASE("any order of requests and pointer events leaves the effect sound") {
    const unsigned seed = doctest::getContextOptions()->rand_seed;
    std::cout << "seed " << seed << std::endl; // up front, since a sanitizer ends the run abruptly
    Monkey monkey(seed);
    for (int step = 0; step < 100'000; ++step) {
        // Puts the step into a failure's report; with the seed it tells where to stop on a second
        // run.
        CAPTURE(step);
        monkey.step();
    }
}
