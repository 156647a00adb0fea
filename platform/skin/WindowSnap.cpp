#include "skin/WindowSnap.h"

#include <cstdlib>

namespace WindowSnap {

namespace {

// Start coordinate of a span of `length` near the span [low, high) of the screen.
int snapAxis(int start, int length, int low, int high, int buffer)
{
    if (std::abs(start - low) <= buffer)
        return low;
    if (std::abs(start + length - high) <= buffer)
        return high - length;
    return start;
}

} // namespace

QPoint snapped(const QRect &window, const QRect &screen, int buffer)
{
    return {snapAxis(window.x(), window.width(), screen.x(), screen.x() + screen.width(), buffer),
            snapAxis(window.y(), window.height(), screen.y(), screen.y() + screen.height(), buffer)};
}

} // namespace WindowSnap
