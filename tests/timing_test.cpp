/*
 * Measures delays by sending a click through the plugin and finding the first later sound. The
 * expected frame is rate × 60 / tempo × (1 − value), rounded to the nearest, with halves to even.
 * The lines hold one second, and a delay that is zero, too long or without a usable tempo becomes
 * the whole second. Further tests cover when the host is asked for its tempo, and what rate
 * changes, switching off and on, and missing lines do to the sound.
 */
#include "tests/support/Plugin.h"

#include <optional>

using namespace host;

namespace {

constexpr std::size_t kListeningTime = 100'000;

/// Frames from a click to the first sound after it.
std::ptrdiff_t firstEcho(const Plugin& plugin) {
    // The search skips frame 0, where the click itself passes, so the result is the delay. With no
    // echo it is 100000, which no test here expects.
    const std::vector<float> left = plugin.render(impulse(kListeningTime)).left;
    return std::find_if(left.begin() + 1, left.end(), [](float x) { return x != 0; }) -
           left.begin();
}

struct OnlyDelay1 : Plugin {
    OnlyDelay1() { set(kVolume2, 0); }
};

} // namespace

// At 120 beats a minute, delay 1 lasts 44100 × 0.5 × 0.75 = 16537.5 frames and delay 2 lasts 44100
// × 0.5 × 0.25 = 5512.5.
TEST_CASE("the default echoes fall on half frames and take the even one") {
    const Plugin plugin;
    plugin.send(kSwitch, 0, 1); // 44100 Hz is assumed until the host says otherwise
    SUBCASE("delay 1 rounds up") {
        plugin.set(kVolume2, 0);
        CHECK(firstEcho(plugin) == 16538);
    }
    SUBCASE("delay 2 rounds down") {
        plugin.set(kVolume1, 0);
        CHECK(firstEcho(plugin) == 5512);
    }
}

