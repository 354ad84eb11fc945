/*
 * Draws pictures and drags movable ones. A left press stores the grabbed point, a movement shifts
 * the control by the pointer's distance from it, and the release or a lost capture clears it. The
 * container draws its children and finds the one under a point.
 */
#include "platform/ui/images.h"

#include "platform/ui/TForm.h"

#include <algorithm>

namespace ui {

void TMoveableDIB::Follow(TControl& control, Point pointer) const {
    if (!grabbed)
        return;
    Rect bounds = control.Bounds();
    // Grabbed at (5, 5) with the pointer now at (8, 5), the control moves 3 right. The pointer is
    // then at (5, 5) in it again, so the stored point stays valid.
    bounds.left += pointer.x - grabbed->x;
    bounds.top += pointer.y - grabbed->y;
    control.SetBounds(bounds);
}

void TDIBImage::Paint(Canvas& canvas) const {
    if (PictureIndex)
        canvas.drawPicture(*PictureIndex, {Left(), Top()}, Opacity);
}

void TDIBImage::MouseDown(const MouseEvent& event) {
    if (Moveable && event.button == mbLeft)
        Moveable->Grab(event.at);
    TControl::MouseDown(event);
}

void TDIBImage::MouseMove(const MouseEvent& event) {
    if (Moveable)
        Moveable->Follow(*this, event.at);
    TControl::MouseMove(event);
}

void TDIBImage::MouseUp(const MouseEvent& event) {
    if (Moveable && event.button == mbLeft)
        Moveable->LetGo();
    TControl::MouseUp(event);
}

void TDIBImage::CaptureLost() {
    if (Moveable)
        Moveable->LetGo();
}

TDIBImageContainer::TDIBImageContainer(TForm& form, TDIBImageList pictures)
    : TControl(form), pictures(pictures) {
    form.container = this;
}

TControl* TDIBImageContainer::ControlAt(Point point) const {
    // Searched from the back, as Paint draws the last child on top.
    const auto topmost = std::find_if(children.rbegin(), children.rend(), [&](TControl* child) {
        return child->Bounds().contains(point);
    });
    return topmost != children.rend() ? *topmost : nullptr;
}

void TDIBImageContainer::Paint(Canvas& canvas) const {
    const Rect area = Bounds();
    const Size size = pictures[PictureIndex].size;
    // A picture larger than the area gets a negative origin: 500 wide on 400 starts at -50.
    const Point centred{area.width / 2 - size.width / 2, area.height / 2 - size.height / 2};
    canvas.drawPicture(PictureIndex, centred, kOpaque);
    for (const TControl* child : children)
        child->Paint(canvas);
    canvas.present(area);
}

} // namespace ui
