#pragma once

#include "platform/vst/AEffEditor.h"
#include "platform/vst/interface.h"

#include <atomic>
#include <memory>

namespace vst {

/// The base of an effect: it owns the effect record and turns the host's calls on it into virtual
/// calls. Make one with `new` and hand out `record()`; the host's close request deletes it.
/// Pointers that reach an override are never null, and no exception gets back to the host.
class AudioEffect {
public:
    AudioEffect(HostCallback host, int numPrograms, int numParams);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect() = default;

    EffectRecord* record() noexcept { return &effectRecord; }

    /// Sets a parameter and tells the host, which may do anything before it returns, even close
    /// the editor or the effect. [ui thread]
    void setParameterAutomated(int index, float value);

    // [audio thread]
    virtual void process(float** inputs, float** outputs, int sampleFrames) noexcept = 0;
    virtual void processReplacing(float** inputs, float** outputs, int sampleFrames) noexcept = 0;

    // [switch thread]
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // [any thread]
    virtual void setParameter(int index, float value) noexcept = 0;
    virtual float getParameter(int index) const noexcept = 0;
    virtual void setProgram(int program) = 0;
    int getProgram() const noexcept { return curProgram; }
    virtual void setProgramName(const char* name) = 0;
    virtual void getProgramName(char* name) const = 0;
    virtual void getParameterLabel(int index, char* text) const = 0;
    virtual void getParameterDisplay(int index, char* text) const = 0;
    virtual void getParameterName(int index, char* text) const = 0;
    virtual float getVu() const = 0;

protected:
    /// One request of the host with its arguments.
    struct Call {
        Request request;
        int index;
        std::intptr_t value;
        void* data;
        float option;
    };
    virtual std::intptr_t dispatch(const Call& call);
    std::intptr_t askHost(HostRequest request, int index, std::intptr_t value, float option = 0);

    // The effect's shape, for its constructor to declare.
    void setEditor(std::unique_ptr<AEffEditor> newEditor);
    void setNumInputs(int count) { effectRecord.numInputs = count; }
    void setNumOutputs(int count) { effectRecord.numOutputs = count; }
    void setUniqueID(std::int32_t id) { effectRecord.uniqueID = id; }
    void hasVu(bool state) { setFlag(kHasVu, state); }
    void canMono(bool state) { setFlag(kCanMono, state); }
    void canProcessReplacing(bool state) { setFlag(kCanReplace, state); }
    void setFlag(EffectFlag flag, bool state);

    std::atomic<float> sampleRate = 44100.0f;
    std::atomic<int> curProgram = 0;
    std::unique_ptr<AEffEditor> editor;

private:
    static std::intptr_t dispatcher(EffectRecord* record, std::int32_t request, std::int32_t index,
                                    std::intptr_t value, void* data, float option) noexcept;
    std::intptr_t dispatchToEditor(const Call& call);

    HostCallback host;
    EffectRecord effectRecord;
};

} // namespace vst
