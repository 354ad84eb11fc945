// The ten parameters: five roles for each of the two delays, every value between 0 and 1.
#pragma once

#include <array>
#include <atomic>
#include <string_view>

namespace marrowtide {

/// A parameter's index is its delay plus its role, as in `kDelay2 + kPan`.
constexpr int kDelay1 = 0;
constexpr int kDelay2 = 5;

enum Role : int {
    kSnap,     ///< 0 is free and 1 is snap; only the editor cares
    kTime,     ///< the echo comes (1 - value) beats late
    kPan,      ///< 0 is left and 1 is right
    kFeedback, ///< how much of the echo goes round again
    kVolume,
};

struct ParameterInfo {
    std::string_view name;
    float defaultValue;
};

constexpr int kNumParams = 10;

constexpr std::array<ParameterInfo, kNumParams> kParameters{{
    {"delay 1 free / snap", 1.0f},
    {"delay 1 delay time", 0.25f},
    {"delay 1 pan", 0.25f},
    {"delay 1 feedback", 0.8f},
    {"delay 1 volume", 0.8f},
    {"delay 2 free / snap", 1.0f},
    {"delay 2 delay time", 0.75f},
    {"delay 2 pan", 0.75f},
    {"delay 2 feedback", 0.75f},
    {"delay 2 volume", 0.75f},
}};

constexpr bool isParameter(int index) { return index >= 0 && index < kNumParams; }

/// A value for each parameter, which any thread may read or write without a lock.
using ParameterValues = std::array<std::atomic<float>, kNumParams>;
static_assert(std::atomic<float>::is_always_lock_free);

} // namespace marrowtide
