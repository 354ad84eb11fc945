/*
 * Carries the host's calls on the record into an effect object. The record's function pointers
 * lead to static entries, which find the object through the record. Requests pass from dispatcher
 * through the virtual dispatch, where a derived class may answer first, to dispatchToEditor. The
 * host's close request deletes the object, and the record inside it goes too.
 */
#include "platform/vst/AudioEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vst {
namespace {

constexpr double kVuFullScale = 32767;

AudioEffect* effectOf(EffectRecord* record) noexcept {
    return record ? static_cast<AudioEffect*>(record->object) : nullptr;
}

bool allPresent(float** channels, int count) noexcept {
    // std::find returns the end when no channel is null. A null array fails even for a count of 0.
    return channels && std::find(channels, channels + count, nullptr) == channels + count;
}

template <auto operation>
void audioEntry(EffectRecord* record, float** inputs, float** outputs,
                std::int32_t frames) noexcept {
    AudioEffect* effect = effectOf(record);
    // A call with a missing channel is dropped whole, and the output buffers stay as they were.
    if (effect && allPresent(inputs, record->numInputs) && allPresent(outputs, record->numOutputs))
        (effect->*operation)(inputs, outputs, frames);
}

void setParameterEntry(EffectRecord* record, std::int32_t index, float value) noexcept {
    if (AudioEffect* effect = effectOf(record))
        effect->setParameter(index, value);
}

float getParameterEntry(EffectRecord* record, std::int32_t index) noexcept {
    const AudioEffect* effect = effectOf(record);
    return effect ? effect->getParameter(index) : 0.0f;
}

/// Whether a request means nothing without its data pointer.
bool needsData(Request request) noexcept {
    // dispatch and its override pass the data of these requests on unchecked, so a new request
    // that relies on its data belongs in this list.
    switch (request) {
    case Request::setProgramName:
    case Request::getProgramName:
    case Request::getParameterLabel:
    case Request::getParameterDisplay:
    case Request::getParameterName:
    case Request::editorRect:
    case Request::processEvents:
    case Request::getProgramNameIndexed:
    case Request::getInputProperties:
    case Request::getOutputProperties:
    case Request::getEffectName:
    case Request::getVendorString:
    case Request::getProductString:
    case Request::canDo: return true;
    default: return false;
    }
}

} // namespace

// The stored address is that of the AudioEffect base, exactly the type effectOf casts it back to.
AudioEffect::AudioEffect(HostCallback host, int numPrograms, int numParams)
    : host(host), effectRecord{.dispatcher = dispatcher,
                               .process = audioEntry<&AudioEffect::process>,
                               .setParameter = setParameterEntry,
                               .getParameter = getParameterEntry,
                               .numPrograms = numPrograms,
                               .numParams = numParams,
                               .object = this,
                               .processReplacing = audioEntry<&AudioEffect::processReplacing>} {}

void AudioEffect::setParameterAutomated(int index, float value) {
    // Set first, so that a host reading the parameter during the call gets the new value. The host
    // may delete the effect in that call, so nothing may touch a member after it.
    setParameter(index, value);
    askHost(audioMasterAutomate, index, 0, value);
}

std::intptr_t AudioEffect::askHost(HostRequest request, int index, std::intptr_t value,
                                   float option) {
    return host ? host(&effectRecord, request, index, value, nullptr, option) : 0;
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> newEditor) {
    editor = std::move(newEditor);
    setFlag(kHasEditor, editor != nullptr);
}

void AudioEffect::setFlag(EffectFlag flag, bool state) {
    effectRecord.flags = state ? effectRecord.flags | flag : effectRecord.flags & ~flag;
}

std::intptr_t AudioEffect::dispatcher(EffectRecord* record, std::int32_t request,
                                      std::int32_t index, std::intptr_t value, void* data,
                                      float option) noexcept {
    AudioEffect* effect = effectOf(record);
    const Call call{Request{request}, index, value, data, option};
    if (!effect || (needsData(call.request) && !data))
        return 0;
    // An exception leaving this noexcept function would end the process, so a request that throws
    // answers 0 instead.
    try {
        return effect->dispatch(call);
    } catch (...) {
        return 0;
    }
}

std::intptr_t AudioEffect::dispatch(const Call& call) {
    auto* text = static_cast<char*>(call.data);
    switch (call.request) {
    // Nothing may touch the object after this; the dispatcher only passes the 0 on.
    case Request::close: delete this; return 0;
    case Request::setProgram:
        if (call.value < effectRecord.numPrograms && std::in_range<int>(call.value))
            setProgram(static_cast<int>(call.value));
        return 0;
    case Request::getProgram: return getProgram();
    case Request::setProgramName: setProgramName(text); return 0;
    case Request::getProgramName: getProgramName(text); return 0;
    case Request::getParameterLabel: getParameterLabel(call.index, text); return 0;
    case Request::getParameterDisplay: getParameterDisplay(call.index, text); return 0;
    case Request::getParameterName: getParameterName(call.index, text); return 0;
    // A level of 1 is reported as 32767, and 0.25 as 8192.
    case Request::getVu: return std::lrint(getVu() * kVuFullScale);
    case Request::setSampleRate: sampleRate = call.option; return 0;
    case Request::switchOnOrOff: call.value != 0 ? resume() : suspend(); return 0;
    // Whatever is not handled above goes to the editor if there is one, and otherwise answers 0.
    default: return editor ? dispatchToEditor(call) : 0;
    }
}

std::intptr_t AudioEffect::dispatchToEditor(const Call& call) {
    switch (call.request) {
    // The dispatcher has already refused a null pointer for this request. It does not do so for
    // editorOpen, so open can receive a null parent.
    case Request::editorRect: return editor->getRect(*static_cast<ERect**>(call.data));
    case Request::editorOpen: return editor->open(call.data);
    case Request::editorClose: editor->close(); return 0;
    case Request::editorIdle: editor->idle(); return 0;
    case Request::keyDown: return editor->onKeyDown();
    case Request::keyUp: return editor->onKeyUp();
    case Request::setKnobMode: return editor->setKnobMode();
    default: return 0;
    }
}

} // namespace vst
