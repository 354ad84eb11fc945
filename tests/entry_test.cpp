/*
 * Loads the effect through its entry function and checks the raw record by byte offset, then how
 * the entry and the request function answer missing or unknown input. Here a refusal means null
 * from the entry, 0 from a request, and memory left as it was.
 */
#include "tests/support/Plugin.h"

using namespace host;

TEST_CASE("a new effect's record describes a stereo effect") {
    const Plugin plugin;
    const std::vector<std::pair<std::size_t, std::int32_t>> fields{
        {0, 0x56737450}, {40, 8}, {44, 10},          {48, 2},  {52, 2},
        {56, 25},        {80, 0}, {112, 0x6d747776}, {116, 1},
    };
    for (const auto& field : fields) {
        CAPTURE(field.first);
        CHECK(plugin.field<std::int32_t>(field.first) == field.second);
    }
    CHECK(plugin.field<float>(92) == 1.0f);
    for (const std::size_t unused : {4, 60, 72, 76, 84, 88, 104, 108})
        CHECK(plugin.field<std::int32_t>(unused) == 0);
    CHECK(plugin.field<std::array<char, 64>>(128) == std::array<char, 64>{});
}

TEST_CASE("a host without a version, or without a callback, gets no effect") {
    // Static, because a lambda that becomes a plain function pointer cannot capture a local
    // variable.
    static int questions = 0;
    const Callback versionless = [](void* record, std::int32_t question, std::int32_t index,
                                    std::intptr_t value, void* data, float option) {
        ++questions;
        CHECK(question == kHostVersion);
        CHECK((!record && index == 0 && value == 0 && !data && option == 0));
        return std::intptr_t{0};
    };
    CHECK(pluginEntry()(versionless) == nullptr);
    CHECK(questions == 1);
    CHECK(pluginEntry()(nullptr) == nullptr);
}

TEST_CASE("two effects share nothing") {
    const Plugin first;
    const Plugin second;
    first.switchOn(1000);
    second.switchOn(1000);
    first.set(kPan1, 1);
    first.render(noise(500));
    CHECK(second.get(kPan1) == 0.25f);
    // If the lines were shared, the first effect's noise would echo here, within these 1000
    // samples.
    CHECK(second.render(Stereo(1000)) == Stereo(1000));
}

TEST_CASE("null pointers and unknown requests are answered 0") {
    const Plugin plugin;
    for (const Request request :
         {kSetProgramName, kGetProgramName, kParameterLabel, kParameterDisplay, kParameterName,
          kEditorRect, kEvents, kProgramNameIndexed, kInputPin, kOutputPin, kEffectName, kVendor,
          kProduct, kCapability}) {
        CAPTURE(request);
        CHECK(plugin.send(request) == 0);
    }
    // The null name sent above must not have renamed the program.
    CHECK(plugin.text(kGetProgramName) == "Preset 0");

    for (const int request : {-1, 16, 23, 24, 27, 62, 1000}) {
        std::string data = "untouched";
        CHECK(plugin.send(request, 0, 1, data.data()) == 0);
        CHECK(data == "untouched");
    }
    // Calls the record's function directly with a null record; a real effect answers 1 to this
    // request.
    CHECK(plugin.field<Callback>(8)(nullptr, kVendorVersion, 0, 0, nullptr, 0) == 0);

    float sample = 0.5f;
    std::array<float*, 2> whole{&sample, &sample};
    std::array<float*, 2> half{&sample, nullptr};
    plugin.process(kAccumulating, nullptr, whole.data(), 1);
    // One missing channel stops both: adding the input to the output that is present would make
    // this sample 1.
    plugin.process(kAccumulating, whole.data(), half.data(), 1);
    CHECK(sample == 0.5f);
}
