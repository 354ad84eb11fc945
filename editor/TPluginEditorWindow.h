#pragma once

#include "editor/TLabelKnob.h"
#include "platform/ui/TForm.h"
#include "platform/ui/images.h"
#include "plugin/parameters.h"

namespace marrowtide {

class APlugin;

/// The editor's window. Its handlers turn pointer work into parameter changes, and its timer shows
/// what `mirror` holds. resources/layout.h places the components and wires them to the handlers.
/// [ui thread], except for `mirror`.
class TPluginEditorWindow final : public ui::TForm {
public:
    using MouseEvent = ui::MouseEvent;

    /// A new window inside one of the host's. Throws if it cannot be made.
    static std::unique_ptr<TPluginEditorWindow> CreateParented(void* parent);
    explicit TPluginEditorWindow(void* parent);

    APlugin* plugin = nullptr; ///< not owned; null again once the editor has let the window go
    ParameterValues mirror{};  ///< a copy of the effect's values [any thread]

    ui::TTimer Updater{*this};
    ui::TDIBImageList DIBImageList1;
    ui::TDIBImageContainer Background{*this, DIBImageList1};
    ui::TDIBImage redball{*this}, blueball{*this};
    ui::TLabel d1delay{*this}, d1pan{*this}, d1free{*this};
    TLabelKnob d1fb{*this}, d1vol{*this};
    ui::TLabel d2delay{*this}, d2pan{*this}, d2free{*this};
    TLabelKnob d2fb{*this}, d2vol{*this};
    ui::TDIBImage DIBImage1{*this}; ///< the information page
    ui::TDIBImage DIBImage2{*this}; ///< brings the page back
    ui::TDIBImage DIBImage3{*this}; ///< the mail link
    ui::TDIBImage DIBImage4{*this}; ///< the web link

    void UpdaterTimer();

    void redballMouseMove(const MouseEvent&) { ballMoved(delay1); }
    void blueballMouseMove(const MouseEvent&) { ballMoved(delay2); }
    void redballMouseUp(const MouseEvent&) { ballReleased(delay1); }
    void blueballMouseUp(const MouseEvent&) { ballReleased(delay2); }
    void d1freeClick() { toggleSnap(delay1); }
    void d2freeClick() { toggleSnap(delay2); }

    void controlMouseDown(const MouseEvent&) { dragging = true; }
    void controlMouseUp(const MouseEvent&) { dragging = false; }
    void d1fbMouseMove(const MouseEvent&) { sendLabel(kDelay1 + kFeedback, d1fb); }
    void d1volMouseMove(const MouseEvent&) { sendLabel(kDelay1 + kVolume, d1vol); }
    void d2fbMouseMove(const MouseEvent&) { sendLabel(kDelay2 + kFeedback, d2fb); }
    void d2volMouseMove(const MouseEvent&) { sendLabel(kDelay2 + kVolume, d2vol); }

    void DIBImage1Click();
    void DIBImage2Click();
    void DIBImage3Click();
    void DIBImage4Click();

private:
    /// The components that show one delay.
    struct DelayView {
        int first; ///< the index of its first parameter
        ui::TDIBImage& ball;
        ui::TLabel &delay, &pan, &mode;
        TLabelKnob &feedback, &volume;
    };

    /// `Background` paints all that is seen, so erasing first would only flicker.
    bool WMEraseBkgnd() override { return false; }

    void refresh(const DelayView& view);
    void ballMoved(const DelayView& view);
    void ballReleased(const DelayView& view);
    void toggleSnap(const DelayView& view);
    bool snaps(const DelayView& view) const;
    void settle(const DelayView& view, bool snap);
    void sendLabel(int index, const TLabelKnob& label);
    void send(int index, float value);

    static void placeBall(const DelayView& view, int left, int top);

    bool dragging = false; ///< a value label is held, and the refresh waits
    const DelayView delay1{kDelay1, redball, d1delay, d1pan, d1free, d1fb, d1vol};
    const DelayView delay2{kDelay2, blueball, d2delay, d2pan, d2free, d2fb, d2vol};
};

} // namespace marrowtide
