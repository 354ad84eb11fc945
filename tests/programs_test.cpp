/*
 * Checks the eight programs and their ten values through the host's requests. Reads and writes of
 * a parameter go to the current program, so a test selects one, changes it and then looks at the
 * others. A request out of range must leave both the selection and the values alone.
 */
#include "tests/support/Plugin.h"

using namespace host;

namespace {

// In the order of the parameter indices: snap, time, pan, feedback and volume of the first delay,
// then of the second.
const std::vector<float> kDefaults{1, 0.25f, 0.25f, 0.8f, 0.8f, 1, 0.75f, 0.75f, 0.75f, 0.75f};

} // namespace

TEST_CASE("a new effect has eight presets with the defaults, and the first is current") {
    const Plugin plugin;
    CHECK(plugin.send(kGetProgram) == 0);
    CHECK(plugin.values() == kDefaults);
    for (int program = 0; program < 8; ++program) {
        CHECK(plugin.text(kProgramNameIndexed, program, 1) == "Preset " + std::to_string(program));
        plugin.send(kSetProgram, 0, program);
        CHECK(plugin.send(kGetProgram) == program);
        CHECK(plugin.values() == kDefaults);
    }
}

TEST_CASE("values are held between 0 and 1") {
    const Plugin plugin;
    // NaN is stored as 0, although it compares neither below 0 nor above 1.
    const std::vector<std::pair<float, float>> cases{{1.5f, 1}, {-0.25f, 0},      {kInfinity, 1},
                                                     {kNaN, 0}, {0.333f, 0.333f}, {-kInfinity, 0}};
    for (const auto& [given, stored] : cases) {
        plugin.set(kFeedback1, given);
        CHECK(plugin.get(kFeedback1) == stored);
    }
}

TEST_CASE("a change stays with the program in which it was made") {
    const Plugin plugin;
    plugin.send(kSetProgram, 0, 2);
    plugin.set(kTime1, 0.4f);
    plugin.send(kSetProgram, 0, 0);
    CHECK(plugin.values() == kDefaults);
    plugin.send(kSetProgram, 0, 2);
    CHECK(plugin.get(kTime1) == 0.4f);
}

TEST_CASE("indices and program numbers out of range change nothing") {
    const Plugin plugin;
    plugin.send(kSetProgram, 0, 3);
    for (const int index : {-1, 10, INT32_MIN, INT32_MAX}) {
        plugin.set(index, 0.5f);
        CHECK(plugin.get(index) == 0);
    }
    // Cut to 32 bits, 1 << 32 would be 0, a valid program. Program 3 is selected so that such a
    // slip would show.
    for (const std::intptr_t program : {-1LL, 8LL, 1LL << 32, -(1LL << 32)})
        plugin.send(kSetProgram, 0, program);
    CHECK(plugin.send(kGetProgram) == 3);
    CHECK(plugin.values() == kDefaults);

    for (const int program : {-1, 8}) {
        std::string name = "untouched";
        CHECK(plugin.send(kProgramNameIndexed, program, 0, name.data()) == 0);
        CHECK(name == "untouched");
    }
}

TEST_CASE("renaming keeps up to 51 bytes and touches the current program only") {
    const Plugin plugin;
    plugin.send(kSetProgram, 0, 5);
    // Short names follow long ones, so remains of an earlier name would show; 51 and 52 lie on
    // either side of the limit.
    for (const std::size_t length : {300, 0, 51, 4, 52}) {
        std::string name(length, 'n');
        plugin.send(kSetProgramName, 0, 0, name.data());
        CHECK(plugin.text(kGetProgramName) == name.substr(0, 51));
        CHECK(plugin.text(kProgramNameIndexed, 5, 1) == name.substr(0, 51));
    }
    CHECK(plugin.text(kProgramNameIndexed, 4, 1) == "Preset 4");
    CHECK(plugin.text(kProgramNameIndexed, 6, 1) == "Preset 6");
}
