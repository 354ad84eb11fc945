// A small host, for the demo, the tests and the benchmark.
//
// It includes nothing of the plug-in and spells out the interface's numbers for itself, so that a
// wrong offset or request on one side is not mirrored on the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace host {

using Callback = std::intptr_t (*)(void* record, std::int32_t request, std::int32_t index,
                                   std::intptr_t value, void* data, float option);
using Entry = void* (*)(Callback);

/// Requests to the effect.
enum Request : std::int32_t {
    kOpen = 0,
    kClose = 1,
    kSetProgram = 2,
    kGetProgram = 3,
    kSetProgramName = 4,
    kGetProgramName = 5,
    kParameterLabel = 6,
    kParameterDisplay = 7,
    kParameterName = 8,
    kLevelMeter = 9,
    kSampleRate = 10,
    kSwitch = 12,
    kEditorRect = 13,
    kEditorOpen = 14,
    kEditorClose = 15,
    kEditorIdle = 19,
    kEvents = 25,
    kCanBeAutomated = 26,
    kCategoryCount = 28,
    kProgramNameIndexed = 29,
    kInputPin = 33,
    kOutputPin = 34,
    kPlugInCategory = 35,
    kEffectName = 45,
    kVendor = 47,
    kProduct = 48,
    kVendorVersion = 49,
    kCapability = 51,
    kInterfaceVersion = 58,
    kKeyDown = 59,
    kKeyUp = 60,
    kKnobMode = 61,
};

/// Requests from the effect.
enum Question : std::int32_t {
    kAutomate = 0,
    kHostVersion = 1,
    kWantEvents = 6,
    kTimeInfo = 7,
    kTempoAt = 10,
};

/// The two audio callbacks, by their offsets in the effect record.
enum Mode : std::size_t { kAccumulating = 16, kReplacing = 120 };

struct Stereo {
    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t frames() const { return left.size(); }
    /// What an audio callback takes, starting at a frame.
    std::array<float*, 2> channels(std::size_t at = 0) {
        return {left.data() + at, right.data() + at};
    }
    bool operator==(const Stereo&) const = default;

    std::vector<float> left, right;
};

struct TimeRecord {
    static constexpr std::int32_t kTempoValid = 0x400;

    std::array<double, 4> unused1{};
    double tempo = 0;
    std::array<std::int32_t, 11> unused2{};
    std::int32_t flags = 0;
};
static_assert(offsetof(TimeRecord, tempo) == 32 && offsetof(TimeRecord, flags) == 84);

using EditorRect = std::array<std::int16_t, 4>; ///< top, left, bottom, right

/// One instance of the plug-in, open from construction until `close` or destruction.
class Effect {
public:
    /// Throws if the entry gives no effect.
    explicit Effect(Entry entry);
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect() { close(); }

    void close();
    std::intptr_t send(std::int32_t request, int index = 0, std::intptr_t value = 0,
                       void* data = nullptr, float option = 0) const;
    void setRate(float sampleRate) const { send(kSampleRate, 0, 0, nullptr, sampleRate); }
    void switchOn(float sampleRate) const;
    void set(int index, float value) const;
    float get(int index) const;
    EditorRect editorRect() const;

    void process(Mode mode, float** inputs, float** outputs, int frames) const;
    /// A whole sound through the replacing callback, block by block.
    Stereo render(Stereo sound, std::size_t blockSize = 512) const;

    template <class T>
    T field(std::size_t offset) const {
        T value;
        std::memcpy(&value, record + offset, sizeof value);
        return value;
    }

    // What the host answers, and who hears of the effect's requests.
    std::intptr_t tempoAt = 1'200'000;
    const TimeRecord* timeRecord = nullptr;
    std::function<void(std::int32_t question, std::intptr_t value)> onQuestion;
    std::function<void(int index, float value)> onAutomate;

private:
    static std::intptr_t callback(void* record, std::int32_t question, std::int32_t index,
                                  std::intptr_t value, void* data, float option);

    std::byte* record;
};

} // namespace host
