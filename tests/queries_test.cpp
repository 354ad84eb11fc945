/*
 * Sends the effect the questions a host asks and checks the exact answers: an integer, a text in
 * the caller's buffer, or a record filled in part. The last test also turns the direction round
 * and notes what the effect asks its host.
 */
#include "tests/support/Plugin.h"

using namespace host;

TEST_CASE("the effect says who it is") {
    const Plugin plugin;
    CHECK(plugin.text(kEffectName, 0, 1) == "marrowtide");
    CHECK(plugin.text(kProduct, 0, 1) == "marrowtide");
    CHECK(plugin.text(kVendor, 0, 1) == "vontrelby");
    CHECK(plugin.send(kVendorVersion) == 1);
    CHECK(plugin.send(kInterfaceVersion) == 2300);
    CHECK(plugin.send(kPlugInCategory) == 0);
    CHECK(plugin.send(kCategoryCount) == 1);
    CHECK(plugin.send(kLevelMeter) == 0);
    for (int index = 0; index < kParameterCount; ++index)
        CHECK(plugin.send(kCanBeAutomated, index) == 1);
}

TEST_CASE("five capabilities are recognised, letter for letter") {
    const Plugin plugin;
    const auto canDo = [&](std::string text) {
        return plugin.send(kCapability, 0, 0, text.data());
    };
    for (const std::string text : {"receiveVstEvents", "receiveVstMidiEvent", "sendVstEvents",
                                   "sendVstMidiEvent", "receiveVstTimeInfo"}) {
        CAPTURE(text);
        CHECK(canDo(text) == 1);
        // One letter more or less must be refused, so a comparison by prefix would not pass.
        CHECK(canDo(text + "s") == -1);
        CHECK(canDo(text.substr(0, text.size() - 1)) == -1);
    }
    for (const char* text : {"", "SendVstEvents", "bypass"})
        CHECK(canDo(text) == -1);
}

TEST_CASE("a pin gets its label and flags, and the rest of its record is left alone") {
    struct Case {
        Request request;
        int index;
        std::string label;
    };
    const Plugin plugin;
    for (const Case& pin : std::vector<Case>{{kInputPin, 0, "Input #1"},
                                             {kInputPin, 1, "Input #2"},
                                             {kOutputPin, 0, "Output #1"},
                                             {kOutputPin, 1, "Output #2"},
                                             {kInputPin, 2, ""},
                                             {kOutputPin, -1, ""}}) {
        // The record starts full of '#', so a byte written outside the label, its zero and the
        // four flag bytes shows up.
        std::string record(128, '#');
        std::string expected = record;
        // An empty label marks a pin that does not exist: the answer is 0 and the record stays as
        // it was.
        const bool exists = !pin.label.empty();
        if (exists) {
            expected.replace(0, pin.label.size() + 1, pin.label + '\0');
            expected.replace(64, 4, {3, 0, 0, 0});
        }
        CHECK(plugin.send(pin.request, pin.index, 0, record.data()) == (exists ? 1 : 0));
        CHECK(record == expected);
    }
}

TEST_CASE("events are asked for at each switch-on, and accepted unread") {
    Plugin plugin;
    std::vector<std::pair<int, std::intptr_t>> asked;
    plugin.onQuestion = [&](int question, std::intptr_t value) {
        asked.emplace_back(question, value);
    };
    plugin.switchOn(44100);
    plugin.send(kSwitch, 0, 0);
    plugin.switchOn(48000);
    // Switching off in between asks nothing, and any other question would show up here too.
    CHECK(asked == decltype(asked){{kWantEvents, 1}, {kWantEvents, 1}});

    // The count claims 500 events, but only these four bytes exist, so the effect must not read
    // past them.
    std::int32_t countWithoutEvents = 500;
    CHECK(plugin.send(kEvents, 0, 0, &countWithoutEvents) == 1);
}
