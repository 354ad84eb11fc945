#pragma once

#include "host/Effect.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Parameter indices, as a host knows them.
enum : int {
    kSnap1,
    kTime1,
    kPan1,
    kFeedback1,
    kVolume1,
    kSnap2,
    kTime2,
    kPan2,
    kFeedback2,
    kVolume2,
    kParameterCount
};

/// The plug-in under test: linked in for the native tests, the shipped DLL under Wine.
host::Entry pluginEntry();

struct Plugin : host::Effect {
    explicit Plugin(host::Entry entry = pluginEntry()) : Effect(entry) {}

    /// The text that a request writes. Fails the test if anything is written behind its zero.
    std::string text(host::Request request, int index = 0, std::intptr_t answer = 0) const {
        std::string buffer(128, '#');
        CHECK(send(request, index, 0, buffer.data()) == answer);
        const std::size_t end = buffer.find('\0');
        CHECK(buffer.find_first_not_of('#', end + 1) == std::string::npos);
        return buffer.substr(0, end);
    }

    std::vector<float> values() const {
        std::vector<float> all(kParameterCount);
        for (int index = 0; index < kParameterCount; ++index)
            all[index] = get(index);
        return all;
    }
};

/// A click on both channels, then silence.
inline host::Stereo impulse(std::size_t frames) {
    host::Stereo sound(frames);
    sound.left[0] = sound.right[0] = 1;
    return sound;
}

inline host::Stereo noise(std::size_t frames) {
    std::mt19937 random(static_cast<unsigned>(frames));
    std::uniform_real_distribution<float> sample(-1, 1);
    host::Stereo sound(frames);
    for (auto* channel : {&sound.left, &sound.right})
        std::ranges::generate(*channel, [&] { return sample(random); });
    return sound;
}
