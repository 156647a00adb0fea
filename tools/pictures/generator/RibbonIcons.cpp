// The ribbon's 32-unit icons: one picture per command of the main page.
#include "tools/pictures/generator/Icons.h"

#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QPainter>

using Shapes::fill;
using Shapes::fillOutlined;

namespace Ribbon {

// Painter's order builds the house: the outlined wall goes first, then the chimney, then the roof
// band over both. The roof band runs from the eaves at (1.5,16.5) up to the ridge at (16,3), and
// back along an inner edge through (16,8). It covers the wall's top between y 15 and 19, and it
// covers the chimney's lower end.
void home(QPainter &p)
{
    QPainterPath body;
    body.addRect(QRectF(7, 15, 18, 13.5));
    fillOutlined(p, body, Palette::paper, Palette::navy, 1.6);
    p.fillRect(QRectF(21, 5, 3.5, 7), Palette::navy);
    QPainterPath roof;
    roof.moveTo(1.5, 16.5);
    roof.lineTo(16, 3);
    roof.lineTo(30.5, 16.5);
    roof.lineTo(28, 19);
    roof.lineTo(16, 8);
    roof.lineTo(4, 19);
    roof.closeSubpath();
    fill(p, roof, Palette::navy);
    QPainterPath door;
    door.addRoundedRect(QRectF(13.5, 19.5, 5, 9), 1.2, 1.2);
    fill(p, door, Palette::gold);
    p.fillRect(QRectF(9.5, 18.5, 3, 3), Palette::steel);
    p.fillRect(QRectF(20.5, 18.5, 3, 3), Palette::steel);
}

void workers(QPainter &p)
{
    // The steel figure behind is drawn first. The paper figure is 1.5 units larger than the navy
    // one on the left, right and top, and it is painted next, so the navy figure leaves that rim
    // showing.
    Shapes::person(p, QRectF(15, 3, 15, 21), Palette::steel);
    // A light gap keeps the front figure readable over the one behind.
    Shapes::person(p, QRectF(2.5, 7.5, 19, 23.5), Palette::paper);
    Shapes::person(p, QRectF(4, 9, 16, 22), Palette::navy);
}

// The note's inner frame is stroked inside save/restore, so the pen set here does not leak into
// the later fills.
void expenses(QPainter &p)
{
    QPainterPath note;
    note.addRoundedRect(QRectF(2, 5, 24, 14), 1.5, 1.5);
    fillOutlined(p, note, Palette::green, Palette::greenDark, 1.2);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(4.5, 7.5, 19, 9), 1, 1);
    p.save();
    p.setPen(QPen(Palette::greenLight, 0.9));
    p.drawPath(inner);
    p.restore();
    QPainterPath oval;
    oval.addEllipse(QPointF(14, 12), 3.2, 3.2);
    fill(p, oval, Palette::greenLight);
    // Coins are drawn bottom first, at y 23, 19.5 and 16, so each higher coin covers the top face
    // of the one below and they read as a stack.
    Shapes::coin(p, QRectF(15, 23, 15, 7.5));
    Shapes::coin(p, QRectF(15, 19.5, 15, 7.5));
    Shapes::coin(p, QRectF(15, 16, 15, 7.5));
}

void emptyData(QPainter &p)
{
    // The straight part is the body inset 2.5 at top and bottom, so y runs 8.5 to 23.5. The two
    // ellipses are 5 high, so their centres fall on those same edges, at 8.5 and 23.5.
    const QRectF body(4, 6, 20, 20);
    QPainterPath can;
    can.addRect(body.adjusted(0, 2.5, 0, -2.5));
    can.addEllipse(QRectF(body.left(), body.bottom() - 5, body.width(), 5));
    can.setFillRule(Qt::WindingFill);
    // With WindingFill, simplified() merges the rectangle and the bottom ellipse into one outline
    // with a rounded base.
    fill(p, can.simplified(), Palette::steel);
    p.save();
    p.setPen(Shapes::roundPen(Palette::paper, 1.2));
    p.setBrush(Qt::NoBrush);
    for (qreal y : {12.0, 18.0})
        p.drawArc(QRectF(body.left(), y - 2.5, body.width(), 5), 180 * 16, 180 * 16);
    p.restore();
    QPainterPath top;
    top.addEllipse(QRectF(body.left(), body.top(), body.width(), 5));
    fillOutlined(p, top, Palette::steelLight, Palette::steel, 1);
    Shapes::crossBadge(p, QPointF(23.5, 23.5), 7);
}

