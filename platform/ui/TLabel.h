#pragma once

#include "platform/ui/TControl.h"

#include <string>

namespace ui {

/// A line of text in the form's font, with no background, exactly as large as the text.
class TLabel : public TControl {
public:
    using TControl::TControl;

    /// An equal text changes nothing and causes no repaint.
    void SetCaption(std::string_view text);
    void Paint(Canvas& canvas) const override { canvas.drawText(caption, Bounds(), FontColour); }

    Colour FontColour = kWhite;

private:
    std::string caption;
};

} // namespace ui
