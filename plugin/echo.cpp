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
FloatLanes storable(Lanes value) noexcept {
    const FloatLanes sample = toFloats(value);
    return sample * 0 == 0 ? sample : 0; // std::isfinite, lane by lane
}

} // namespace

void APlugin::resume() {
    const auto allocate = [this](int length) {
        d1.allocate(length);
        d2.allocate(length);
    };
    // Some hosts go on processing while the effect is off, so a block may be running right now.
    linesGate.close();
    try {
        allocate(framesPerSecond(sampleRate));
    } catch (const std::bad_alloc&) {
        allocate(0);
    }
    if (d1.length() > 0)
        linesGate.open();
    wantEvents(1);
}

/// Takes one delay through one frame. Returns its echo, ready to be added to the dry sound.
inline Lanes APlugin::runDelay(Delay& delay, int first, FilterState& instance, Lanes dry) noexcept {
    if (const float value = param(first + kTime); value != delay.timeValue)
        delay.setTime(value, tempo, rate);
    const double pan = param(first + kPan);
    const double feedback = param(first + kFeedback);
    const float volume = param(first + kVolume);

    delay.selectCells();
    const Lanes delayed = lanes(*delay.readL * volume, *delay.readR * volume);
    const Lanes echo = filter(instance, delayed, kCutoff, kResonance, kLowPass);
    store(storable(echo * feedback + dry), *delay.writeL, *delay.writeR);
    delay.advance();

    // The volume acts twice: above, inside the loop, and again on the way out.
    return Lanes{1 - pan, pan} * echo * double{volume};
}

inline void APlugin::processSample(float& left, float& right) noexcept {
    const Lanes dry = lanes(left, right);
    const Lanes echo1 = runDelay(d1, kDelay1, filterState[0], dry);
    const Lanes echo2 = runDelay(d2, kDelay2, filterState[1], dry);
    store(toFloats(echo1 + dry + echo2), left, right);
}

template <class Output>
void APlugin::processBlock(float** inputs, float** outputs, int sampleFrames,
                           Output output) noexcept {
    const double beatsPerMinute = hostTempo(); // the host's code runs in the host's float mode
    const vst::AudioFloatMode floatMode;       // ours lets a tail end in exact silence
    tempo = static_cast<float>(beatsPerMinute);
    rate = framesPerSecond(sampleRate);

    const Gate::Pass haveLines(linesGate);
    if (haveLines) {
        d1.setTime(param(kDelay1 + kTime), tempo, rate);
        d2.setTime(param(kDelay2 + kTime), tempo, rate);
    }
    for (int i = 0; i < sampleFrames; ++i) {
        // Some hosts pass one buffer as both input and output, so read before writing.
        float left = inputs[0][i];
        float right = inputs[1][i];
        if (haveLines)
            processSample(left, right);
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
