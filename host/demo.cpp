// Plays a sound through the DLL. Sound goes in and out as raw stereo floats at 48 kHz.
#include "host/Library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

constexpr int kRate = 48000;
constexpr int kMaxTailSeconds = 30; // at full feedback and volume the echoes never end
constexpr float kInaudible = 1e-4f;

using Frame = std::array<float, 2>;

host::Stereo readSound(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    host::Stereo sound;
    for (Frame frame{}; file.read(reinterpret_cast<char*>(frame.data()), sizeof frame);) {
        sound.left.push_back(frame[0]);
        sound.right.push_back(frame[1]);
    }
    return sound;
}

/// Leaves out the silence at the end, and turns the sound down if it would clip.
void writeSound(const std::string& path, const host::Stereo& sound) {
    float peak = 1;
    std::size_t end = 0;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const float level = std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
        peak = std::max(peak, level);
        if (level > kInaudible)
            end = i + 1;
    }
    if (peak > 1)
        std::cout << "Turned down by " << std::ceil(20 * std::log10(peak)) << " dB to fit.\n";
    const float gain = peak > 1 ? 0.99f / peak : 1;

    std::ofstream file(path, std::ios::binary);
    for (std::size_t i = 0; i < end; ++i) {
        const Frame frame{sound.left[i] * gain, sound.right[i] * gain};
        file.write(reinterpret_cast<const char*>(frame.data()), sizeof frame);
    }
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3)
        throw std::runtime_error("usage: demo DLL INPUT OUTPUT");
    const host::Library library(arguments[0]);
    host::Stereo sound = readSound(arguments[1]);
    const host::Effect effect(library.entry());
    effect.switchOn(kRate);

    const std::size_t withTail = sound.frames() + std::size_t{kMaxTailSeconds} * kRate;
    sound.left.resize(withTail);
    sound.right.resize(withTail);
    writeSound(arguments[2], effect.render(std::move(sound)));
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "demo: " << error.what() << '\n';
        return 1;
    }
}
