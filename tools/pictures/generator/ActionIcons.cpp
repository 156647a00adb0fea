// Button pictures in 32 units: confirm, cancel, leave, the worker and order commands,
// and the small ornaments of the bottom bar.
#include "tools/pictures/generator/Icons.h"

#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QPainter>

using Shapes::fill;
using Shapes::fillOutlined;

namespace Actions {

// Draws the tick twice along one path: first the 7.5-wide dark stroke, then the 5-wide light one,
// which leaves a 1.25-unit dark edge on each side. save and restore keep the pen from leaking into
// later drawing on the same painter, as when the illustrations draw icons into a scene.
void ok(QPainter &p)
{
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(12.5, 24.5);
    tick.lineTo(27, 8);
    p.save();
    p.setPen(Shapes::roundPen(Palette::greenDark, 7.5));
    p.drawPath(tick);
    p.setPen(Shapes::roundPen(Palette::green, 5));
    p.drawPath(tick);
    p.restore();
}

void cancel(QPainter &p)
{
    p.save();
    // Both strokes of one colour are drawn before the next colour starts. The light pass therefore
    // covers the dark one where the lines cross, and the cross shows no dark seam in its middle.
    for (const auto &[colour, width] : {std::pair{Palette::redDark, 7.5}, std::pair{Palette::red, 5.0}}) {
        p.setPen(Shapes::roundPen(colour, width));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    }
    p.restore();
}

void exit(QPainter &p)
{
    QPainterPath frame;
    frame.addRect(QRectF(3, 3, 16, 26));
    fillOutlined(p, frame, Palette::mist, Palette::navy, 2.4);
    // The door polygon starts at the frame's left edge and reaches x = 14, covering the left part
    // of the frame drawn before it. The red arrow is drawn last, so it lies over the frame's right
    // edge.
    QPainterPath door;
    door.moveTo(3, 3);
    door.lineTo(14, 6.5);
    door.lineTo(14, 31);
    door.lineTo(3, 29);
    door.closeSubpath();
    fill(p, door, Palette::navy);
    QPainterPath knob;
    knob.addEllipse(QPointF(11.5, 17.5), 1.4, 1.4);
    fill(p, knob, Palette::gold);
    p.save();
    p.setPen(Shapes::roundPen(Palette::red, 3.6));
    p.drawLine(QPointF(18, 16), QPointF(29, 16));
    p.drawLine(QPointF(24.5, 11), QPointF(29.5, 16));
    p.drawLine(QPointF(24.5, 21), QPointF(29.5, 16));
    p.restore();
}

// All three worker commands draw the person in the same box, so only the badge or pencil differs
// between the buttons.
void addWorker(QPainter &p)
{
    Shapes::person(p, QRectF(2, 2, 20, 28), Palette::navy);
    Shapes::plusBadge(p, QPointF(24, 23), 7.5);
}

void editWorker(QPainter &p)
{
    Shapes::person(p, QRectF(2, 2, 20, 28), Palette::navy);
    Shapes::pencil(p, QPointF(13.5, 30), 23, 7);
}

void deleteWorker(QPainter &p)
{
    Shapes::person(p, QRectF(2, 2, 20, 28), Palette::navy);
    Shapes::minusBadge(p, QPointF(24, 23), 7.5);
}

void editSheet(QPainter &p)
{
    Shapes::document(p, QRectF(4, 2, 19, 26), 1.2);
    Shapes::pencil(p, QPointF(13, 29), 22, 5.2);
}

void save(QPainter &p)
{
    // The disk outline has rounded corners made with quadTo and one cut corner running from (24.5,
    // 3) to (29, 7.5).
    QPainterPath disk;
    disk.moveTo(3, 4.5);
    disk.quadTo(3, 3, 4.5, 3);
    disk.lineTo(24.5, 3);
    disk.lineTo(29, 7.5);
    disk.lineTo(29, 27.5);
    disk.quadTo(29, 29, 27.5, 29);
    disk.lineTo(4.5, 29);
    disk.quadTo(3, 29, 3, 27.5);
    disk.closeSubpath();
    fill(p, disk, Palette::navy);
    QPainterPath shutter;
    shutter.addRoundedRect(QRectF(9, 3, 13, 9), 1, 1);
    fill(p, shutter, Palette::steelLight);
    p.fillRect(QRectF(17.5, 4.5, 2.6, 6), Palette::navy);
    QPainterPath label;
    label.addRoundedRect(QRectF(7, 16, 18, 13), 1.2, 1.2);
    fill(p, label, Palette::paper);
    p.save();
    p.setPen(QPen(Palette::paperLine, 1.1));
    for (qreal y : {20.0, 23.5})
        p.drawLine(QPointF(9.5, y), QPointF(22.5, y));
    p.restore();
    // Drawn after the label so the gold strip covers the label's top two units.
    p.fillRect(QRectF(7, 16, 18, 2), Palette::gold);
}

void preview(QPainter &p)
{
    // The incoming sheet is drawn before the printer body, which starts at y = 9 and hides all but
    // the sheet's top. The outgoing sheet is drawn afterwards and overlaps the body's lower edge.
    QPainterPath sheetIn;
    sheetIn.addRect(QRectF(9, 2, 14, 8));
    fillOutlined(p, sheetIn, Palette::paper, Palette::navy, 1.4);
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 9, 28, 13), 2.5, 2.5);
    fill(p, body, Palette::navy);
    p.fillRect(QRectF(24, 12, 3, 2), Palette::gold);
    QPainterPath sheetOut;
    sheetOut.addRect(QRectF(8, 17, 16, 13));
    fillOutlined(p, sheetOut, Palette::paper, Palette::navy, 1.4);
    p.save();
    p.setPen(QPen(Palette::steel, 1.3));
    for (qreal y : {21.0, 24.0, 27.0})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    p.restore();
}

