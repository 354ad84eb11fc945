#pragma once

#include <pmmintrin.h>

namespace vst {

/// While it lives, this thread's arithmetic rounds to nearest, never traps and takes subnormals
/// for zero, whatever the host had chosen. Afterwards the host has its own mode back.
class AudioFloatMode {
public:
    AudioFloatMode() noexcept {
        _mm_setcsr(_MM_ROUND_NEAREST | _MM_MASK_MASK | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
    }
    AudioFloatMode(const AudioFloatMode&) = delete;
    AudioFloatMode& operator=(const AudioFloatMode&) = delete;
    ~AudioFloatMode() { _mm_setcsr(hostMode); }

private:
    unsigned hostMode = _mm_getcsr();
};

} // namespace vst
