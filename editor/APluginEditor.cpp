#include "editor/APluginEditor.h"

#include "editor/TPluginEditorWindow.h"
#include "plugin/APlugin.h"

#include <algorithm>

namespace marrowtide {

APluginEditor::APluginEditor(APlugin& plugin) : AEffEditor(plugin) {}

APluginEditor::~APluginEditor() {
    if (!window)
        return;
    window->plugin = nullptr; // a host that is closing the effect must hear no more from it
    freeWindow();
}

APlugin& APluginEditor::GetPlugin() const noexcept { return static_cast<APlugin&>(effect); }

int APluginEditor::getRect(vst::ERect*& result) {
    rect.top = rect.left = 0; // the host has the address, and may have written here
    if (window) {
        rect.bottom = static_cast<std::int16_t>(window->ClientSize().height);
        rect.right = static_cast<std::int16_t>(window->ClientSize().width);
    }
    result = &rect;
    return 1;
}

int APluginEditor::open(void* parent) {
    if (window && !window->Native().exists())
        freeWindow(); // the host destroyed it along with its own window, and never said close

    parentWindow = parent;
    if (!window && !createWindow())
        return 0;
    ++openCount;
    window->Update();
    window->Updater.Enable();
    window->UpdaterTimer();
    return 1;
}

void APluginEditor::close() {
    openCount = std::max(openCount - 1, 0);
    if (openCount == 0)
        freeWindow();
}

bool APluginEditor::createWindow() noexcept {
    try {
        window = TPluginEditorWindow::CreateParented(parentWindow);
    } catch (const std::exception&) {
        parentWindow = nullptr;
        return false;
    }
    const auto [width, height] = window->ClientSize();
    window->SetBounds({0, 0, width, height});
    window->plugin = &GetPlugin();

    // Open first and copy afterwards, or a change on another thread could fall between the two.
    windowGate.open();
    GetPlugin().editorClosed = false;
    update();
    return true;
}

void APluginEditor::freeWindow() {
    GetPlugin().editorClosed = true;
    windowGate.close();
    parentWindow = nullptr;
    if (std::unique_ptr<TPluginEditorWindow> leaving = std::move(window)) {
        leaving->Close(); // may call the host, so this editor is left alone from here on
        leaving->plugin = nullptr;
        ui::TForm::Release(std::move(leaving));
    }
}

void APluginEditor::update() noexcept {
    const APlugin& plugin = GetPlugin();
    const Gate::Pass haveWindow(windowGate);
    if (!haveWindow || plugin.editorClosed)
        return;
    for (int index = 0; index < kNumParams; ++index) {
        // Two threads may copy at once. Looking again keeps an older value from landing last.
        float value = 0;
        do {
            value = plugin.getParameter(index);
            window->mirror[index] = value;
        } while (value != plugin.getParameter(index));
    }
}

} // namespace marrowtide
