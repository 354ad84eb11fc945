#include "platform/vst/locale.h"
#include "plugin/APlugin.h"

#include <cmath>
#include <string>

namespace marrowtide {
namespace {

constexpr std::string_view kUndefined = "undefined";

/// Read once, by the thread that loads the library.
const char kDecimalSeparator = vst::regionalDecimalSeparator();

/// A value between 0 and 1 to two decimals; halves round up.
std::string valueText(float value) {
    const long hundredths = std::lround(value * 100.0);
    const auto digit = [&](long place) { return static_cast<char>('0' + hundredths / place % 10); };
    return {digit(100), kDecimalSeparator, digit(10), digit(1)};
}

} // namespace

void APlugin::getParameterName(int index, char* text) const {
    vst::copyText(text, isParameter(index) ? kParameters[index].name : kUndefined);
}

void APlugin::getParameterDisplay(int index, char* text) const {
    vst::copyText(text, isParameter(index) ? valueText(params[index]) : kUndefined);
}

void APlugin::getParameterLabel(int /*index*/, char* text) const { vst::copyText(text, "%"); }

} // namespace marrowtide
