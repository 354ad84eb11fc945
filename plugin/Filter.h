#pragma once

#include <algorithm>

namespace marrowtide {

/// The memory of one filter.
struct FilterState {
    float stage1 = 0;
    float stage2 = 0;
};

/// One sample through two one-pole stages in series, with resonance from their difference. The
/// cutoff is held to 0.1 .. 0.9; a mode of 0.5 or more selects high-pass. [audio thread]
inline float filter(FilterState& instance, float input, float cutoff, float resonance,
                    float mode) noexcept {
    constexpr float kMinCutoff = 0.1f;
    constexpr float kMaxCutoff = 0.9f;
    const double c = cutoff <= kMaxCutoff ? std::max(cutoff, kMinCutoff) : kMaxCutoff; // NaN too
    const double s1 = instance.stage1;
    const double s2 = instance.stage2;

    double drive = input - s1;
    if (resonance != 0)
        drive += (s1 - s2) * static_cast<float>(resonance / (1 - c) + resonance);

    instance.stage1 = static_cast<float>(s1 + c * drive);
    instance.stage2 = static_cast<float>(s2 + (instance.stage1 - s2) * c);
    return mode >= 0.5f ? input - instance.stage2 : instance.stage2;
}

} // namespace marrowtide
