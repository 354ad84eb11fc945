#pragma once

#include "platform/vst/AEffEditor.h"
#include "plugin/Gate.h"

#include <memory>

namespace marrowtide {

class APlugin;
class TPluginEditorWindow;

/// The bridge between the host's editor requests and the window, which it owns from the first open
/// to the last close. [ui thread], except for `update`.
class APluginEditor final : public vst::AEffEditor {
public:
    explicit APluginEditor(APlugin& plugin);
    ~APluginEditor() override;

    /// All zero until it has been asked while a window exists.
    int getRect(vst::ERect*& result) override;
    /// Opens may nest. Answers 0 if the window cannot be made.
    int open(void* parent) override;
    void close() override;
    /// The window has a timer of its own.
    void idle() override {}

    /// Copies the effect's values into the window's mirror. Never locks or waits. [any thread]
    void update() noexcept override;

private:
    APlugin& GetPlugin() const noexcept;
    bool createWindow() noexcept;
    void freeWindow();

    vst::ERect rect{};
    int openCount = 0;
    std::unique_ptr<TPluginEditorWindow> window;
    void* parentWindow = nullptr;
    Gate windowGate; ///< open while `update` may use the window
};

} // namespace marrowtide
