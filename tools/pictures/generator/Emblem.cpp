/*
 * Draws the emblem in two forms, built from the Shapes helpers and the Palette colours. seal sizes
 * everything from the smaller side of its box, so it stays round in any box; below 40 pixels it
 * drops the laurel and star and widens the building instead. shield traces a shield outline
 * through the box, fills it gold, then fills a shrunken copy navy so that a gold rim remains.
 */
#include "tools/pictures/generator/Emblem.h"

#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QPainter>
#include <QtMath>

namespace Emblem {

namespace {
// Leaves along an arc on both sides of the lower half of the ring.
void laurel(QPainter &p, const QPointF &centre, qreal radius, qreal leaf)
{
    // There are six leaves per side, with side -1 mirroring side +1. For i = 0 to 5 the angle is
    // 90 ± 28, 45, 62, 79, 96 or 113 degrees. Because y points down, 90 degrees is straight below
    // the centre, so the leaves run from beside the bottom up both sides.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            const qreal deg = 90.0 + side * (28.0 + i * 17.0);
            const qreal rad = qDegreesToRadians(deg);
            const QPointF at = centre + QPointF(radius * qCos(rad), radius * qSin(rad));
            p.save();
            p.translate(at);
            // The extra ±55 plus 180 degrees tilts each leaf away from the radius, with the sign
            // flipped per side so the two branches mirror each other.
            p.rotate(deg + (side > 0 ? 90.0 - 35.0 : -90.0 + 35.0) + 180.0);
            QPainterPath shape;
            shape.addEllipse(QPointF(0, 0), leaf, leaf * 0.42);
            Shapes::fill(p, shape, Palette::gold);
            p.restore();
        }
    }
}
} // namespace

void seal(QPainter &p, const QRectF &box)
{
    const qreal d = qMin(box.width(), box.height());
    const QPointF c = box.center();
    const qreal r = d / 2;
    QPainterPath ring;
    ring.addEllipse(c, r * 0.98, r * 0.98);
    // The outline scales with the seal but never gets thinner than one pixel.
    Shapes::fillOutlined(p, ring, Palette::gold, Palette::goldDark, qMax(1.0, d * 0.015));
    QPainterPath disc;
    disc.addEllipse(c, r * 0.86, r * 0.86);
    Shapes::fill(p, disc, Palette::navy);
    QPainterPath innerLine;
    innerLine.addEllipse(c, r * 0.79, r * 0.79);
    p.save();
    p.setPen(QPen(Palette::faded(Palette::goldLight, 0.8), qMax(0.8, d * 0.01)));
    p.drawPath(innerLine);
    p.restore();
    // bottomEmblem's 41-pixel picture is inset to 40, so d is exactly 40 there and the laurel and
    // star are still drawn.
    if (d >= 40)
        laurel(p, c, r * 0.66, r * 0.11);
    // Without the laurel the building can take more of the disc. At d = 40, r = 20 and fw = 14.8,
    // and the building box's top sits fw/2 above the centre.
    const qreal fw = r * (d >= 40 ? 0.74 : 0.95);
    Shapes::facade(p, QRectF(c.x() - fw / 2, c.y() - fw * 0.5, fw, fw * 0.78), Palette::white,
                   Palette::white);
    if (d >= 40)
        Shapes::fill(p, Shapes::star8(QPointF(c.x(), c.y() - r * 0.58), r * 0.1), Palette::goldLight);
}

void shield(QPainter &p, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath outline;
    outline.moveTo(box.left() + w * 0.5, box.top());
    outline.cubicTo(box.left() + w * 0.72, box.top() + h * 0.07, box.right(), box.top() + h * 0.07,
                    box.right(), box.top() + h * 0.07);
    outline.lineTo(box.right(), box.top() + h * 0.45);
    outline.cubicTo(box.right(), box.top() + h * 0.74, box.left() + w * 0.72, box.top() + h * 0.9,
                    box.left() + w * 0.5, box.bottom());
    outline.cubicTo(box.left() + w * 0.28, box.top() + h * 0.9, box.left(), box.top() + h * 0.74,
                    box.left(), box.top() + h * 0.45);
    outline.lineTo(box.left(), box.top() + h * 0.07);
    outline.cubicTo(box.left(), box.top() + h * 0.07, box.left() + w * 0.28, box.top() + h * 0.07,
                    box.left() + w * 0.5, box.top());
    Shapes::fill(p, outline, Palette::gold);
    QTransform shrink;
    const QPointF c = box.center();
    shrink.translate(c.x(), c.y());
    // Scales about the box centre rather than the origin, so the navy copy stays centred and
    // leaves a gold band all round.
    shrink.scale(0.86, 0.88);
    shrink.translate(-c.x(), -c.y());
    Shapes::fill(p, shrink.map(outline), Palette::navy);
    const qreal fw = w * 0.6;
    Shapes::facade(p, QRectF(c.x() - fw / 2, box.top() + h * 0.3, fw, fw * 0.8), Palette::white,
                   Palette::white);
    Shapes::fill(p, Shapes::star8(QPointF(c.x(), box.top() + h * 0.2), w * 0.07), Palette::goldLight);
}

} // namespace Emblem
