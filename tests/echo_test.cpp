/*
 * Checks the effect's sound against levels worked out by hand, against a reference fed the same
 * input, and under extreme input and floating-point modes. Each test makes its own effect, sets
 * parameters, switches it on at some sample rate and then renders. What the lines hold carries
 * over from one render to the next.
 */
#include "tests/support/Plugin.h"
#include "tests/support/Reference.h"

#include <cfenv>
#include <utility>
#include <xmmintrin.h>

using namespace host;

TEST_CASE("a click on the left echoes on the left at the known levels") {
    constexpr std::size_t kDelay = 16538;
    const Plugin plugin;
    // The second delay has to be silent: the default times are 75 and 25 hundredths of a beat, so
    // its third echo would land near the first delay's first.
    plugin.set(kVolume2, 0);
    plugin.switchOn(44100);
    Stereo click(3 * kDelay);
    click.left[0] = 1;

    const Stereo heard = plugin.render(click);
    CHECK(heard.left[0] == 1.0f);
    // 0.3888 is 0.75 * 0.8 * 0.8 * 0.81. The pan of 0.25 leaves 0.75 on the left, and the filter
    // turns a click into 0.81, then 0.162.
    CHECK(heard.left[kDelay] == 0.38879997f);
    CHECK(heard.left[kDelay + 1] == doctest::Approx(0.75 * 0.1296 * 0.8).epsilon(1e-6));
    CHECK(heard.right == click.right);

    // The first echo puts this value into the line, so a click of that height echoes like it.
    plugin.set(kFeedback1, 0);
    plugin.switchOn(44100);
    click.left[0] = 0.51839995f;
    CHECK(heard.left[2 * kDelay] == plugin.render(click).left[kDelay]);
}

TEST_CASE("echoes panned hard to one side leave the other side dry") {
    const Stereo sound = noise(3000);
    for (const float pan : {0.0f, 1.0f}) {
        const Plugin plugin;
        plugin.set(kPan1, pan);
        plugin.set(kPan2, pan);
        plugin.switchOn(1000);
        const Stereo heard = plugin.render(sound);
        // Comparing two truths checks both directions: at pan 1 the left must stay dry and the
        // right must change, at pan 0 the reverse.
        CHECK((heard.left == sound.left) == (pan == 1));
        CHECK((heard.right == sound.right) == (pan == 0));
    }
}

TEST_CASE("output is exact to the bit while parameters and tempo change") {
    constexpr int kRate = 8000;
    Plugin plugin;
    Reference reference(kRate);
    plugin.switchOn(kRate);
    std::mt19937 random(2);
    for (int block = 0; block < 400; ++block) {
        CAPTURE(block);
        plugin.set(block % kParameterCount, std::uniform_real_distribution<float>()(random));
        plugin.tempoAt = std::uniform_int_distribution(600'000, 3'000'000)(random);
        const auto tempo = static_cast<float>(static_cast<double>(plugin.tempoAt) / 10000);
        const Stereo sound = noise(300 + block);
        // Both sides carry their lines from block to block, so one difference would spoil the
        // blocks after it; REQUIRE stops there.
        REQUIRE(plugin.render(sound) == reference.render(sound, plugin.values(), tempo));
    }
}

TEST_CASE("a sample that is not finite passes once and leaves no trace") {
    constexpr int kAt = 700;
    for (const float poison : {kNaN, kInfinity, -kInfinity}) {
        const Plugin plugin;
        plugin.switchOn(1000);
        Stereo sound(4000);
        sound.left[kAt] = sound.right[kAt] = poison;
        Stereo heard = plugin.render(sound);
        for (std::vector<float>* channel : {&heard.left, &heard.right}) {
            const float passed = std::exchange((*channel)[kAt], 0.0f);
            CHECK((std::isnan(poison) ? std::isnan(passed) : passed == poison));
        }
        CHECK(heard == Stereo(4000));
    }
}

TEST_CASE("a line that overflows recovers") {
    const Plugin plugin;
    plugin.switchOn(1000);
    Stereo sound(2000);
    std::ranges::fill(sound.left, std::numeric_limits<float>::max());
    plugin.render(sound);
    const Stereo after = plugin.render(Stereo(2000));
    CHECK(std::ranges::all_of(after.left, [](float x) { return std::isfinite(x); }));
}

TEST_CASE("a tail ends in exact silence, with no subnormal on the way") {
    const Plugin plugin;
    plugin.set(kFeedback1, 0.9f);
    plugin.set(kVolume1, 1);
    // Times near 1 make short delays, and the tail needs them: at 0.9 a pass, 1 takes some 830
    // passes to fall below the normal floats.
    plugin.set(kTime1, 0.99f);
    plugin.set(kTime2, 0.98f);
    plugin.switchOn(1000);
    plugin.render(noise(100));
    const Stereo tail = plugin.render(Stereo(20000));
    CHECK(std::ranges::none_of(tail.left,
                               [](float x) { return std::fpclassify(x) == FP_SUBNORMAL; }));
    CHECK(plugin.render(Stereo(1000)) == Stereo(1000));
}

TEST_CASE("the host's floating-point mode neither changes the sound nor is changed") {
    const Stereo sound = noise(20000);
    const auto render = [&](unsigned mode) {
        Plugin plugin;
        plugin.set(kTime2, 1); // divides by zero
        plugin.switchOn(44100);
        unsigned modeInCallback = 0;
        // Set after the switch-on, so that only questions asked while rendering count. If none
        // came, the 0 would fail the check below.
        plugin.onQuestion = [&](int, std::intptr_t) { modeInCallback = _mm_getcsr(); };

        const unsigned usual = _mm_getcsr();
        std::fesetround(mode & _MM_ROUND_MASK ? FE_TOWARDZERO : FE_TONEAREST);
        // This must follow fesetround, which writes the same register. The first mode masks only
        // the inexact exception, so a division by zero under it would trap.
        _mm_setcsr(mode);
        Stereo heard = plugin.render(sound);
        const unsigned modeAfter = _mm_getcsr();
        std::fesetround(FE_TONEAREST);
        _mm_setcsr(usual);

        CHECK(modeInCallback == mode);
        CHECK(modeAfter == mode);
        return heard;
    };
    CHECK(render(_MM_ROUND_TOWARD_ZERO | _MM_MASK_INEXACT) == render(_MM_MASK_MASK));
}
