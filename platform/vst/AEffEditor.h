#pragma once

#include "platform/vst/interface.h"

namespace vst {

class AudioEffect;

/// The base of an effect's editor, to which the dispatcher hands the host's editor requests.
/// [ui thread], except for `update`.
class AEffEditor {
public:
    explicit AEffEditor(AudioEffect& effect) : effect(effect) {}
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;
    virtual ~AEffEditor() = default;

    virtual int getRect(ERect*& result) = 0;
    virtual int open(void* parent) = 0;
    virtual void close() = 0;
    virtual void idle() = 0;

    /// The effect's values have changed. [any thread]
    virtual void update() noexcept = 0;

    // Keys and the knob mode stay with the host.
    virtual int onKeyDown() { return -1; }
    virtual int onKeyUp() { return -1; }
    virtual int setKnobMode() { return 0; }

protected:
    AudioEffect& effect;
};

} // namespace vst