void classification(QPainter &p)
{
    // The connectors are drawn before the boxes, so the top box hides the stem's start at y 10 and
    // the lower boxes cover the drops ending at y 20.5.
    p.save();
    p.setPen(Shapes::roundPen(Palette::navy, 1.8));
    p.drawLine(QPointF(16, 10), QPointF(16, 15.5));
    p.drawLine(QPointF(6.5, 15.5), QPointF(25.5, 15.5));
    for (qreal x : {6.5, 16.0, 25.5})
        p.drawLine(QPointF(x, 15.5), QPointF(x, 20.5));
    p.restore();
    QPainterPath top;
    top.addRoundedRect(QRectF(10, 2.5, 12, 8), 1.5, 1.5);
    fill(p, top, Palette::navy);
    const QColor lower[] = {Palette::steel, Palette::gold, Palette::steel};
    int i = 0;
    // The lower boxes are 10 wide at x 1.5, 11 and 20.5, so their centres are 6.5, 16 and 25.5,
    // where the drops land. The middle box takes gold from the lower array.
    for (qreal x : {1.5, 11.0, 20.5}) {
        QPainterPath box;
        box.addRoundedRect(QRectF(x, 20.5, 10, 8), 1.5, 1.5);
        fill(p, box, lower[i++]);
    }
}

void accounting(QPainter &p)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(6, 2, 20, 28), 2.5, 2.5);
    fill(p, body, Palette::navy);
    QPainterPath display;
    display.addRoundedRect(QRectF(9, 5, 14, 6), 1, 1);
    fill(p, display, Palette::greenLight);
    p.fillRect(QRectF(15, 7.2, 6, 1.6), Palette::greenDark);
    // Keys are 4×3 units on a 5 by 4 pitch, starting at (9,13.5). The last key, row 3 and column
    // 2, sits at (19,25.5), ends at y 28.5 inside the body and is the gold one.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool equals = row == 3 && col == 2;
            QPainterPath key;
            key.addRoundedRect(QRectF(9 + col * 5, 13.5 + row * 4, 4, 3), 0.6, 0.6);
            fill(p, key, equals ? Palette::gold : Palette::paper);
        }
    }
}

void establishment(QPainter &p)
{
    Shapes::facade(p, QRectF(2, 3, 28, 27), Palette::navy, Palette::steel);
    // The facade's pediment spans y 3 to about 11.1 on the centre line x 16, so a star at (16,8.2)
    // with radius 2.1 sits inside it.
    Shapes::fill(p, Shapes::star8(QPointF(16, 8.2), 2.1), Palette::gold);
}

void users(QPainter &p)
{
    Shapes::person(p, QRectF(2, 3, 18, 25), Palette::navy);
    // Key: a ring and a bit, outlined in white so it reads over the figure.
    p.save();
    // The key is built at the origin, and the translate and rotate place its ring at (20.5,21),
    // tilted 30° upward.
    p.translate(20.5, 21);
    p.rotate(-30);
    QPainterPath key;
    key.addEllipse(QPointF(0, 0), 5, 5);
    key.addRect(QRectF(3.5, -1.5, 9.5, 3));
    key.addRect(QRectF(9.5, 1, 2, 3.2));
    key.addRect(QRectF(6.5, 1, 2, 2.4));
    key.setFillRule(Qt::WindingFill);
    const QPainterPath solid = key.simplified();
    // The paper outline is 1.6 wide, centred on the edge. Filling gold again covers its inner
    // half, which leaves a 0.8-unit light rim only outside the key.
    fillOutlined(p, solid, Palette::gold, Palette::paper, 1.6);
    fill(p, solid, Palette::gold);
    QPainterPath hole;
    hole.addEllipse(QPointF(-1.2, 0), 1.8, 1.8);
    fill(p, hole, Palette::goldDark);
    p.restore();
}

void about(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(16, 16), 14, 14);
    fill(p, disc, Palette::navy);
    QPainterPath ring;
    ring.addEllipse(QPointF(16, 16), 11.8, 11.8);
    p.save();
    p.setPen(QPen(Palette::steel, 1));
    p.drawPath(ring);
    p.restore();
    QPainterPath dot;
    // The gold dot above a paper stem on the navy disc form an "i".
    dot.addEllipse(QPointF(16, 9.8), 2.3, 2.3);
    fill(p, dot, Palette::gold);
    QPainterPath stem;
    stem.addRoundedRect(QRectF(14, 14, 4, 10.5), 1, 1);
    fill(p, stem, Palette::paper);
}

} // namespace Ribbon
