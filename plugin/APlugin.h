#pragma once

#include "platform/vst/AudioEffectX.h"
#include "plugin/APluginProgram.h"
#include "plugin/Delay.h"
#include "plugin/Filter.h"
#include "plugin/Gate.h"
#include "plugin/parameters.h"

namespace marrowtide {

/// The effect: two tempo-synchronised stereo delays, their parameters and eight programs.
/// The base classes say which thread may call each override.
class APlugin final : public vst::AudioEffectX {
public:
    static constexpr int kNumPrograms = 8;
    static constexpr int kNumChannels = 2;

    explicit APlugin(vst::HostCallback host);
    ~APlugin() override;

    // Parameters and programs: APlugin.cpp
    void setParameter(int index, float value) noexcept override;
    float getParameter(int index) const noexcept override;
    void setProgram(int program) override;
    void setProgramName(const char* name) override;
    void getProgramName(char* name) const override;
    bool getProgramNameIndexed(int category, int index, char* name) const override;

    // Sound: echo.cpp
    void suspend() override {}
    void resume() override;
    void process(float** inputs, float** outputs, int sampleFrames) noexcept override;
    void processReplacing(float** inputs, float** outputs, int sampleFrames) noexcept override;

    // What the host's own controls show: texts.cpp
    void getParameterName(int index, char* text) const override;
    void getParameterDisplay(int index, char* text) const override;
    void getParameterLabel(int index, char* text) const override;

    // Identity and capabilities: queries.cpp
    bool getEffectName(char* text) const override;
    bool getVendorString(char* text) const override;
    bool getProductString(char* text) const override;
    int getVendorVersion() const override;
    int canDo(const char* text) const override;
    bool getInputProperties(int index, vst::VstPinProperties* pin) const override;
    bool getOutputProperties(int index, vst::VstPinProperties* pin) const override;
    float getVu() const override;
    int processEvents(const vst::VstEvents* events) override;

    /// Set by the editor before it frees its window, and cleared when it opens. [any thread]
    std::atomic<bool> editorClosed = false;

private:
    void refreshOpenEditor() noexcept;

    // [audio thread]
    template <class Output>
    void processBlock(float** inputs, float** outputs, int sampleFrames, Output output) noexcept;
    void processSample(float& left, float& right) noexcept;
    Lanes runDelay(Delay& delay, int first, FilterState& instance, Lanes dry) noexcept;
    float param(int index) const noexcept { return params[index].load(std::memory_order_relaxed); }

    Delay d1, d2;
    Gate linesGate;                         ///< open while the delays have lines
    std::array<FilterState, 2> filterState; ///< of delay 1 and delay 2
    ParameterValues params{};
    float tempo = 0; ///< beats per minute in this block; 0 if the host gives none
    int rate = 0;    ///< frames per second in this block
    std::array<APluginProgram, kNumPrograms> programs;
};

} // namespace marrowtide
