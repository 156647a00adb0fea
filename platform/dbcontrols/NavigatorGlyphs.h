#pragma once
// The navigator's pictures, drawn as shapes so they stay crisp at any button size:
// arrows to the ends and one step, plus, minus, a triangle for edit, a tick, a cross and
// a circular arrow.

#include "dbcontrols/TDBNavigator.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace NavigatorGlyphs {

// Draws the picture of `button` centred in `bounds`. Mirrored (right-to-left reading),
// the arrows point the other way, so "next" still points along the reading.
void paint(QPainter &painter, TNavigateBtn button, const QRectF &bounds, const QColor &ink, bool mirrored);

} // namespace NavigatorGlyphs
