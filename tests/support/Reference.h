#pragma once

#include "host/Effect.h"

#include <cmath>

/// The echo's arithmetic with every step and every rounding spelled out and no thought for speed:
/// the yardstick for exact output. It knows only finite sound and delays that fit the lines.
class Reference {
public:
    explicit Reference(int rate) : rate(rate) {}

    host::Stereo render(host::Stereo sound, const std::vector<float>& values, float tempo) {
        for (std::size_t i = 0; i < sound.frames(); ++i) {
            const double left = sound.left[i];
            const double right = sound.right[i];
            const double e1L = lines[0].step(left, values.data(), tempo, rate);
            const double e1R = lines[1].step(right, values.data(), tempo, rate);
            const double e2L = lines[2].step(left, &values[5], tempo, rate);
            const double e2R = lines[3].step(right, &values[5], tempo, rate);
            const double pan1 = values[2];
            const double vol1 = values[4];
            const double pan2 = values[7];
            const double vol2 = values[9];
            sound.left[i] = stored(((1 - pan1) * e1L * vol1 + left) + (1 - pan2) * e2L * vol2);
            sound.right[i] = stored((e1R * pan1 * vol1 + right) + e2R * pan2 * vol2);
        }
        return sound;
    }

private:
    /// Volatile, so that no optimiser can merge this rounding away.
    static float stored(double value) {
        const volatile auto rounded = static_cast<float>(value);
        return rounded;
    }

    /// Remembers all that was ever written instead of wrapping.
    struct Line {
        double step(double dry, const float* values, double tempo, int rate) {
            const double time = stored(1 / ((tempo / 60) / (1 - double{values[1]})));
            const auto rounded = static_cast<std::size_t>(std::nearbyint(rate * time));
            const std::size_t delay = rounded == 0 ? rate : rounded;
            const double cell = delay <= history.size() ? history[history.size() - delay] : 0;
            const double c = 0.89999997615814208984375;
            s1 = stored(s1 + c * (stored(cell * values[4]) - s1));
            s2 = stored(s2 + c * (s1 - s2));
            history.push_back(stored(s2 * values[3] + dry));
            return s2;
        }

        std::vector<float> history;
        double s1 = 0;
        double s2 = 0;
    };

    int rate;
    std::array<Line, 4> lines;
};
