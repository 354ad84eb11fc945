/*
 * Answers the host's questions about what the effect is called, what it can do and how its
 * channels are labelled. Text goes into the buffer that the host passes in, and true says that it
 * was filled; only a pin index without a channel gets false. Nothing here changes the effect, so
 * these calls may come in any order.
 */
#include "plugin/APlugin.h"

#include <algorithm>
#include <string>

namespace marrowtide {
namespace {

constexpr std::string_view kProduct = "marrowtide";
constexpr std::string_view kVendor = "vontrelby";
constexpr int kVendorVersion = 1;

constexpr std::array<std::string_view, 5> kCapabilities{
    "receiveVstEvents", "receiveVstMidiEvent", "sendVstEvents",
    "sendVstMidiEvent", "receiveVstTimeInfo",
};

bool answer(char* buffer, std::string_view text) {
    vst::copyText(buffer, text);
    return true;
}

bool describePin(const char* prefix, int index, vst::VstPinProperties& pin) {
    if (index < 0 || index >= APlugin::kNumChannels)
        return false;
    pin.flags = vst::VstPinProperties::kActive | vst::VstPinProperties::kStereo;
    // The host counts pins from 0 and the label counts from 1, so index 0 reads "Input #1".
    return answer(pin.label.data(), prefix + std::to_string(index + 1));
}

} // namespace

bool APlugin::getEffectName(char* text) const { return answer(text, kProduct); }
bool APlugin::getVendorString(char* text) const { return answer(text, kVendor); }
bool APlugin::getProductString(char* text) const { return answer(text, kProduct); }
int APlugin::getVendorVersion() const { return kVendorVersion; }

int APlugin::canDo(const char* text) const {
    // The match is exact, upper and lower case included, and any other text gets -1 rather than 0.
    return std::ranges::count(kCapabilities, std::string_view(text)) > 0 ? 1 : -1;
}

bool APlugin::getInputProperties(int index, vst::VstPinProperties* pin) const {
    return describePin("Input #", index, *pin);
}

bool APlugin::getOutputProperties(int index, vst::VstPinProperties* pin) const {
    return describePin("Output #", index, *pin);
}

// There is no level meter, and MIDI events are taken and dropped.
float APlugin::getVu() const { return 0; }
int APlugin::processEvents(const vst::VstEvents* /*events*/) { return 1; }

} // namespace marrowtide
