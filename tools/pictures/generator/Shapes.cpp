/*
 * Shared drawing helpers, each of which paints onto the given painter in its current coordinates
 * or returns a QPainterPath for the caller to fill or stroke. The figures mostly build on fill and
 * fillOutlined. Every helper here that changes the painter's pen, brush, clip or transform does so
 * between save() and restore(), which hands the caller's state back unchanged. Sizes are taken as
 * fractions of the box, radius or thickness passed in, so one figure serves a 16-unit tab icon as
 * well as a large background. The three badges share a private disc painter, and the plus and
 * minus badges also share a bar helper.
 */
#include "tools/pictures/generator/Shapes.h"

#include "tools/pictures/generator/Palette.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace Shapes {

// Round caps and joins give short strokes rounded ends, and keep sharp corners from growing mitred
// spikes.
QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// fillPath uses only the given colour, so the painter's current pen and brush play no part.
void fill(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.fillPath(path, colour);
}

void fillOutlined(QPainter &p, const QPainterPath &path, const QColor &fillColour, const QColor &outline,
                  qreal width)
{
    // The stroke is centred on the path's edge, so half of width lies outside the path.
    p.save();
    p.setBrush(fillColour);
    p.setPen(roundPen(outline, width));
    p.drawPath(path);
    p.restore();
}

void person(QPainter &p, const QRectF &box, const QColor &colour)
{
    const qreal w = box.width();
    // The head depends only on the width. For a box 16 wide and 22 high, headR is 3.84 and bodyTop
    // lies 8.64 below the top, leaving 13.36 for the shoulders.
    const qreal headR = w * 0.24;
    QPainterPath head;
    head.addEllipse(QPointF(box.center().x(), box.top() + headR), headR, headR);
    // Shoulders: a rounded block cut flat at the bottom of the box.
    const qreal bodyTop = box.top() + headR * 2 + w * 0.06;
    QPainterPath body;
    // The block is twice the remaining height, so its lower rounded corners fall below the box and
    // are cut off by clip. Only the upper corners, with radius 0.42w, shape the shoulders.
    body.addRoundedRect(QRectF(box.left(), bodyTop, w, (box.bottom() - bodyTop) * 2), w * 0.42, w * 0.42);
    QPainterPath clip;
    clip.addRect(QRectF(box.left(), bodyTop, w, box.bottom() - bodyTop));
    fill(p, head, colour);
    fill(p, body.intersected(clip), colour);
}

void document(QPainter &p, const QRectF &box, qreal lineWidth)
{
    const qreal fold = box.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(box.topLeft());
    sheet.lineTo(box.right() - fold, box.top());
    sheet.lineTo(box.right(), box.top() + fold);
    sheet.lineTo(box.bottomRight());
    sheet.lineTo(box.bottomLeft());
    sheet.closeSubpath();
    fillOutlined(p, sheet, Palette::paper, Palette::navy, lineWidth);
    QPainterPath corner;
    corner.moveTo(box.right() - fold, box.top());
    corner.lineTo(box.right() - fold, box.top() + fold);
    corner.lineTo(box.right(), box.top() + fold);
    // The corner path is left open, so its stroke draws only the two fold edges. The diagonal was
    // already outlined as part of the sheet.
    fillOutlined(p, corner, Palette::mist, Palette::navy, lineWidth);
    p.save();
    p.setPen(roundPen(Palette::steel, lineWidth));
    const qreal margin = box.width() * 0.2;
    const qreal gap = box.height() * 0.16;
    // For a box 20×24, fold is 6 and gap is 3.84. Lines fall at about 9.07, 12.91, 16.75 and
    // 20.59, and 24.43 fails y < 21.7, which gives four lines.
    for (qreal y = box.top() + fold + gap * 0.8; y < box.bottom() - gap * 0.6; y += gap)
        p.drawLine(QPointF(box.left() + margin, y), QPointF(box.right() - margin, y));
    p.restore();
}

