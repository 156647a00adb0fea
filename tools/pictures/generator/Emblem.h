// The program's emblem: a round seal with a public building, framed by a laurel.
#pragma once

#include <QRectF>

class QPainter;

namespace Emblem {
// Round seal filling the largest circle inside box.
void seal(QPainter &p, const QRectF &box);
// Shield-shaped variant for tall places.
void shield(QPainter &p, const QRectF &box);
} // namespace Emblem
