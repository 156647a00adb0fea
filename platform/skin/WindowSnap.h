#pragma once
// Where a window being dragged comes to rest: an edge within `buffer` pixels of the same
// edge of the screen's available area is pulled onto it.

#include <QPoint>
#include <QRect>

namespace WindowSnap {

QPoint snapped(const QRect &window, const QRect &screen, int buffer);

} // namespace WindowSnap