// Tempo-at counts ten-thousandths of a beat per minute: 937'500 is 93.75, so half a beat at 96000
// Hz is 96000 × 0.64 × 0.5 = 30720 frames. 400'000 is 40, where a beat of 1.5 seconds exceeds the
// line and is held at 48000.
TEST_CASE("an echo comes at its share of a beat, and is held at one second") {
    struct Case {
        const char* what;
        float rate;
        std::intptr_t tempoAt;
        float value;
        int frames;
    };
    for (const Case& c : std::vector<Case>{
             {"a whole beat", 48000, 1'200'000, 0, 24000},
             {"half a beat at 93.75", 96000, 937'500, 0.5f, 30720},
             {"a single frame", 1000, 1'200'000, 0.998f, 1},
             {"exactly the line", 48000, 600'000, 0, 48000},
             {"longer than the line", 48000, 400'000, 0, 48000},
             {"far longer than the line", 48000, 1, 0, 48000},
             {"no delay at all", 48000, 1'200'000, 1, 48000},
             {"no tempo", 48000, 0, 0.5f, 48000},
             {"no tempo and no delay", 48000, 0, 1, 48000},
             {"a negative tempo", 48000, -1'200'000, 0.5f, 48000},
             {"a rate between two integers", 1000.5f, 0, 0.5f, 1000},
         }) {
        INFO(std::string(c.what));
        OnlyDelay1 plugin;
        plugin.tempoAt = c.tempoAt;
        plugin.set(kTime1, c.value);
        plugin.switchOn(c.rate);
        CHECK(firstEcho(plugin) == c.frames);
    }
}

// A valid, finite, positive record wins over tempo-at unless the two lie within about 0.001 of
// each other. With the default time of 0.25, a tempo of 90 gives 48000 × 60 / 90 × 0.75 = 24000
// frames, and 120 gives 18000.
TEST_CASE("the time record gives the tempo, unless it has none or tempo-at agrees with it") {
    struct Case {
        const char* what;
        float rate;
        std::intptr_t tempoAt;
        std::optional<TimeRecord> time;
        int frames;
    };
    const auto valid = [](double tempo) {
        return TimeRecord{.tempo = tempo, .flags = TimeRecord::kTempoValid};
    };
    const TimeRecord infinite = valid(std::numeric_limits<double>::infinity());
    // Every bit but the one that counts is set, so a check for nonzero flags would take this 90
    // and fail.
    const TimeRecord unflagged{.tempo = 90, .flags = ~TimeRecord::kTempoValid};
    for (const Case& c : std::vector<Case>{
             {"no tempo-at", 48000, 0, valid(90), 24000},
             {"a negative tempo-at", 48000, -5, TimeRecord{.tempo = 90, .flags = ~0}, 24000},
             {"tempo-at ten times too low", 48000, 120'000, valid(120), 18000},
             {"the same after a tempo change", 48000, 120'000, valid(90), 24000},
             {"tempo-at left at the song's start", 48000, 1'200'000, valid(90), 24000},
             // Tempo-at alone gives 14885.506 frames, and each of these records under 14885.5.
             {"agreement but for rounding", 44100, 1'333'176, valid(133.31769), 14886},
             {"0.0009 apart", 44100, 1'333'176, valid(133.3185), 14886},
             {"0.0011 apart", 44100, 1'333'176, valid(133.3187), 14885},
             {"no record", 48000, 1'200'000, std::nullopt, 18000},
             {"an unflagged record", 48000, 1'200'000, unflagged, 18000},
             {"a record of zero", 48000, 1'200'000, valid(0), 18000},
             {"a negative record", 48000, 1'200'000, valid(-90), 18000},
             {"a record that is no number", 48000, 1'200'000, valid(kNaN), 18000},
             {"an infinite record", 48000, 1'200'000, infinite, 18000},
             {"only an unflagged record", 48000, 0, unflagged, 48000},
             {"only a negative record", 48000, 0, valid(-90), 48000},
             {"only a record that is no number", 48000, 0, valid(kNaN), 48000},
             {"only an infinite record", 48000, 0, infinite, 48000},
         }) {
        INFO(std::string(c.what));
        OnlyDelay1 plugin;
        plugin.tempoAt = c.tempoAt;
        plugin.timeRecord = c.time ? &*c.time : nullptr;
        plugin.switchOn(c.rate);
        CHECK(firstEcho(plugin) == c.frames);
    }
}

TEST_CASE("the tempo is asked for once a block, even an empty one") {
    Plugin plugin;
    plugin.switchOn(48000);
    std::vector<std::pair<int, std::intptr_t>> asked;
    plugin.onQuestion = [&](int question, std::intptr_t value) {
        asked.emplace_back(question, value);
    };
    const decltype(asked) bothWays{{kTempoAt, 0}, {kTimeInfo, 0x400}};
    plugin.render(noise(512));
    CHECK(asked == bothWays);

    // One sample serves as both channels of input and output, so the check below covers whatever
    // an empty block might write.
    float sample = 0.5f;
    std::array channels{&sample, &sample};
    plugin.tempoAt = 0;
    for (const int frames : {0, -1}) {
        asked.clear();
        plugin.process(kAccumulating, channels.data(), channels.data(), frames);
        CHECK(asked == bothWays);
        CHECK(sample == 0.5f);
    }
}

// The lines stay 48000 frames long: at 192000 Hz the delay would be 72000 and is held there, while
// a zero delay at 24000 Hz becomes that rate's second, 24000.
TEST_CASE("after a rate change while on, delays count at the new rate within the old lines") {
    struct Case {
        float rate;
        float value;
        int frames;
    };
    for (const Case& c : std::vector<Case>{{96000, 0.25f, 36000},
                                           {192000, 0.25f, 48000},
                                           {24000, 0.25f, 9000},
                                           {24000, 1, 24000},
                                           {kNaN, 0.25f, 48000}}) {
        const OnlyDelay1 plugin;
        plugin.set(kTime1, c.value);
        plugin.switchOn(48000);
        plugin.render(Stereo(47000)); // so that the echo has to cross the end of the lines
        plugin.setRate(c.rate);
        CHECK(firstEcho(plugin) == c.frames);
    }
}

TEST_CASE("switching off keeps the echoes, and switching on starts afresh") {
    const OnlyDelay1 plugin;
    plugin.set(kTime1, 1);
    plugin.switchOn(1000);
    // The echo is due at frame 1000, which is frame 100 of the next block, rendered after the
    // switch-off.
    plugin.render(impulse(900));
    plugin.send(kSwitch, 0, 0);
    CHECK(plugin.render(Stereo(900)).left[100] > 0);

    plugin.switchOn(3000);
    CHECK(firstEcho(plugin) == 3000);
}

TEST_CASE("without lines the dry sound passes unchanged") {
    const Plugin plugin;
    const Stereo sound = noise(2000);
    CHECK(plugin.render(sound) == sound);
    // At 4'000'001 Hz and 120 beats a minute this makes delay 1 last 200 frames, so lines made at
    // that rate would be heard within the 2000.
    plugin.set(kTime1, 0.9999f);
    for (const float rate : {0.0f, 0.5f, -44100.0f, 4'000'001.0f, kInfinity, kNaN}) {
        CAPTURE(rate);
        // Lines exist when the unusable rate arrives, so it has to take them away.
        plugin.switchOn(1000);
        plugin.switchOn(rate);
        CHECK(plugin.render(sound) == sound);
    }
}
