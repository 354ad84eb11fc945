#pragma once

#include "platform/ui/NativeWindow.h"

#include <functional>

namespace ui {

class TForm;

/// A rectangle in a form that draws itself and takes pointer input. [ui thread]
class TControl {
public:
    explicit TControl(TForm& form) : form(form) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    Rect Bounds() const { return bounds; }
    int Left() const { return bounds.left; }
    int Top() const { return bounds.top; }

    // These ask for a repaint only if they change something.
    void SetBounds(Rect newBounds);
    void SetLeft(int left) { SetBounds({left, bounds.top, bounds.width, bounds.height}); }
    void SetTop(int top) { SetBounds({bounds.left, top, bounds.width, bounds.height}); }

    virtual void Paint(Canvas& canvas) const = 0;

    /// Whether a press of this button brings all pointer input here until its release.
    virtual bool CapturesOn(TMouseButton button) const { return button == mbLeft; }

    // The form calls these, and each fires its event.
    virtual void MouseDown(const MouseEvent& event);
    virtual void MouseMove(const MouseEvent& event);
    virtual void MouseUp(const MouseEvent& event);
    void Click() const;

    /// The capture has ended, and the release will never come.
    virtual void CaptureLost() {}

    TCursor Cursor = crDefault;
    std::function<void(const MouseEvent&)> OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void()> OnClick;

protected:
    void Invalidate();

    TForm& form;

private:
    Rect bounds;
};

} // namespace ui
