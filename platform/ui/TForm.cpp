/*
 * Turns window events into calls on controls. A pointer event stores the position, asks target()
 * for the captor or else the topmost control there, and calls it with coordinates of its own. A
 * handler may close and release the form, so these events run inside an EventScope, which puts off
 * the deletion until the outermost one ends.
 */
#include "platform/ui/TForm.h"

#include "platform/ui/images.h"

#include <utility>

namespace ui {

TTimer::TTimer(TForm& form) : form(form) { form.timer = this; }

void TTimer::Enable() { form.Native().startTimer(Interval); }

void TScreen::SetCursor(TCursor newCursor) {
    cursor = newCursor;
    form.showCursor();
}

/// Keeps a form alive through one event, and frees it afterwards if it was released meanwhile.
class TForm::EventScope {
public:
    explicit EventScope(TForm& form) : form(form) { ++form.eventsRunning; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() {
        // The pointer is moved out before the reset, because the object being deleted owns it. A
        // released form is gone after this.
        if (--form.eventsRunning == 0)
            std::exchange(form.released, nullptr).reset();
    }

private:
    TForm& form;
};

TForm::TForm(void* parent, const WindowStyle& style)
    : clientSize(style.clientSize), native(NativeWindow::create(parent, style, *this)) {}

void TForm::Close() {
    // Set first, so that target() finds nothing from here on, while captureLost still reaches the
    // captor to end its drag.
    closed = true;
    captureLost();
    native->close();
}

void TForm::Release(std::unique_ptr<TForm> form) {
    // With no event running, the parameter still owns the form and deletes it on return.
    if (TForm& self = *form; self.eventsRunning > 0)
        self.released = std::move(form);
}

void TForm::captureLost() {
    const EventScope scope(*this);
    if (captor)
        releaseCapture()->CaptureLost();
}

void TForm::pointerMoved(Point at) {
    const EventScope scope(*this);
    // The system repeats the last position after a capture ends. That is not a movement.
    const bool moved = std::exchange(pointer, at) != at;
    showCursor();
    if (TControl* control = target(); control && moved)
        control->MouseMove(eventFor(*control));
}

void TForm::buttonPressed(TMouseButton button, Point at) {
    const EventScope scope(*this);
    pointer = at;
    TControl* control = target();
    if (!control)
        return;
    // A second button pressed during a capture does not take it over, but its press still goes to
    // the captor.
    if (!captor && control->CapturesOn(button)) {
        captor = control;
        captureButton = button;
        native->capturePointer(true);
    }
    control->MouseDown(eventFor(*control, button));
}

void TForm::buttonReleased(TMouseButton button, Point at) {
    const EventScope scope(*this);
    pointer = at;
    TControl* control = target();
    if (!control)
        return;
    // Only the button that began the capture ends it. Released outside the control it makes no
    // click, though MouseUp follows either way.
    if (captor && button == captureButton) {
        releaseCapture();
        if (button == mbLeft && control->Bounds().contains(at))
            control->Click();
    }
    control->MouseUp(eventFor(*control, button));
}

void TForm::timerElapsed() {
    // A host that runs its message loop inside a handler's call must not start a tick there.
    if (eventsRunning == 0)
        timer->OnTimer();
}

void TForm::paint(Canvas& canvas) { container->Paint(canvas); }

TControl* TForm::target() const {
    if (closed)
        return nullptr;
    return captor ? captor : container->ControlAt(pointer);
}

MouseEvent TForm::eventFor(const TControl& control, TMouseButton button) const {
    // With the pointer at (110, 60), a control at (100, 40) gets (10, 20).
    return {{pointer.x - control.Left(), pointer.y - control.Top()}, button};
}

TControl* TForm::releaseCapture() {
    TControl* former = std::exchange(captor, nullptr); // first, as the system reports the loss
    native->capturePointer(false);
    return former;
}

void TForm::showCursor() {
    const TControl* control = target();
    const bool controlDecides = control && Screen.Cursor() == crDefault;
    native->showCursor(controlDecides ? control->Cursor : Screen.Cursor());
}

} // namespace ui
