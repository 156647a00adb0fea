// The 16-unit icons of the tabs, drawn on whole and half pixels so they stay crisp.
#include "tools/pictures/generator/Icons.h"

#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QPainter>
#include <QTransform>

using Shapes::fill;

namespace Tabs {

void corps(QPainter &p)
{
    p.save();
    p.setPen(Shapes::roundPen(Palette::navy, 1.4));
    p.setBrush(Qt::NoBrush);
    // The handle is stroked before the bag is filled, so the bag, starting at y 4.5, hides the
    // handle's lower part.
    p.drawRoundedRect(QRectF(5.5, 2, 5, 3.5), 1, 1);
    p.restore();
    QPainterPath bag;
    bag.addRoundedRect(QRectF(1, 4.5, 14, 10), 1.6, 1.6);
    fill(p, bag, Palette::navy);
    p.fillRect(QRectF(1, 8.5, 14, 1), Palette::navyDark);
    // The clasp spans y 7.5 to 10.5, so it straddles the dark strap at 8.5 to 9.5.
    p.fillRect(QRectF(6.5, 7.5, 3, 3), Palette::gold);
}

void branch(QPainter &p)
{
    p.save();
    p.setPen(Shapes::roundPen(Palette::navy, 1.4));
    // The connectors come first. The root circle reaches down to y 6.3 and covers the stem's start
    // at y 5, and the leaf circles cover the drops' ends at y 11.
    p.drawLine(QPointF(8, 5), QPointF(8, 8));
    p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
    p.drawLine(QPointF(3.5, 8), QPointF(3.5, 11));
    p.drawLine(QPointF(12.5, 8), QPointF(12.5, 11));
    p.restore();
    QPainterPath root;
    root.addEllipse(QPointF(8, 3.5), 2.8, 2.8);
    fill(p, root, Palette::navy);
    QPainterPath leaves;
    leaves.addEllipse(QPointF(3.5, 12.5), 2.8, 2.8);
    leaves.addEllipse(QPointF(12.5, 12.5), 2.8, 2.8);
    fill(p, leaves, Palette::gold);
}

void mainMenu(QPainter &p)
{
    const QColor colours[] = {Palette::navy, Palette::steel, Palette::steel, Palette::gold};
    int i = 0;
    // The outer loop is y and the inner is x, so colours go row by row. The top row is navy then
    // steel, the bottom row steel then gold. Tiles of 6.5 with a 1-unit gap fill 1 to 15.
    for (qreal y : {1.0, 8.5}) {
        for (qreal x : {1.0, 8.5}) {
            QPainterPath tile;
            tile.addRoundedRect(QRectF(x, y, 6.5, 6.5), 1.3, 1.3);
            fill(p, tile, colours[i++]);
        }
    }
}

void appearance(QPainter &p)
{
    QPainterPath board;
    board.addEllipse(QRectF(0.8, 1.5, 14.4, 13));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(10.6, 10.6), 1.9, 1.9);
    QPainterPath notch;
    notch.addEllipse(QPointF(13.8, 13.5), 2.6, 2.6);
    // The thumb hole and a notch at the lower right are cut from the board before the outline is
    // drawn, so the stroke follows the cut edges too.
    Shapes::fillOutlined(p, board.subtracted(thumb).subtracted(notch), Palette::paper, Palette::navy, 1.1);
    const QPointF spots[] = {{4.6, 6.0}, {8.2, 4.4}, {11.8, 6.0}, {4.6, 10.0}};
    const QColor colours[] = {Palette::red, Palette::gold, Palette::green, Palette::navy};
    for (int i = 0; i < 4; ++i) {
        QPainterPath spot;
        spot.addEllipse(spots[i], 1.6, 1.6);
        fill(p, spot, colours[i]);
    }
}

void branchCorps(QPainter &p)
{
    // Three cards fanned one over another: the corps gathered under a branch.
    const QColor colours[] = {Palette::steel, Palette::navy, Palette::gold};
    for (int i = 0; i < 3; ++i) {
        QPainterPath card;
        // Each card moves 3.5 down and right. Later cards paint over earlier ones, which leaves
        // the gold card on top, and the paper outline separates the layers.
        card.addRoundedRect(QRectF(1 + i * 3.5, 1 + i * 3.5, 8, 8), 1.3, 1.3);
        Shapes::fillOutlined(p, card, colours[i], Palette::paper, 0.9);
    }
}

void grade(QPainter &p)
{
    QPainterPath shield;
    shield.moveTo(2, 1);
    shield.lineTo(14, 1);
    shield.lineTo(14, 9);
    shield.quadTo(14, 13, 8, 15.2);
    // The sides run straight down to y 9, then two quadratic curves meet at the point (8,15.2).
    shield.quadTo(2, 13, 2, 9);
    shield.closeSubpath();
    fill(p, shield, Palette::navy);
    p.save();
    p.setPen(QPen(Palette::gold, 1.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (qreal y : {4.0, 8.0}) {
        QPolygonF chevron;
        // Each chevron dips 3 units at x 8. MiterJoin keeps that point sharp, and FlatCap ends the
        // arms exactly at x 4.5 and 11.5.
        chevron << QPointF(4.5, y) << QPointF(8, y + 3) << QPointF(11.5, y);
        p.drawPolyline(chevron);
    }
    p.restore();
}

void information(QPainter &p)
{
    // An open book: two pages bowed at the spine.
    QPainterPath left;
    left.moveTo(8, 4);
    left.quadTo(5, 2, 1, 2.6);
    left.lineTo(1, 13);
    left.quadTo(5, 12.4, 8, 14.2);
    left.closeSubpath();
    // The right page mirrors the left one about the spine at x = 8.
    const QPainterPath right = QTransform(-1, 0, 0, 1, 16, 0).map(left);
    Shapes::fillOutlined(p, left, Palette::paper, Palette::navy, 1.1);
    Shapes::fillOutlined(p, right, Palette::paper, Palette::navy, 1.1);
    p.save();
    p.setPen(QPen(Palette::steel, 0.9));
    for (qreal y : {6.0, 8.5, 11.0}) {
        // The lines on each page rise 0.6 toward its outer edge, following the bowed page.
        p.drawLine(QPointF(3, y - 0.6), QPointF(6.3, y));
        p.drawLine(QPointF(9.7, y), QPointF(13, y - 0.6));
    }
    p.restore();
    // The gold spine is drawn last, over the inner edges of both pages.
    p.fillRect(QRectF(7.4, 4, 1.2, 10), Palette::gold);
}

} // namespace Tabs
