#include "plugin/Delay.h"

#include <algorithm>
#include <cmath>

namespace marrowtide {

void Delay::allocate(int lineLength) {
    bufL = std::vector<float>(lineLength);
    bufR = std::vector<float>(lineLength);
    writePos = 0;
}

void Delay::setTime(float value, float tempo, int framesPerSecond) noexcept {
    // The order of the divisions decides the last bit, and with it on which frame an echo falls.
    const double beats = 1.0 - value;
    const double beatsPerSecond = tempo / 60.0;
    timeValue = value;
    time = static_cast<float>(1 / (beatsPerSecond / beats));

    const double exact = framesPerSecond * double{time};
    frames =
        std::isfinite(exact) ? static_cast<int>(std::lrint(std::min<double>(exact, length()))) : 0;

    // No delay at all, or no tempo to measure one by, means a whole second.
    if (frames == 0)
        frames = std::min(framesPerSecond, length());
}

} // namespace marrowtide
