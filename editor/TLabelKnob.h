#pragma once

#include "platform/ui/TLabel.h"

namespace marrowtide {

/// A two-digit number that is set by dragging up or down with any button, one step to a pixel.
/// The pointer is hidden meanwhile and comes back where the drag began.
///
/// Each event fires before the label acts on it, so `OnMouseMove` sees `value` one movement late.
/// To make up for that it fires once more when a drag that has moved ends. [ui thread]
class TLabelKnob : public ui::TLabel {
public:
    using TLabel::TLabel;

    bool CapturesOn(ui::TMouseButton) const override { return true; }
    void MouseDown(const ui::MouseEvent& event) override;
    void MouseUp(const ui::MouseEvent& event) override;
    void MouseMove(const ui::MouseEvent& event) override;
    void CaptureLost() override;

    /// Shows `value`.
    void Update();

    int value = 0;

private:
    void endDrag(const ui::MouseEvent& event);
    void reportLastMovement(const ui::MouseEvent& event);

    bool dragging = false;
    ui::Point startPos; ///< on the screen
    int lastY = 0;
    ui::TMouseButton dragButton = ui::mbLeft;
    bool unreported = false; ///< `OnMouseMove` has not yet seen what the last movement did
};

} // namespace marrowtide
