// Small drawing pieces shared by the icons and backgrounds, so that a person, a
// document or a badge looks the same wherever it appears.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace Shapes {
QPen roundPen(const QColor &colour, qreal width);
void fill(QPainter &p, const QPainterPath &path, const QColor &colour);
void fillOutlined(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &outline,
                  qreal width);

// Head and shoulders within box, flat at the bottom.
void person(QPainter &p, const QRectF &box, const QColor &colour);
// A sheet with a folded corner and lines of writing.
void document(QPainter &p, const QRectF &box, qreal lineWidth);
// A pencil lying from tip towards the upper right at 45 degrees.
void pencil(QPainter &p, const QPointF &tip, qreal length, qreal thickness);
// Round badges in a corner of an icon: plus, minus, cross.
void plusBadge(QPainter &p, const QPointF &centre, qreal radius);
void minusBadge(QPainter &p, const QPointF &centre, qreal radius);
void crossBadge(QPainter &p, const QPointF &centre, qreal radius);
// A coin seen slightly from above.
void coin(QPainter &p, const QRectF &box);
// Classical facade: pediment, columns, steps.
void facade(QPainter &p, const QRectF &box, const QColor &colour, const QColor &columns);
// An eight-pointed star (two squares at 45 degrees), outline only or filled.
QPainterPath star8(const QPointF &centre, qreal radius);
// A repeating grid of eight-pointed stars over rect, used very faintly behind content.
void starPattern(QPainter &p, const QRectF &rect, qreal step, const QColor &colour);
// A gear with the given number of teeth.
QPainterPath gear(const QPointF &centre, qreal outer, qreal inner, int teeth);
} // namespace Shapes
