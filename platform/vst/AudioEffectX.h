#pragma once

#include "platform/vst/AudioEffect.h"

namespace vst {

/// What the interface's second version adds: queries, events and the host's tempo.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    // [any thread]
    virtual int processEvents(const VstEvents* events) = 0;
    virtual bool getProgramNameIndexed(int category, int index, char* name) const = 0;
    virtual bool getInputProperties(int index, VstPinProperties* pin) const = 0;
    virtual bool getOutputProperties(int index, VstPinProperties* pin) const = 0;
    virtual bool getEffectName(char* text) const = 0;
    virtual bool getVendorString(char* text) const = 0;
    virtual bool getProductString(char* text) const = 0;
    virtual int getVendorVersion() const = 0;
    virtual int canDo(const char* text) const = 0;

protected:
    std::intptr_t dispatch(const Call& call) override;

    void isSynth(bool state) { setFlag(kIsSynth, state); }
    void wantEvents(int filter) { askHost(audioMasterWantEvents, 0, filter); }

    /// The host's tempo in beats per minute, or 0 if it gives none. [audio thread]
    double hostTempo();

private:
    std::int32_t tempoAt(int position);
};

} // namespace vst
