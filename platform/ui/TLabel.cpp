/*
 * Resizes a label to fit its new caption.
 */
#include "platform/ui/TLabel.h"

#include "platform/ui/TForm.h"

namespace ui {

void TLabel::SetCaption(std::string_view text) {
    if (text == caption)
        return;
    caption = text;
    const Size size = form.Native().measure(caption);
    SetBounds({Left(), Top(), size.width, size.height});
    // Needed when the new text measures the same, as SetBounds then does nothing.
    Invalidate();
}

} // namespace ui
