// The VST 2 interface as a 64-bit Windows host sees it: records and numbers, and no behaviour.
//
// Operations throughout the project carry one of these tags:
//   [any thread]    may be called at any time, also while any other call is running
//   [audio thread]  one call at a time; must not allocate, lock or wait
//   [switch thread] whichever thread switches the effect on or off, one call at a time
//   [ui thread]     the thread on which the host opens the editor
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vst {

constexpr int kInterfaceVersion = 2300;

/// Packs four characters into an integer, the first one highest.
constexpr std::int32_t fourCharacterCode(std::string_view text) {
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

struct EffectRecord;

/// The one shape in which host and effect send each other requests.
using Dispatcher = std::intptr_t (*)(EffectRecord*, std::int32_t request, std::int32_t index,
                                     std::intptr_t value, void* data, float option);
using HostCallback = Dispatcher;
using AudioCallback = void (*)(EffectRecord*, float** inputs, float** outputs, std::int32_t frames);

enum EffectFlag : std::int32_t {
    kHasEditor = 1,
    kHasVu = 4,
    kCanMono = 8,
    kCanReplace = 16,
    kIsSynth = 256,
};

/// All that the host holds of an effect.
struct EffectRecord {
    std::int32_t mark = fourCharacterCode("VstP");
    std::int32_t unusedAfterMark{};
    Dispatcher dispatcher{};
    AudioCallback process{};
    void (*setParameter)(EffectRecord*, std::int32_t index, float value){};
    float (*getParameter)(EffectRecord*, std::int32_t index){};
    std::int32_t numPrograms{};
    std::int32_t numParams{};
    std::int32_t numInputs{};
    std::int32_t numOutputs{};
    std::int32_t flags{};
    std::int32_t unusedAfterFlags{};
    std::array<std::intptr_t, 2> ownedByHost{};
    std::int32_t initialDelay{};
    std::array<std::int32_t, 2> unusedAfterDelay{};
    float alwaysOne = 1.0f;
    void* object{};
    void* unusedAfterObject{};
    std::int32_t uniqueID{};
    std::int32_t version = 1;
    AudioCallback processReplacing{};
    std::array<std::byte, 64> unusedTail{};
};
static_assert(sizeof(EffectRecord) == 192);
static_assert(offsetof(EffectRecord, dispatcher) == 8);
static_assert(offsetof(EffectRecord, numPrograms) == 40);
static_assert(offsetof(EffectRecord, flags) == 56);
static_assert(offsetof(EffectRecord, ownedByHost) == 64);
static_assert(offsetof(EffectRecord, initialDelay) == 80);
static_assert(offsetof(EffectRecord, alwaysOne) == 92);
static_assert(offsetof(EffectRecord, object) == 96);
static_assert(offsetof(EffectRecord, uniqueID) == 112);
static_assert(offsetof(EffectRecord, processReplacing) == 120);

/// What the host asks of the effect.
enum class Request : std::int32_t {
    close = 1,
    setProgram = 2,
    getProgram = 3,
    setProgramName = 4,
    getProgramName = 5,
    getParameterLabel = 6,
    getParameterDisplay = 7,
    getParameterName = 8,
    getVu = 9,
    setSampleRate = 10,
    switchOnOrOff = 12,
    editorRect = 13,
    editorOpen = 14,
    editorClose = 15,
    editorIdle = 19,
    processEvents = 25,
    canBeAutomated = 26,
    getNumCategories = 28,
    getProgramNameIndexed = 29,
    getInputProperties = 33,
    getOutputProperties = 34,
    getEffectName = 45,
    getVendorString = 47,
    getProductString = 48,
    getVendorVersion = 49,
    canDo = 51,
    getInterfaceVersion = 58,
    keyDown = 59,
    keyUp = 60,
    setKnobMode = 61,
};

/// What the effect asks of the host.
enum HostRequest : std::int32_t {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterWantEvents = 6,
    audioMasterTimeInfo = 7,
    audioMasterTempoAt = 10,
};

/// A tempo-at answer counts this many steps to one beat per minute.
constexpr double kTempoAtScale = 10000;

/// The host's time record, as far as its flags.
struct TimeInfo {
    static constexpr std::int32_t kTempoValid = 0x400;

    std::array<std::byte, 32> beforeTempo;
    double tempo;
    std::array<std::byte, 44> beforeFlags;
    std::int32_t flags;
};
static_assert(offsetof(TimeInfo, tempo) == 32);
static_assert(offsetof(TimeInfo, flags) == 84);

struct VstPinProperties {
    static constexpr std::int32_t kActive = 1;
    static constexpr std::int32_t kStereo = 2;

    std::array<char, 64> label;
    std::int32_t flags;
    std::array<std::byte, 60> leftAlone;
};
static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, flags) == 64);

struct ERect {
    std::int16_t top, left, bottom, right;
};
static_assert(sizeof(ERect) == 8);

/// A list of MIDI events. Nothing here looks inside one.
struct VstEvents;

/// Writes a text and its zero into a host's buffer, and no more: those buffers can be tight.
inline void copyText(char* buffer, std::string_view text) noexcept {
    buffer[text.copy(buffer, text.size())] = '\0';
}

} // namespace vst
