#pragma once

#include <vector>

namespace marrowtide {

/// One stereo delay: two circular lines that share a write and a read position. [audio thread]
struct Delay {
    /// Replaces the lines with silent ones; 0 leaves none. May throw. [switch thread]
    void allocate(int lineLength);
    int length() const noexcept { return static_cast<int>(bufR.size()); }

    /// Works out the delay for a delay-time value, a tempo in beats per minute and a whole number
    /// of frames per second. Too slow for every frame, so call it when one of them changes.
    void setTime(float value, float tempo, int framesPerSecond) noexcept;

    /// Points the four cells at this frame's places in the lines.
    void selectCells() noexcept {
        readPos = writePos - frames;
        if (readPos < 0)
            readPos += length();
        writeL = &bufL[writePos];
        writeR = &bufR[writePos];
        readL = &bufL[readPos];
        readR = &bufR[readPos];
    }

    void advance() noexcept {
        if (++writePos == length())
            writePos = 0;
    }

    std::vector<float> bufL, bufR;
    float *writeL{}, *writeR{};
    const float *readL{}, *readR{};
    int writePos = 0;
    int readPos = 0;
    float timeValue = 0; ///< the delay-time value behind `time` and `frames`
    float time = 0;      ///< seconds
    int frames = 0;      ///< between a sound and its echo; never more than the lines hold
};

} // namespace marrowtide
