// Shows the DLL's editor, then plays a sound through it. Sound goes in and out as raw stereo floats
// at 48 kHz.
#include "host/Frame.h"
#include "host/Library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

constexpr int kRate = 48000;
constexpr int kMaxTailSeconds = 30; // at full feedback and volume the echoes never end
constexpr float kInaudible = 1e-4f;

using SamplePair = std::array<float, 2>;

host::Stereo readSound(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    host::Stereo sound;
    // Each pass takes 8 bytes, one float per channel. A shorter remainder makes the read fail and
    // is dropped, so 20 bytes give two frames.
    for (SamplePair frame{}; file.read(reinterpret_cast<char*>(frame.data()), sizeof frame);) {
        sound.left.push_back(frame[0]);
        sound.right.push_back(frame[1]);
    }
    return sound;
}

// A stream that failed to open or to write stays failed, so one check after the last write covers
// everything before it.
void finish(std::ofstream& file, const std::string& path) {
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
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
    // A peak of 2 is 6.02 dB over, reported as 7, and gets a gain of 0.495, which brings it to
    // 0.99.
    if (peak > 1)
        std::cout << "Turned down by " << std::ceil(20 * std::log10(peak)) << " dB to fit.\n";
    const float gain = peak > 1 ? 0.99f / peak : 1;

    std::ofstream file(path, std::ios::binary);
    for (std::size_t i = 0; i < end; ++i) {
        const SamplePair frame{sound.left[i] * gain, sound.right[i] * gain};
        file.write(reinterpret_cast<const char*>(frame.data()), sizeof frame);
    }
    finish(file, path);
}

/// The editor with its information page put away, as a PPM file.
void writePicture(const std::string& path, const host::Frame& frame) {
    const LPARAM onThePage = MAKELPARAM(200, 200);
    // SendMessage returns only when the window has handled the message, so the whole click is done
    // before the screenshot.
    SendMessage(frame.editor(), WM_LBUTTONDOWN, MK_LBUTTON, onThePage);
    SendMessage(frame.editor(), WM_LBUTTONUP, 0, onThePage);
    host::pumpMessages();

    const host::Screenshot picture = frame.screenshot();
    std::ofstream file(path, std::ios::binary);
    file << "P6 " << picture.width << ' ' << picture.height << " 255\n";
    // PPM wants red, green and blue in this order: 0x112233 becomes the bytes 11, 22, 33, and the
    // top eight bits are dropped.
    for (const std::uint32_t pixel : picture.pixels)
        for (const int shift : {16, 8, 0})
            file.put(static_cast<char>(pixel >> shift));
    finish(file, path);
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3 && arguments.size() != 4)
        throw std::runtime_error("usage: demo DLL INPUT OUTPUT [PICTURE]");
    // Declared first so that it is destroyed last: the effect's code lies in the DLL, which must
    // stay loaded until the effect and the frame are gone.
    const host::Library library(arguments[0]);
    host::Stereo sound = readSound(arguments[1]);
    const host::Effect effect(library.entry());
    effect.switchOn(kRate);

    const host::Frame frame(effect);
    if (arguments.size() == 4)
        writePicture(arguments[3], frame);
    else
        frame.runUntilDismissed();
    effect.send(host::kEditorClose);

    // The added frames are zeros that give the echoes time to ring out: one second of input,
    // 48,000 frames, becomes 1,488,000. writeSound cuts off the silent end.
    const std::size_t withTail = sound.frames() + std::size_t{kMaxTailSeconds} * kRate;
    sound.left.resize(withTail);
    sound.right.resize(withTail);
    writeSound(arguments[2], effect.render(std::move(sound)));
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's own name, so arguments[0] is the DLL.
        run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "demo: " << error.what() << '\n';
        return 1;
    }
}
