// Quiet backgrounds behind controls: light where text stands, the emblem and a faint
// star lattice where nothing does.
#include "tools/pictures/generator/Backgrounds.h"

#include "tools/pictures/generator/Emblem.h"
#include "tools/pictures/generator/Icons.h"
#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace Backgrounds {

namespace {
void verticalWash(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    // The gradient runs from the rect's top edge to its bottom edge, so its ends match the rect
    // wherever the rect is placed.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(rect, g);
}

// A navy band carrying the lattice, used beside the light working area.
void navyBand(QPainter &p, const QRectF &rect)
{
    // This is a wash from deep navy at the top to navy, with a 28-unit lattice at 6% white over
    // it.
    verticalWash(p, rect, Palette::navyDeep, Palette::navy);
    Shapes::starPattern(p, rect, 28, Palette::faded(Palette::white, 0.06));
}

void goldRule(QPainter &p, const QPointF &from, const QPointF &to, qreal width)
{
    p.save();
    // FlatCap ends the rule exactly at from and to.
    p.setPen(QPen(Palette::gold, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.restore();
}

// A medallion on the picture column: a paper disc with a gold ring and an icon.
void medallion(QPainter &p, const QPointF &centre, qreal radius, void (*icon)(QPainter &))
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    Shapes::fillOutlined(p, disc, Palette::paper, Palette::gold, 2.5);
    // The icon fills a square of side 1.15·radius centred on the disc. For radius 32 that is 36.8,
    // starting 18.4 up and left of the centre. The scale makes an icon drawn in Actions::units
    // units fill that square.
    const qreal side = radius * 1.15;
    p.save();
    p.translate(centre - QPointF(side / 2, side / 2));
    p.scale(side / Actions::units, side / Actions::units);
    icon(p);
    p.restore();
}
} // namespace

void login(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    verticalWash(p, QRectF(0, 0, w, h), QColor(0xf2, 0xf5, 0xf8), QColor(0xdd, 0xe5, 0xee));
    // Header lattice over the right part, clear of the labels and fields below it.
    const QRectF header(145, 0, w - 145, 56);
    QLinearGradient fade(header.topLeft(), header.bottomLeft());
    fade.setColorAt(0, Palette::faded(Palette::steelLight, 0.55));
    fade.setColorAt(1, Palette::faded(Palette::steelLight, 0.0));
    p.fillRect(header, fade);
    Shapes::starPattern(p, header, 28, Palette::faded(Palette::navy, 0.07));
    goldRule(p, QPointF(170, 62), QPointF(w - 22, 62), 1.2);
    const QRectF footer(145, h - 44, w - 145, 44);
    verticalWash(p, footer, Palette::faded(Palette::steelLight, 0.0), Palette::faded(Palette::steelLight, 0.55));
    goldRule(p, QPointF(170, h - 30), QPointF(w - 22, h - 30), 1.2);

    // The left band is 142 wide. The 2-wide gold rule at x 143 covers 142 to 144, and the light
    // area starts at 145.
    const QRectF band(0, 0, 142, h);
    navyBand(p, band);
    goldRule(p, QPointF(143, 0), QPointF(143, h), 2);
    // The seal is 104 square and centred at (71,116), 71 being the band's centre. The rule from 41
    // to 101 is centred there too, with the star at its middle.
    Emblem::seal(p, QRectF(71 - 52, 116 - 52, 104, 104));
    goldRule(p, QPointF(41, 190), QPointF(101, 190), 1.5);
    Shapes::fill(p, Shapes::star8(QPointF(71, 190), 4), Palette::gold);
}

void pictureColumn(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    navyBand(p, QRectF(0, 0, w, h));
    const qreal cx = w / 2;
    Emblem::seal(p, QRectF(cx - 72, 36, 144, 144));
    // The two rules leave a 20-unit gap around cx, where the star sits.
    goldRule(p, QPointF(cx - 70, 212), QPointF(cx - 10, 212), 1.5);
    goldRule(p, QPointF(cx + 10, 212), QPointF(cx + 70, 212), 1.5);
    Shapes::fill(p, Shapes::star8(QPointF(cx, 212), 5), Palette::gold);
    p.save();
    // The dotted line is drawn before the medallions and runs between their centres, 274 to 462,
    // so each disc covers its ends. The medallions are 94 apart with radius 32.
    p.setPen(QPen(Palette::faded(Palette::gold, 0.6), 1.5, Qt::DotLine));
    p.drawLine(QPointF(cx, 274), QPointF(cx, 462));
    p.restore();
    medallion(p, QPointF(cx, 274), 32, Actions::car);
    medallion(p, QPointF(cx, 368), 32, Actions::calendar);
    medallion(p, QPointF(cx, 462), 32, Actions::coins);
}

void expenses(QPainter &p, QSizeF size)
{
    const QRectF all(QPointF(0, 0), size);
    verticalWash(p, all, QColor(0xf4, 0xf7, 0xfa), QColor(0xe1, 0xe8, 0xef));
    // The lattice has a 40-unit step at 4.5% navy.
    Shapes::starPattern(p, all, 40, Palette::faded(Palette::navy, 0.045));
}

void buttonPanel(QPainter &p, QSizeF size)
{
    const QRectF all(QPointF(0, 0), size);
    verticalWash(p, all, QColor(0xee, 0xf2, 0xf6), QColor(0xd6, 0xdf, 0xe8));
    Shapes::starPattern(p, all, 34, Palette::faded(Palette::navy, 0.04));
    p.save();
    // A watermark of the emblem's star and building, in outline, below the buttons.
    const qreal d = size.width() * 0.62;
    const QPointF c(size.width() / 2, size.height() - d / 2 - 22);
    p.setPen(QPen(Palette::faded(Palette::navy, 0.12), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, d / 2, d / 2);
    p.drawEllipse(c, d * 0.43, d * 0.43);
    // The opacity is set after the circles, so it only affects the facade, and restore() brings it
    // back to its earlier value.
    p.setOpacity(0.1);
    Shapes::facade(p, QRectF(c.x() - d * 0.26, c.y() - d * 0.22, d * 0.52, d * 0.42), Palette::navy,
                   Palette::navy);
    p.restore();
}

void settings(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF all(0, 0, w, h);
    QLinearGradient g(all.topLeft(), all.topRight());
    g.setColorAt(0, QColor(0xdb, 0xe4, 0xed));
    g.setColorAt(0.3, QColor(0xee, 0xf2, 0xf6));
    g.setColorAt(1, QColor(0xf6, 0xf8, 0xfa));
    p.fillRect(all, g);
    Shapes::starPattern(p, all, 44, Palette::faded(Palette::navy, 0.03));
    // Both lattices use step 44 and are anchored at the origin, so the second lands exactly on the
    // first. It deepens the stars only in the left 27%, which the gold rule then borders.
    Shapes::starPattern(p, QRectF(0, 0, w * 0.27, h), 44, Palette::faded(Palette::navy, 0.04));
    goldRule(p, QPointF(w * 0.27, h * 0.12), QPointF(w * 0.27, h * 0.94), 2.5);
    // The bottom 14 units darken toward 25% navy.
    verticalWash(p, QRectF(0, h - 14, w, 14), Palette::faded(Palette::navy, 0.0), Palette::faded(Palette::navy, 0.25));
}

} // namespace Backgrounds