namespace {
// A shared sheet for the three order commands, so their pictures line up.
void sheet(QPainter &p)
{
    Shapes::document(p, QRectF(3, 2, 20, 27), 1.4);
}
} // namespace

void addOrder(QPainter &p)
{
    sheet(p);
    Shapes::plusBadge(p, QPointF(23.5, 23.5), 7.5);
}

void editOrder(QPainter &p)
{
    sheet(p);
    Shapes::pencil(p, QPointF(14, 30), 22, 6);
}

void deleteOrder(QPainter &p)
{
    sheet(p);
    Shapes::crossBadge(p, QPointF(23.5, 23.5), 7.5);
}

void calendar(QPainter &p)
{
    QPainterPath page;
    page.addRoundedRect(QRectF(3, 5, 26, 24), 2.5, 2.5);
    fill(p, page, Palette::paper);
    // A rounded rectangle alone would round all four corners. Adding the plain rectangle from y =
    // 9 squares the lower corners, and simplified() merges both into one outline.
    QPainterPath head;
    head.addRoundedRect(QRectF(3, 5, 26, 8), 2.5, 2.5);
    head.addRect(QRectF(3, 9, 26, 4));
    fill(p, head.simplified(), Palette::red);
    p.save();
    p.setPen(Shapes::roundPen(Palette::navy, 2.4));
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    p.restore();
    // Draws a 3 x 4 grid of day cells: x runs 6.5, 11.7, 16.9, 22.1 and y runs 15.5, 19.9, 24.3.
    // The cell at row 1, column 2 is gold.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(QRectF(6.5 + col * 5.2, 15.5 + row * 4.4, 3.2, 2.8),
                       row == 1 && col == 2 ? Palette::gold : Palette::steel);
}

void coins(QPainter &p)
{
    // The coins are stacked from the bottom up, so each one overlaps the one below; the larger
    // coin on the right is drawn last and sits in front.
    Shapes::coin(p, QRectF(2, 20, 18, 9));
    Shapes::coin(p, QRectF(2, 15.5, 18, 9));
    Shapes::coin(p, QRectF(2, 11, 18, 9));
    Shapes::coin(p, QRectF(13, 16, 17, 13.5));
}

void car(QPainter &p)
{
    QPainterPath body;
    body.moveTo(2, 23);
    body.lineTo(2, 17);
    body.quadTo(2, 15, 4.5, 14.5);
    body.lineTo(8, 14);
    body.lineTo(11.5, 8.5);
    body.quadTo(12.5, 7, 14.5, 7);
    body.lineTo(21, 7);
    body.quadTo(23, 7, 24, 8.5);
    body.lineTo(27.5, 14);
    body.quadTo(30, 14.5, 30, 17);
    body.lineTo(30, 23);
    body.closeSubpath();
    fill(p, body, Palette::navy);
    QPainterPath windows;
    windows.moveTo(10.5, 14);
    windows.lineTo(13, 9.5);
    windows.lineTo(17.3, 9.5);
    windows.lineTo(17.3, 14);
    windows.closeSubpath();
    windows.moveTo(18.7, 14);
    windows.lineTo(18.7, 9.5);
    windows.lineTo(22.5, 9.5);
    windows.lineTo(25, 14);
    windows.closeSubpath();
    fill(p, windows, Palette::steelLight);
    p.fillRect(QRectF(26.5, 16.5, 3, 2), Palette::gold);
    // The wheels are drawn after the body so they cover its bottom edge at y = 23; each is a dark
    // disc with a pale outline and a light hub.
    for (qreal x : {9.0, 23.0}) {
        QPainterPath wheel;
        wheel.addEllipse(QPointF(x, 23), 4.2, 4.2);
        fillOutlined(p, wheel, Palette::navyDark, Palette::paper, 1.2);
        QPainterPath hub;
        hub.addEllipse(QPointF(x, 23), 1.5, 1.5);
        fill(p, hub, Palette::steelLight);
    }
}

} // namespace Actions
