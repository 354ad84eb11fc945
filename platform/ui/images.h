// The controls that show pictures. [ui thread]
#pragma once

#include "platform/ui/TControl.h"

#include <optional>
#include <vector>

namespace ui {

/// A form's pictures, by index.
using TDIBImageList = std::span<const Picture>;

/// Lets the left button drag a control anywhere, with the grabbed point staying under the pointer.
class TMoveableDIB {
public:
    void Grab(Point at) { grabbed = at; }
    void Follow(TControl& control, Point pointer) const;
    void LetGo() { grabbed.reset(); }

private:
    std::optional<Point> grabbed;
};

/// A picture, or without one an invisible area that takes clicks.
class TDIBImage : public TControl {
public:
    using TControl::TControl;

    void Paint(Canvas& canvas) const override;

    // A movable image has already moved when its event fires.
    void MouseDown(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    void CaptureLost() override;

    std::optional<int> PictureIndex;
    std::uint8_t Opacity = kOpaque;
    std::optional<TMoveableDIB> Moveable;
};

/// A centred picture with controls on it, each lying over those added before it. It belongs at
/// the form's origin, so that its children's places are also the form's.
class TDIBImageContainer : public TControl {
public:
    TDIBImageContainer(TForm& form, TDIBImageList pictures);

    void Add(TControl& child) { children.push_back(&child); }
    /// The topmost child at a point, or null.
    TControl* ControlAt(Point point) const;
    void Paint(Canvas& canvas) const override;

    int PictureIndex = 0;

private:
    TDIBImageList pictures;
    std::vector<TControl*> children;
};

} // namespace ui
