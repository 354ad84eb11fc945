#pragma once

#include "host/Effect.h"

#include <windows.h>

namespace host {

struct Screenshot {
    std::uint32_t at(int x, int y) const { return pixels.at(y * width + x) & 0xFFFFFF; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, row by row from the top
};

/// A window of the host's with an effect's editor in it. Closing the editor is up to the caller.
class Frame {
public:
    /// Opens the editor and fits the frame around it. Throws if the editor does not open.
    explicit Frame(const Effect& effect, POINT place = {40, 60});
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { DestroyWindow(window); }

    /// The plug-in's own window, or null.
    HWND editor() const { return GetWindow(window, GW_CHILD); }
    Screenshot screenshot() const;
    /// Returns when the user closes the frame.
    void runUntilDismissed() const;

    HWND window;
};

/// Handles every message that is waiting for this thread.
void pumpMessages();

} // namespace host
