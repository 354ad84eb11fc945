/*
 * Carries values both ways between `mirror` and the components. The constructor builds the window
 * from the layout table. After that the timer draws what `mirror` holds, while pointer handlers
 * work out a value from a ball's place or a knob's number and pass it to `send`, which updates
 * `mirror` and then the effect. Ball places, texts and values are converted by the functions in
 * `field`.
 */
#include "editor/TPluginEditorWindow.h"

#include "editor/field.h"
#include "editor/links.h"
#include "plugin/APlugin.h"
#include "resources/layout.h"

namespace marrowtide {
namespace {

constexpr float kSnapThreshold = 0.5f;
constexpr std::string_view kSnapText = "snap";
constexpr std::string_view kFreeText = "free";

void loadLook(ui::TLabel& label, const layout::Component& row) {
    label.FontColour = row.colour;
    label.SetCaption(row.caption);
}

void loadLook(ui::TDIBImage& image, const layout::Component& row) {
    image.PictureIndex = row.picture;
    image.Opacity = row.opacity;
    // Without this the optional stays empty.
    if (row.movable)
        image.Moveable.emplace();
}

void load(TPluginEditorWindow& window, auto& control, const layout::Component& row) {
    // Handlers are pointers to window members, bound here to this window. A null one leaves its
    // event unset.
    const auto wire = [&](auto& event, auto handler) {
        if (handler)
            event = std::bind_front(handler, &window);
    };
    control.SetBounds(row.bounds);
    control.Cursor = row.cursor;
    loadLook(control, row);
    wire(control.OnMouseDown, row.onMouseDown);
    wire(control.OnMouseMove, row.onMouseMove);
    wire(control.OnMouseUp, row.onMouseUp);
    wire(control.OnClick, row.onClick);
    window.Background.Add(control);
}

void showPercent(TLabelKnob& label, float value) {
    // Rounding matters: 0.29f times 100 is slightly below 29, and truncation would show 28.
    label.value = field::nearest(value * 100.0);
    label.Update();
}

} // namespace

std::unique_ptr<TPluginEditorWindow> TPluginEditorWindow::CreateParented(void* parent) {
    return std::make_unique<TPluginEditorWindow>(parent);
}

TPluginEditorWindow::TPluginEditorWindow(void* parent)
    : TForm(parent, layout::TPLUGINEDITORWINDOW.style),
      DIBImageList1(layout::TPLUGINEDITORWINDOW.style.pictures) {
    const layout::Form& form = layout::TPLUGINEDITORWINDOW;
    Background.SetBounds(form.backgroundBounds);
    Background.PictureIndex = form.backgroundPicture;
    Updater.Interval = form.timerInterval;
    Updater.OnTimer = std::bind_front(form.onTimer, this);
    // Each row names its component by a pointer to member, held in a variant. The visit recovers
    // the type, which picks the right `loadLook`.
    for (const layout::Component& row : form.components)
        std::visit([&](auto member) { load(*this, this->*member, row); }, row.member);
}

// From the effect to the screen

void TPluginEditorWindow::UpdaterTimer() {
    // `mirror` trails a held knob by one movement, because the knob fires before it changes
    // `value`. A refresh now would undo that last step.
    if (dragging)
        return;
    refresh(delay1);
    refresh(delay2);
}

void TPluginEditorWindow::refresh(const DelayView& view) {
    view.mode.SetCaption(mirror[view.first + kSnap] >= kSnapThreshold ? kSnapText : kFreeText);
    showPercent(view.feedback, mirror[view.first + kFeedback]);
    showPercent(view.volume, mirror[view.first + kVolume]);
    // Pan 0.5 gives left 185. Time 0.75 gives top 122, since a longer time sits higher: a quarter
    // of 290 is 72.5, which rounds to the even 72, plus 50.
    placeBall(view, field::leftOf(mirror[view.first + kPan]),
              field::topOf(mirror[view.first + kTime]));
}

// The texts come from the place and not from the parameter, so they agree with what `timeValueAt`
// and `panValueAt` give for the same place.
void TPluginEditorWindow::placeBall(const DelayView& view, int left, int top) {
    view.ball.SetTop(top);
    view.ball.SetLeft(left);
    view.delay.SetCaption(field::delayTextAt(top));
    view.pan.SetCaption(field::panTextAt(left));
}

// From the pointer to the effect

void TPluginEditorWindow::ballMoved(const DelayView& view) {
    // The ball may have been dragged past the edge, so it is put back before its place becomes a
    // value. A top of 400 becomes 340, which is 100 percent down and a time of 0.
    const int left = field::kPanAxis.clamp(view.ball.Left());
    const int top = field::kTimeAxis.clamp(view.ball.Top());
    placeBall(view, left, top);
    send(view.first + kTime, field::timeValueAt(top));
    send(view.first + kPan, field::panValueAt(left));
}

void TPluginEditorWindow::ballReleased(const DelayView& view) { settle(view, snaps(view)); }

void TPluginEditorWindow::toggleSnap(const DelayView& view) {
    if (snaps(view)) {
        send(view.first + kSnap, 0);
        view.mode.SetCaption(kFreeText);
        // The ball stays where it is, and the unchanged time is sent once more after the switch.
        send(view.first + kTime, mirror[view.first + kTime]);
    } else {
        view.mode.SetCaption(kSnapText);
        // The switch goes out before `settle` sends the time that the ball has snapped to.
        send(view.first + kSnap, 1);
        settle(view, true);
    }
}

/// At the threshold itself, which only a host can set, the label reads "snap" but the ball is free.
bool TPluginEditorWindow::snaps(const DelayView& view) const {
    return mirror[view.first + kSnap] > kSnapThreshold;
}

// Only the time can change here, so pan is not sent. With snap on, a ball released at 150 falls
// within the first row's reach of 160, moves to 122 and sends 0.75. With snap off, the time for
// its present place is sent.
void TPluginEditorWindow::settle(const DelayView& view, bool snap) {
    const int top = snap ? field::snappedTop(view.ball.Top()) : view.ball.Top();
    placeBall(view, view.ball.Left(), top);
    send(view.first + kTime, field::timeValueAt(top));
}

void TPluginEditorWindow::sendLabel(int index, const TLabelKnob& label) {
    send(index, static_cast<float>(label.value / 100.0));
}

void TPluginEditorWindow::send(int index, float value) {
    // Written even while `plugin` is null, so the next refresh and `snaps` see the new value.
    mirror[index] = value;
    if (plugin)
        plugin->setParameterAutomated(index, value);
}

// The information page and the links

void TPluginEditorWindow::DIBImage1Click() { DIBImage1.SetTop(layout::kPageHiddenTop); }
// The page is one component that moves between two heights. Neither click touches `mirror` or the
// effect.
void TPluginEditorWindow::DIBImage2Click() { DIBImage1.SetTop(layout::kPageShownTop); }
void TPluginEditorWindow::DIBImage3Click() { Native().openAddress(kMailAddress); }
void TPluginEditorWindow::DIBImage4Click() { Native().openAddress(kWebAddress); }

} // namespace marrowtide
