// The audio path. Songs depend on its exact output: arithmetic is done in doubles, in the order
// written, and rounded to a float only where a value is stored.
#include "platform/vst/AudioFloatMode.h"
#include "plugin/APlugin.h"

#include <cmath>
#include <new>

namespace marrowtide {
namespace {

constexpr float kMaxSampleRate = 4e6f;

// A mild low-pass, so that each repeat is a little darker than the last.
constexpr float kCutoff = 0.9f;
constexpr float kResonance = 0.0f;
constexpr float kLowPass = 0.0f;

/// The frames in one second, or 0 at a rate that makes no sense.
int framesPerSecond(float sampleRate) noexcept {
    const bool sane = std::isfinite(sampleRate) && sampleRate > 0 && sampleRate <= kMaxSampleRate;
    return sane ? static_cast<int>(std::lrint(sampleRate)) : 0;
}

/// What a line may hold. One NaN or infinity would stay in the filter for good.
float storable(double value) noexcept {
    const auto sample = static_cast<float>(value);
    return std::isfinite(sample) ? sample : 0.0f;
}

} // namespace

void APlugin::resume() {
    const auto allocate = [this](int length) {
        d1.allocate(length);
        d2.allocate(length);
    };
    try {
        allocate(framesPerSecond(sampleRate));
    } catch (const std::bad_alloc&) {
        allocate(0);
    }
    wantEvents(1);
}

inline APlugin::Echo APlugin::runDelay(Delay& delay, int first, FilterState& filterL,
                                       FilterState& filterR, float left, float right) noexcept {
    const double pan = param(first + kPan);
    const double feedback = param(first + kFeedback);
    const float volume = param(first + kVolume);

    // The volume acts twice: here inside the loop, and again on the way out.
    const double echoL = filter(filterL, *delay.readL * volume, kCutoff, kResonance, kLowPass);
    const double echoR = filter(filterR, *delay.readR * volume, kCutoff, kResonance, kLowPass);

    *delay.writeL = storable(echoL * feedback + left);
    *delay.writeR = storable(echoR * feedback + right);
    return {.left = (1 - pan) * echoL * volume, .right = echoR * pan * volume};
}

inline void APlugin::processSample(float& left, float& right) noexcept {
    const Echo echo1 = runDelay(d1, kDelay1, filterState[0], filterState[1], left, right);
    const Echo echo2 = runDelay(d2, kDelay2, filterState[2], filterState[3], left, right);
    left = static_cast<float>(echo1.left + left + echo2.left);
    right = static_cast<float>(echo1.right + right + echo2.right);
}

template <class Output>
void APlugin::processBlock(float** inputs, float** outputs, int sampleFrames,
                           Output output) noexcept {
    const double beatsPerMinute = hostTempo(); // the host's code runs in the host's float mode
    const vst::AudioFloatMode floatMode;       // ours lets a tail end in exact silence
    tempo = static_cast<float>(beatsPerMinute);

    const int rate = framesPerSecond(sampleRate);
    d1.setTime(param(kDelay1 + kTime), tempo, rate);
    d2.setTime(param(kDelay2 + kTime), tempo, rate);
    const auto seek = [&](Delay& delay, float value) {
        if (value != delay.timeValue)
            delay.setTime(value, tempo, rate);
        delay.selectCells();
    };

    const bool haveLines = d1.length() > 0;
    for (int i = 0; i < sampleFrames; ++i) {
        // Some hosts pass one buffer as both input and output, so read before writing.
        float left = inputs[0][i];
        float right = inputs[1][i];
        if (haveLines) {
            seek(d1, param(kDelay1 + kTime));
            seek(d2, param(kDelay2 + kTime));
            processSample(left, right);
            d1.advance();
            d2.advance();
        }
        output(outputs[0][i], left);
        output(outputs[1][i], right);
    }
}

void APlugin::process(float** inputs, float** outputs, int sampleFrames) noexcept {
    processBlock(inputs, outputs, sampleFrames, [](float& out, float sample) { out += sample; });
}

void APlugin::processReplacing(float** inputs, float** outputs, int sampleFrames) noexcept {
    processBlock(inputs, outputs, sampleFrames, [](float& out, float sample) { out = sample; });
}

} // namespace marrowtide
