/*
 * Draws each navigator button's picture as filled polygons, pixel-snapped bars and round-capped
 * strokes inside a square box centred on the button. Frame maps unit-square points into that box
 * and flips x when mirrored, so the arrows follow the reading direction, while edit, post, cancel
 * and refresh are drawn in an unmirrored frame.
 */
#include "dbcontrols/NavigatorGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>

namespace NavigatorGlyphs {
namespace {

// Shapes are given in a unit square, x from the reading start.
struct Frame
{
    QRectF box;
    bool mirrored;

    QPointF at(qreal x, qreal y) const
    {
        // Example: a box at left 10 and width 20, mirrored, maps x 0.25 to 10 + 0.75 × 20 = 25.
        return {box.left() + (mirrored ? 1 - x : x) * box.width(), box.top() + y * box.height()};
    }
    // Normalizing keeps the width positive when mirroring swaps the left and right corners.
    QRectF rect(qreal x1, qreal y1, qreal x2, qreal y2) const { return QRectF(at(x1, y1), at(x2, y2)).normalized(); }
};

void fillPolygon(QPainter &painter, const Frame &f, std::initializer_list<QPointF> unitPoints, const QColor &ink)
{
    QPolygonF polygon;
    for (const QPointF &p : unitPoints)
        polygon << f.at(p.x(), p.y());
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    painter.fillPath(path, ink);
}

// A bar along whole pixels, so thin strokes keep sharp edges.
void fillBar(QPainter &painter, const QRectF &bar, const QColor &ink)
{
    // Each edge is rounded and the size kept at least one pixel, so a very thin bar still shows.
    const QRectF snapped(std::round(bar.left()), std::round(bar.top()), std::max(1.0, std::round(bar.width())),
                         std::max(1.0, std::round(bar.height())));
    painter.fillRect(snapped, ink);
}

void stroke(QPainter &painter, const Frame &f, std::initializer_list<QPointF> unitPoints, const QColor &ink)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &p : unitPoints) {
        if (first)
            path.moveTo(f.at(p.x(), p.y()));
        else
            path.lineTo(f.at(p.x(), p.y()));
        first = false;
    }
    // The pen is a sixth of the box width, but never under 1.5 pixels.
    painter.strokePath(path, QPen(ink, std::max(1.5, f.box.width() / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void circularArrow(QPainter &painter, const Frame &f, const QColor &ink)
{
    const QRectF ring = f.rect(0.18, 0.18, 0.82, 0.82);
    QPainterPath arc;
    arc.arcMoveTo(ring, 90);
    // Starting at 90 degrees (the top) and sweeping 270 counter-clockwise ends at 0 degrees, the
    // ring's rightmost point, where the head is placed.
    arc.arcTo(ring, 90, 270);
    painter.strokePath(arc, QPen(ink, std::max(1.5, f.box.width() / 7), Qt::SolidLine, Qt::FlatCap));
    // The arc runs from the top round to the right; the head carries it on upwards.
    const qreal r = ring.width() / 2;
    const QPointF end = ring.center() + QPointF(r, 0);
    const qreal s = f.box.width() * 0.22;
    QPainterPath head;
    head.moveTo(end + QPointF(0, -s * 1.1));
    head.lineTo(end + QPointF(-s, s * 0.3));
    head.lineTo(end + QPointF(s, s * 0.3));
    head.closeSubpath();
    painter.fillPath(head, ink);
}

} // namespace

void paint(QPainter &painter, TNavigateBtn button, const QRectF &bounds, const QColor &ink, bool mirrored)
{
    // The picture takes half the button's shorter side, and at least 6 pixels; for example, a 40
    // by 24 button gives a 12-pixel box.
    const qreal side = std::max(6.0, std::round(std::min(bounds.width(), bounds.height()) * 0.5));
    const QPointF centre = bounds.center();
    // The corner is rounded to whole pixels, so the snapped bars line up with the shapes.
    const QRectF box(std::round(centre.x() - side / 2), std::round(centre.y() - side / 2), side, side);
    const Frame f{box, mirrored};
    const Frame plain{box, false};
    // A bar is a fifth of the side, and at least 2 pixels; bar / side turns it into a unit-square
    // width.
    const qreal bar = std::max(2.0, std::round(side / 5));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (button) {
    case nbFirst:
        // The bar stands at the reading start and the triangle points back to it; mirrored, both
        // flip together.
        fillBar(painter, f.rect(0.1, 0.12, 0.1 + bar / side, 0.88), ink);
        fillPolygon(painter, f, {{0.9, 0.12}, {0.9, 0.88}, {0.3, 0.5}}, ink);
        break;
    case nbPrior: fillPolygon(painter, f, {{0.75, 0.12}, {0.75, 0.88}, {0.2, 0.5}}, ink); break;
    case nbNext: fillPolygon(painter, f, {{0.25, 0.12}, {0.25, 0.88}, {0.8, 0.5}}, ink); break;
    case nbLast:
        fillPolygon(painter, f, {{0.1, 0.12}, {0.1, 0.88}, {0.7, 0.5}}, ink);
        fillBar(painter, f.rect(0.9 - bar / side, 0.12, 0.9, 0.88), ink);
        break;
    case nbInsert:
        // Plus and minus use the box directly, since they are symmetric and need no mirroring.
        fillBar(painter, QRectF(box.left() + side * 0.1, centre.y() - bar / 2, side * 0.8, bar), ink);
        fillBar(painter, QRectF(centre.x() - bar / 2, box.top() + side * 0.1, bar, side * 0.8), ink);
        break;
    case nbDelete:
        fillBar(painter, QRectF(box.left() + side * 0.1, centre.y() - bar / 2, side * 0.8, bar), ink);
        break;
    case nbEdit: fillPolygon(painter, plain, {{0.1, 0.78}, {0.9, 0.78}, {0.5, 0.22}}, ink); break;
    case nbPost: stroke(painter, plain, {{0.12, 0.52}, {0.4, 0.8}, {0.88, 0.22}}, ink); break;
    case nbCancel:
        stroke(painter, plain, {{0.18, 0.18}, {0.82, 0.82}}, ink);
        stroke(painter, plain, {{0.82, 0.18}, {0.18, 0.82}}, ink);
        break;
    case nbRefresh: circularArrow(painter, plain, ink); break;
    }
    painter.restore();
}

} // namespace NavigatorGlyphs