void pencil(QPainter &p, const QPointF &tip, qreal length, qreal thickness)
{
    p.save();
    p.translate(tip);
    // After the translate and a −45° turn in Qt's downward-y space, +x runs from the tip toward
    // the upper right. Every piece below is laid out along that axis.
    p.rotate(-45);
    const qreal half = thickness / 2;
    const qreal cone = thickness * 1.1;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -half);
    wood.lineTo(cone, half);
    wood.closeSubpath();
    fill(p, wood, Palette::goldLight);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(cone * 0.38, -half * 0.38);
    lead.lineTo(cone * 0.38, half * 0.38);
    lead.closeSubpath();
    fill(p, lead, Palette::navyDark);
    // For length 20 and thickness 4, the cone runs 0 to 4.4, the body 4.4 to 16.4, the ferrule
    // 16.4 to 17.8 and the eraser 17.8 to 20. The ferrule's end at length − 0.55t is where the
    // eraser starts.
    p.fillRect(QRectF(cone, -half, length - cone - thickness * 0.9, thickness), Palette::gold);
    p.fillRect(QRectF(cone, -half, length - cone - thickness * 0.9, thickness * 0.33), Palette::goldLight);
    p.fillRect(QRectF(length - thickness * 0.9, -half, thickness * 0.35, thickness), Palette::steelLight);
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(length - thickness * 0.55, -half, thickness * 0.55, thickness),
                          thickness * 0.2, thickness * 0.2);
    fill(p, eraser, Palette::red);
    p.restore();
}

namespace {
void badge(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // The white outline is 0.18·radius wide and centred on the edge, so the badge reaches
    // 0.09·radius past radius.
    fillOutlined(p, disc, colour, Palette::white, radius * 0.18);
}
} // namespace

namespace {
// A white bar across a badge, level or upright.
void badgeBar(QPainter &p, const QPointF &centre, qreal radius, bool upright)
{
    // The bar is 0.36·radius thick and 1.1·radius long. FlatCap stops it exactly at ±0.55·radius
    // from the centre.
    p.save();
    p.setPen(QPen(Palette::white, radius * 0.36, Qt::SolidLine, Qt::FlatCap));
    const qreal arm = radius * 0.55;
    const QPointF half = upright ? QPointF(0, arm) : QPointF(arm, 0);
    p.drawLine(centre - half, centre + half);
    p.restore();
}
} // namespace

void plusBadge(QPainter &p, const QPointF &centre, qreal radius)
{
    badge(p, centre, radius, Palette::green);
    badgeBar(p, centre, radius, false);
    badgeBar(p, centre, radius, true);
}

void minusBadge(QPainter &p, const QPointF &centre, qreal radius)
{
    badge(p, centre, radius, Palette::red);
    badgeBar(p, centre, radius, false);
}

void crossBadge(QPainter &p, const QPointF &centre, qreal radius)
{
    badge(p, centre, radius, Palette::red);
    p.save();
    p.setPen(QPen(Palette::white, radius * 0.32, Qt::SolidLine, Qt::RoundCap));
    const qreal arm = radius * 0.4;
    // The diagonals reach ±0.4·radius on both axes. Their round caps add a further 0.16·radius at
    // each end.
    p.drawLine(centre - QPointF(arm, arm), centre + QPointF(arm, arm));
    p.drawLine(centre - QPointF(arm, -arm), centre + QPointF(arm, -arm));
    p.restore();
}

void coin(QPainter &p, const QRectF &box)
{
    // For a box 15×7.5, rim is 2.1. The face ellipse fills the top 5.4 units, and the bottom
    // ellipse is the same size but lowered by rim. The side band from 2.7 to 4.8 joins the two,
    // and the face painted after it covers its top.
    const qreal rim = box.height() * 0.28;
    QPainterPath side;
    side.addRect(QRectF(box.left(), box.center().y() - rim / 2, box.width(), rim));
    QPainterPath bottom;
    bottom.addEllipse(QRectF(box.left(), box.top() + rim, box.width(), box.height() - rim));
    fill(p, side.united(bottom), Palette::goldDark);
    QPainterPath top;
    top.addEllipse(QRectF(box.left(), box.top(), box.width(), box.height() - rim));
    fill(p, top, Palette::gold);
    QPainterPath inner;
    const QRectF face(box.left(), box.top(), box.width(), box.height() - rim);
    // Insetting 20% on each side leaves a highlight 60% of the face's size, centred on it.
    inner.addEllipse(face.adjusted(face.width() * 0.2, face.height() * 0.2, -face.width() * 0.2,
                                   -face.height() * 0.2));
    fill(p, inner, Palette::goldLight);
}

