/*
 * Checks that the output depends on the sound alone, and not on how the host shares its buffers or
 * cuts the song into blocks. Each run gets a new effect, so no echo is left over from another.
 * Results are compared exactly, without a tolerance.
 */
#include "tests/support/Plugin.h"

using namespace host;

namespace {

constexpr int kFrames = 3000;

struct Running : Plugin {
    Running() { switchOn(1000); }

    void run(Mode mode, std::array<float*, 2> inputs, Stereo& output) const {
        process(mode, inputs.data(), output.channels().data(), kFrames);
    }
};

void checkSharing(Mode mode, bool oneInput, bool inPlace) {
    INFO("mode ", mode, ", one input buffer ", oneInput, ", in place ", inPlace);
    Stereo sound = noise(kFrames);
    if (oneInput)
        sound.right = sound.left;
    Stereo input = sound;
    // Noise shows whether old output is kept or replaced, and the one frame beyond the block must
    // come back untouched.
    Stereo separate = noise(kFrames + 1);
    Stereo& output = inPlace ? input : separate;

    // Copied before the run, since in place the output is also the input.
    Stereo expected = output;
    const Stereo wet = Running().render(sound);
    const float kept = mode == kAccumulating ? 1 : 0;
    for (int i = 0; i < kFrames; ++i) {
        expected.left[i] = kept * expected.left[i] + wet.left[i];
        expected.right[i] = kept * expected.right[i] + wet.right[i];
    }

    float* right = oneInput ? input.left.data() : input.right.data();
    Running().run(mode, {input.left.data(), right}, output);
    CHECK(output == expected);
    CHECK((inPlace || input == sound));
}

} // namespace

TEST_CASE("output is right however the host shares its buffers, and inputs are only read") {
    for (const Mode mode : {kReplacing, kAccumulating})
        for (const bool oneInput : {false, true})
            for (const bool inPlace : {false, true})
                checkSharing(mode, oneInput, inPlace);
}

TEST_CASE("a song comes out the same for any block size") {
    const Stereo sound = noise(kFrames);
    const Stereo whole = Running().render(sound, kFrames);
    // 7 and 64 do not divide 3000, so those runs cannot consist of full blocks alone.
    for (const std::size_t blockSize : {1, 7, 64, 1000})
        CHECK(Running().render(sound, blockSize) == whole);
}
