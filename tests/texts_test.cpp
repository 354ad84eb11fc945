/*
 * Checks the texts that the plugin gives for a parameter's name, value and label, at valid indices
 * and just outside them.
 */
#include "tests/support/Plugin.h"

using namespace host;

TEST_CASE("each parameter has its name and the label %") {
    const Plugin plugin;
    int index = 0;
    // Indices 0 to 4 belong to delay 1 and 5 to 9 to delay 2, in the order of the roles.
    for (const std::string delay : {"delay 1 ", "delay 2 "})
        for (const char* role : {"free / snap", "delay time", "pan", "feedback", "volume"}) {
            CHECK(plugin.text(kParameterName, index) == delay + role);
            CHECK(plugin.text(kParameterLabel, index++) == "%");
        }
}

TEST_CASE("an index out of range reads as undefined") {
    const Plugin plugin;
    for (const int index : {-1, 10}) {
        CHECK(plugin.text(kParameterName, index) == "undefined");
        CHECK(plugin.text(kParameterDisplay, index) == "undefined");
        CHECK(plugin.text(kParameterLabel, index) == "%");
    }
}

TEST_CASE("a value shows two decimals, and exact halves round up") {
    const Plugin plugin;
    // 0.125, 0.625 and 0.875 are exact in binary, so they are true halves and go up; 0.005f is
    // stored slightly below 0.005 and so shows 0.00.
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0.00"},   {-0.0f, "0.00"},  {0.004f, "0.00"}, {0.005f, "0.00"},
        {0.01f, "0.01"},  {0.125f, "0.13"}, {0.625f, "0.63"}, {0.8f, "0.80"},
        {0.875f, "0.88"}, {0.999f, "1.00"}, {1.0f, "1.00"}};
    for (const auto& [value, text] : cases) {
        plugin.set(kVolume2, value);
        CHECK(plugin.text(kParameterDisplay, kVolume2) == text);
    }
}
