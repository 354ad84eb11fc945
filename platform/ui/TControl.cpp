/*
 * Moves controls about their form and hands pointer input to whichever handlers are set.
 */
#include "platform/ui/TControl.h"

#include "platform/ui/TForm.h"

namespace ui {
namespace {

void fire(const auto& handler, const auto&... arguments) {
    // An empty std::function would throw when called.
    if (handler)
        handler(arguments...);
}

} // namespace

void TControl::SetBounds(Rect newBounds) {
    if (newBounds == bounds)
        return;
    // Both the place it leaves and the place it takes need repainting, hence one call before the
    // change and one after.
    Invalidate();
    bounds = newBounds;
    Invalidate();
}

void TControl::Invalidate() { form.Native().invalidate(bounds); }

void TControl::MouseDown(const MouseEvent& event) { fire(OnMouseDown, event); }
void TControl::MouseMove(const MouseEvent& event) { fire(OnMouseMove, event); }
void TControl::MouseUp(const MouseEvent& event) { fire(OnMouseUp, event); }
void TControl::Click() const { fire(OnClick); }

} // namespace ui
