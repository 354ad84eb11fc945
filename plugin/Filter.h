#pragma once

#include "plugin/Lanes.h"

#include <algorithm>

namespace marrowtide {

/// The memory of a left and a right filter; always rounded to floats.
struct FilterState {
    Lanes stage1{};
    Lanes stage2{};
};

/// One frame through two one-pole stages in series, with resonance from their difference. The
/// cutoff is held to 0.1 .. 0.9; a mode of 0.5 or more selects high-pass. [audio thread]
inline Lanes filter(FilterState& instance, Lanes input, float cutoff, float resonance,
                    float mode) noexcept {
    constexpr float kMinCutoff = 0.1f;
    constexpr float kMaxCutoff = 0.9f;
    const double c = cutoff <= kMaxCutoff ? std::max(cutoff, kMinCutoff) : kMaxCutoff; // NaN too
    auto& [s1, s2] = instance;

    Lanes drive = input - s1;
    if (resonance != 0)
        drive += (s1 - s2) * double{static_cast<float>(resonance / (1 - c) + resonance)};

    s1 = rounded(s1 + c * drive);
    s2 = rounded(s2 + (s1 - s2) * c);
    return mode >= 0.5f ? rounded(input - s2) : s2;
}

} // namespace marrowtide
