/*
 * Drives an effect through the raw record that its entry returns, calling function pointers read
 * from fixed offsets. Numbered requests go through `send`, while parameters and audio have
 * pointers of their own. Calls from the effect arrive at the static `callback`, which finds its
 * object by the address the constructor left in the record.
 */
#include "host/Effect.h"

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

// Offsets in the effect record.
constexpr std::size_t kDispatcher = 8;
constexpr std::size_t kSetParameter = 24;
constexpr std::size_t kGetParameter = 32;
constexpr std::size_t kOwnedByHost = 64;

} // namespace

Effect::Effect(Entry entry) : record(static_cast<std::byte*>(entry(callback))) {
    if (!record)
        throw std::runtime_error("the plug-in gave no effect");
    // Stored before the open request, because `callback` follows this address if the effect asks
    // something while opening.
    const void* self = this;
    std::memcpy(record + kOwnedByHost, &self, sizeof self);
    send(kOpen);
}

void Effect::close() {
    // A second close, such as the destructor's after an explicit one, sends nothing.
    if (record)
        send(kClose);
    record = nullptr;
}

std::intptr_t Effect::send(std::int32_t request, int index, std::intptr_t value, void* data,
                           float option) const {
    return field<Callback>(kDispatcher)(record, request, index, value, data, option);
}

void Effect::switchOn(float sampleRate) const {
    setRate(sampleRate);
    send(kSwitch, 0, 1);
}

void Effect::set(int index, float value) const {
    field<void (*)(void*, std::int32_t, float)>(kSetParameter)(record, index, value);
}

float Effect::get(int index) const {
    return field<float (*)(void*, std::int32_t)>(kGetParameter)(record, index);
}

EditorRect Effect::editorRect() const {
    const void* address = nullptr;
    // The effect answers with the address of a rectangle it keeps, so the numbers are copied out.
    if (send(kEditorRect, 0, 0, &address) != 1 || !address)
        throw std::runtime_error("the editor gave no rectangle");
    EditorRect rect;
    std::memcpy(&rect, address, sizeof rect);
    return rect;
}

void Effect::process(Mode mode, float** inputs, float** outputs, int frames) const {
    // The mode is itself the offset of the callback.
    field<void (*)(void*, float**, float**, std::int32_t)>(mode)(record, inputs, outputs, frames);
}

Stereo Effect::render(Stereo sound, std::size_t blockSize) const {
    Stereo result(sound.frames());
    // The last block may be short: 1000 frames in blocks of 512 go as 512 and 488. `blockSize`
    // must be above zero, or `at` would never advance.
    for (std::size_t at = 0; at < sound.frames(); at += blockSize) {
        const auto frames = static_cast<int>(std::min(blockSize, sound.frames() - at));
        process(kReplacing, sound.channels(at).data(), result.channels(at).data(), frames);
    }
    return result;
}

std::intptr_t Effect::callback(void* record, std::int32_t question, std::int32_t index,
                               std::intptr_t value, void* /*data*/, float option) {
    // Answered without the record, so it works even while the entry is still running and no owner
    // has been stored.
    if (question == kHostVersion)
        return 2400;

    void* owner = nullptr;
    std::memcpy(&owner, static_cast<std::byte*>(record) + kOwnedByHost, sizeof owner);
    const Effect& self = *static_cast<const Effect*>(owner);
    if (self.onQuestion)
        self.onQuestion(question, value);
    if (question == kAutomate && self.onAutomate)
        self.onAutomate(index, option);

    switch (question) {
    case kTempoAt: return self.tempoAt;
    case kTimeInfo: return reinterpret_cast<std::intptr_t>(self.timeRecord);
    default: return 0;
    }
}

} // namespace host
