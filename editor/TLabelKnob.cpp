/*
 * Turns a vertical drag into a number. A press records the button, the height and the pointer's
 * place on the screen, and each movement then adds the height climbed to `value`. Release and loss
 * of capture both end the drag through the same two helpers, but only a release puts the pointer
 * back.
 */
#include "editor/TLabelKnob.h"

#include "platform/ui/TForm.h"

#include <algorithm>
#include <utility>

namespace marrowtide {
namespace {

constexpr int kMaxDragValue = 99;

} // namespace

void TLabelKnob::MouseDown(const ui::MouseEvent& event) {
    if (dragging)
        return; // a second button has no part in a drag
    TLabel::MouseDown(event);
    dragging = true;
    dragButton = event.button;
    lastY = event.at.y;
    form.Screen.SetCursor(ui::crNone);
    startPos = form.Native().pointerOnScreen();
}

void TLabelKnob::MouseMove(const ui::MouseEvent& event) {
    // The base call below shows the handler the previous movement's result, so nothing is owed any
    // more.
    unreported = false;
    TLabel::MouseMove(event);
    if (!dragging)
        return;
    // Up is smaller y: from 40, a move from y 200 to 197 gives 43.
    value = std::clamp(value + lastY - event.at.y, 0, kMaxDragValue);
    Update();
    lastY = event.at.y;
    unreported = true;
}

void TLabelKnob::MouseUp(const ui::MouseEvent& event) {
    const bool wasDragging = dragging;
    if (wasDragging && event.button != dragButton)
        return;
    endDrag(event);
    if (wasDragging)
        form.Native().movePointerOnScreen(startPos);
    reportLastMovement(event);
}

// Someone else has the pointer now, so it stays where it is.
void TLabelKnob::CaptureLost() {
    const ui::MouseEvent release{.at = {0, lastY}, .button = dragButton};
    endDrag(release);
    reportLastMovement(release);
}

// Two digits even below ten: 7 shows as "07".
void TLabelKnob::Update() { SetCaption(std::to_string(value / 10) + std::to_string(value % 10)); }

void TLabelKnob::endDrag(const ui::MouseEvent& event) {
    TLabel::MouseUp(event);
    dragging = false;
    form.Screen.SetCursor(ui::crDefault);
}

void TLabelKnob::reportLastMovement(const ui::MouseEvent& event) {
    if (std::exchange(unreported, false))
        TLabel::MouseMove(event);
}

} // namespace marrowtide