void facade(QPainter &p, const QRectF &box, const QColor &colour, const QColor &columns)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath roof;
    roof.moveTo(box.left(), box.top() + h * 0.3);
    roof.lineTo(box.center().x(), box.top());
    roof.lineTo(box.right(), box.top() + h * 0.3);
    roof.closeSubpath();
    // In fractions of the height, the pediment spans 0 to 0.3, the entablature 0.3 to 0.39, the
    // columns 0.44 to 0.8, and the two steps 0.83 to 0.9 and 0.92 to 1.
    roof.addRect(QRectF(box.left() + w * 0.03, box.top() + h * 0.3, w * 0.94, h * 0.09));
    fill(p, roof, colour);
    const int count = 4;
    const qreal colW = w * 0.11;
    const qreal span = w * 0.8;
    const qreal colTop = box.top() + h * 0.44;
    const qreal colBottom = box.top() + h * 0.8;
    for (int i = 0; i < count; ++i) {
        // Column centres are spread evenly from 0.1w to 0.9w. For w 28 that gives about 2.8,
        // 10.27, 17.73 and 25.2 from the left edge, each column 3.08 wide.
        const qreal x = box.left() + w * 0.1 + span * i / (count - 1) - colW / 2 + colW * 0.0;
        p.fillRect(QRectF(x, colTop, colW, colBottom - colTop), columns);
    }
    p.fillRect(QRectF(box.left() + w * 0.04, box.top() + h * 0.83, w * 0.92, h * 0.07), colour);
    p.fillRect(QRectF(box.left(), box.top() + h * 0.92, w, h * 0.08), colour);
}

QPainterPath star8(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    // The second square is turned 45°. WindingFill keeps the area where the squares overlap inside
    // when the star is filled, while a stroke shows both squares crossing.
    path.setFillRule(Qt::WindingFill);
    for (int square = 0; square < 2; ++square) {
        QPolygonF poly;
        for (int k = 0; k < 4; ++k) {
            const qreal angle = qDegreesToRadians(45.0 * square + 90.0 * k);
            poly << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
        poly << poly.first();
        path.addPolygon(poly);
    }
    return path;
}

void starPattern(QPainter &p, const QRectF &rect, qreal step, const QColor &colour)
{
    p.save();
    p.setClipRect(rect);
    p.setPen(QPen(colour, 1.0));
    p.setBrush(Qt::NoBrush);
    // The lattice is anchored at the origin, so neighbouring areas drawn apart line up.
    int row = static_cast<int>(std::floor(rect.top() / step));
    // Rows run one step past the bottom, and columns one step past the right edge. Stars that
    // straddle an edge are still drawn, and the clip trims them.
    for (qreal y = row * step; y < rect.bottom() + step; y += step, ++row) {
        // Odd rows start half a step to the left. The row index comes from the absolute y, so this
        // offset also matches across separately drawn areas.
        const qreal shift = (row % 2) ? step / 2 : 0;
        for (qreal x = std::floor(rect.left() / step) * step - shift; x < rect.right() + step; x += step)
            p.drawPath(star8(QPointF(x, y), step * 0.34));
    }
    p.restore();
}

QPainterPath gear(const QPointF &centre, qreal outer, qreal inner, int teeth)
{
    QPolygonF poly;
    // Points are evenly spaced. In each group of four, indices 1 and 2 sit on the outer radius and
    // 0 and 3 on the inner one, so a tooth's flat top spans one step. With 8 teeth there are 32
    // points 11.25° apart, and each tooth with its gap takes 45°, starting along +x.
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const qreal angle = 2 * M_PI * i / steps;
        const bool high = (i % 4) == 1 || (i % 4) == 2;
        const qreal r = high ? outer : inner;
        poly << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    poly << poly.first();
    QPainterPath path;
    path.addPolygon(poly);
    return path;
}

} // namespace Shapes
