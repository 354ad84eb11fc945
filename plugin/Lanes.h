// Left and right side by side in one register. Arithmetic acts on both at once, each with the
// result it would have had alone, and a plain number counts for both.
#pragma once

#include <emmintrin.h>

namespace marrowtide {

using Lanes = __m128d;     ///< two doubles
using FloatLanes = __m128; ///< two floats, and two that go unused

inline Lanes lanes(float left, float right) noexcept {
    return _mm_cvtps_pd(_mm_unpacklo_ps(_mm_set_ss(left), _mm_set_ss(right)));
}

inline FloatLanes toFloats(Lanes value) noexcept { return _mm_cvtpd_ps(value); }

/// Each lane rounded to the nearest float.
inline Lanes rounded(Lanes value) noexcept { return _mm_cvtps_pd(toFloats(value)); }

inline void store(FloatLanes value, float& left, float& right) noexcept {
    left = value[0];
    right = value[1];
}

} // namespace marrowtide
