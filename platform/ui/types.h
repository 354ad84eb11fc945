#pragma once

#include <cstdint>

namespace ui {

/// In pixels, with y growing downward.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    bool contains(Point p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

using Colour = std::uint32_t; ///< 0xRRGGBB
constexpr Colour kWhite = 0xFFFFFF;

constexpr std::uint8_t kOpaque = 255;

struct Font {
    const char* name;
    int characterHeight; ///< in pixels
};

/// A picture that is compiled into the library under its name.
struct Picture {
    const char* name;
    Size size;
    bool masked = false; ///< its white pixels are not drawn
};

enum TCursor { crNone = -1, crDefault = 0, crHandPoint };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

struct MouseEvent {
    Point at;                     ///< in the control's own coordinates
    TMouseButton button = mbLeft; ///< means nothing in a movement
};

} // namespace ui
