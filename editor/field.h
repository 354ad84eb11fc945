// The field's geometry: from a delay's values to its ball's place, and from there to percentages,
// values and texts. A place is that of the ball's top-left corner, in window pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace marrowtide::field {

/// The nearest integer; an exact half goes to the even one.
inline int nearest(double value) { return static_cast<int>(std::lrint(value)); }

struct Axis {
    int origin;
    int length;

    int placeOf(double share) const { return origin + nearest(share * length); }
    int percentAt(int place) const { return nearest(100.0 * (place - origin) / length); }
    int clamp(int place) const { return std::clamp(place, origin, origin + length); }
};

constexpr Axis kTimeAxis{.origin = 50, .length = 290}; ///< downward, from no delay to one beat
constexpr Axis kPanAxis{.origin = 50, .length = 270};

inline int topOf(float timeValue) { return kTimeAxis.placeOf(1.0 - timeValue); }
inline int leftOf(float panValue) { return kPanAxis.placeOf(panValue); }

inline float timeValueAt(int top) {
    return static_cast<float>(1 - kTimeAxis.percentAt(top) / 100.0);
}
inline float panValueAt(int left) { return static_cast<float>(kPanAxis.percentAt(left) / 100.0); }

/// Hundredths of a beat.
inline std::string delayTextAt(int top) { return std::to_string(kTimeAxis.percentAt(top)); }

/// From "50L" through "C" to "50R".
inline std::string panTextAt(int left) {
    const int offCentre = kPanAxis.percentAt(left) - 50;
    if (offCentre == 0)
        return "C";
    return std::to_string(std::abs(offCentre)) + (offCentre < 0 ? 'L' : 'R');
}

/// A row on which a ball settles, and the lowest place from which it does.
struct SnapRow {
    int top;
    int reach;
};

/// A quarter, a half, three quarters and a whole beat.
constexpr std::array<SnapRow, 4> kSnapRows{{{122, 160}, {195, 230}, {267, 300}, {340, 340}}};

/// Where a ball settles. One that is off the field stays where it is.
inline int snappedTop(int top) {
    for (const SnapRow& row : kSnapRows)
        if (top >= kTimeAxis.origin && top <= row.reach)
            return row.top;
    return top;
}

} // namespace marrowtide::field
