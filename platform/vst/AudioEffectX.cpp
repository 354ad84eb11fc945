#include "platform/vst/AudioEffectX.h"

#include <algorithm>
#include <cmath>

namespace vst {
namespace {

/// Two tempos this close, in beats per minute, differ only by rounding.
constexpr double kTempoTolerance = 0.001;

} // namespace

std::intptr_t AudioEffectX::dispatch(const Call& call) {
    auto* text = static_cast<char*>(call.data);
    auto* pin = static_cast<VstPinProperties*>(call.data);
    switch (call.request) {
    case Request::processEvents: return processEvents(static_cast<const VstEvents*>(call.data));
    case Request::canBeAutomated: return call.index >= 0 && call.index < record()->numParams;
    case Request::getNumCategories: return 1;
    case Request::getProgramNameIndexed:
        return getProgramNameIndexed(static_cast<int>(call.value), call.index, text);
    case Request::getInputProperties: return getInputProperties(call.index, pin);
    case Request::getOutputProperties: return getOutputProperties(call.index, pin);
    case Request::getEffectName: return getEffectName(text);
    case Request::getVendorString: return getVendorString(text);
    case Request::getProductString: return getProductString(text);
    case Request::getVendorVersion: return getVendorVersion();
    case Request::canDo: return canDo(text);
    case Request::getInterfaceVersion: return kInterfaceVersion;
    default: return AudioEffect::dispatch(call);
    }
}

std::int32_t AudioEffectX::tempoAt(int position) {
    return static_cast<std::int32_t>(askHost(audioMasterTempoAt, 0, position));
}

double AudioEffectX::hostTempo() {
    const double answered = std::max(tempoAt(0), 0) / kTempoAtScale;
    const auto* time =
        reinterpret_cast<const TimeInfo*>(askHost(audioMasterTimeInfo, 0, TimeInfo::kTempoValid));
    const bool valid = time && (time->flags & TimeInfo::kTempoValid);
    if (!valid || !std::isfinite(time->tempo) || time->tempo <= 0)
        return answered;

    // Tempo-at may be missing, wrongly scaled or true only of the song's start, so the record
    // overrules it. Where they agree it stays, as its rounding can move an echo by a frame.
    const bool agree = answered > 0 && std::abs(answered - time->tempo) <= kTempoTolerance;
    return agree ? answered : time->tempo;
}

} // namespace vst
