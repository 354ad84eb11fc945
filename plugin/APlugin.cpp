#include "plugin/APlugin.h"

#include "editor/APluginEditor.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace marrowtide {
namespace {

constexpr bool isProgram(int number) { return number >= 0 && number < APlugin::kNumPrograms; }

} // namespace

APlugin::APlugin(vst::HostCallback host) : AudioEffectX(host, kNumPrograms, kNumParams) {
    setEditor(std::make_unique<APluginEditor>(*this));
    hasVu(false);
    setNumInputs(kNumChannels);
    setNumOutputs(kNumChannels);
    canMono(true);
    canProcessReplacing(true);
    isSynth(false);
    setUniqueID(vst::fourCharacterCode("mtwv"));

    for (int number = 0; number < kNumPrograms; ++number)
        programs[number].setName(("Preset " + std::to_string(number)).c_str());
    setProgram(0);
}

// The editor reaches into the effect as it goes, so it must go while the effect is whole.
APlugin::~APlugin() { editor.reset(); }

void APlugin::setParameter(int index, float value) noexcept {
    if (!isParameter(index))
        return;
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    params[index] = value;
    programs[curProgram].values[index] = value;
    if (editor)
        editor->update();
}

float APlugin::getParameter(int index) const noexcept {
    return isParameter(index) ? params[index].load() : 0.0f;
}

void APlugin::setProgram(int program) {
    if (!isProgram(program))
        return;
    curProgram = program;
    for (int index = 0; index < kNumParams; ++index)
        setParameter(index, programs[program].values[index]);
    refreshOpenEditor();
}

void APlugin::setProgramName(const char* name) {
    programs[curProgram].setName(name);
    refreshOpenEditor();
}

void APlugin::getProgramName(char* name) const { programs[curProgram].copyName(name); }

bool APlugin::getProgramNameIndexed(int /*category*/, int index, char* name) const {
    if (!isProgram(index))
        return false;
    programs[index].copyName(name);
    return true;
}

void APlugin::refreshOpenEditor() noexcept {
    if (editor && !editorClosed)
        editor->update();
}

} // namespace marrowtide
