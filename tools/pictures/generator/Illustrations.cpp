// Pictures that stand on their own: the home scene, the about picture and the emblems.
#include "tools/pictures/generator/Backgrounds.h"

#include "tools/pictures/generator/Emblem.h"
#include "tools/pictures/generator/Icons.h"
#include "tools/pictures/generator/Palette.h"
#include "tools/pictures/generator/Shapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

namespace Backgrounds {

namespace {
// The trunk spans the lower 40 percent of height and the crown is centred at 65 percent, so base
// is the point where the trunk meets the ground.
void tree(QPainter &p, const QPointF &base, qreal height)
{
    p.fillRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.4, height * 0.1, height * 0.4),
               QColor(0x7a, 0x6a, 0x55));
    QPainterPath crown;
    crown.addEllipse(QPointF(base.x(), base.y() - height * 0.65), height * 0.3, height * 0.36);
    Shapes::fill(p, crown, QColor(0x5f, 0x8f, 0x74));
}

void cloud(QPainter &p, const QPointF &at, qreal size)
{
    QPainterPath c;
    c.addEllipse(at, size, size * 0.55);
    c.addEllipse(at + QPointF(size * 0.8, size * 0.12), size * 0.7, size * 0.42);
    c.addEllipse(at + QPointF(-size * 0.8, size * 0.15), size * 0.6, size * 0.36);
    // The three ellipses overlap, and under the default odd-even rule the overlaps would become
    // holes. Winding fill is therefore set before simplified() merges them into one outline.
    c.setFillRule(Qt::WindingFill);
    Shapes::fill(p, c.simplified(), Palette::faded(Palette::white, 0.85));
}

// Unlike the catalogue's icon helper, this does not keep the square: the two axes scale separately
// and nothing is centred.
void scaledIcon(QPainter &p, const QRectF &box, void (*icon)(QPainter &))
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / Actions::units, box.height() / Actions::units);
    icon(p);
    p.restore();
}

void sky(QPainter &p, QSizeF size)
{
    // The gradient ends at 70 percent of the height, and below that the fill keeps the last
    // colour. The sun and clouds use fixed pixel sizes, so only their positions follow the
    // picture's size.
    QLinearGradient g(0, 0, 0, size.height() * 0.7);
    g.setColorAt(0, QColor(0xd6, 0xe2, 0xed));
    g.setColorAt(1, QColor(0xf4, 0xf7, 0xfa));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    QPainterPath sun;
    sun.addEllipse(QPointF(size.width() * 0.72, size.height() * 0.26), 58, 58);
    Shapes::fill(p, sun, Palette::faded(Palette::goldLight, 0.28));
    cloud(p, QPointF(size.width() * 0.2, size.height() * 0.16), 34);
    cloud(p, QPointF(size.width() * 0.86, size.height() * 0.12), 26);
}

void land(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath far;
    far.moveTo(0, h * 0.62);
    far.cubicTo(w * 0.2, h * 0.5, w * 0.35, h * 0.58, w * 0.5, h * 0.55);
    far.cubicTo(w * 0.7, h * 0.5, w * 0.85, h * 0.6, w, h * 0.54);
    far.lineTo(w, h);
    far.lineTo(0, h);
    far.closeSubpath();
    Shapes::fill(p, far, QColor(0xc8, 0xd6, 0xcd));
    // The near hill is drawn after the far one and hides its lower part.
    QPainterPath near;
    near.moveTo(0, h * 0.74);
    near.cubicTo(w * 0.3, h * 0.7, w * 0.6, h * 0.76, w, h * 0.7);
    near.lineTo(w, h);
    near.lineTo(0, h);
    near.closeSubpath();
    QLinearGradient g(0, h * 0.7, 0, h);
    g.setColorAt(0, QColor(0xdf, 0xe6, 0xdc));
    g.setColorAt(1, QColor(0xcf, 0xd9, 0xcd));
    p.fillPath(near, g);
}

// Draws the road up to the building's steps and returns its centre line.
QPainterPath road(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath centre;
    // Starting 10 pixels below the bottom keeps the flat cap of the 34-pixel pen outside the
    // picture.
    centre.moveTo(w * 0.12, h + 10);
    centre.cubicTo(w * 0.3, h * 0.84, w * 0.5, h * 0.92, w * 0.5, h * 0.76);
    p.save();
    p.setPen(QPen(QColor(0xa4, 0xb0, 0xbc), 34, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(centre);
    QPen dash(Palette::paper, 2.5, Qt::DashLine, Qt::FlatCap);
    // Dash lengths count in pen widths, so at width 2.5 the pattern 5 and 4 gives 12.5-pixel
    // dashes and 10-pixel gaps.
    dash.setDashPattern({5, 4});
    p.setPen(dash);
    p.drawPath(centre);
    p.restore();
    return centre;
}

void building(QPainter &p, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    p.fillRect(QRectF(box.left() + w * 0.06, box.top() + h * 0.35, w * 0.88, h * 0.5), Palette::mist);
    Shapes::facade(p, box, Palette::navy, Palette::paper);
    p.fillRect(QRectF(box.center().x() - w * 0.05, box.top() + h * 0.6, w * 0.1, h * 0.22), Palette::gold);
    Shapes::fill(p, Shapes::star8(QPointF(box.center().x(), box.top() + h * 0.2), w * 0.035), Palette::gold);
}
} // namespace

void home(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    sky(p, size);
    land(p, size);
    tree(p, QPointF(w * 0.3, h * 0.76), 70);
    tree(p, QPointF(w * 0.7, h * 0.75), 76);
    tree(p, QPointF(w * 0.76, h * 0.77), 56);
    // The road is drawn before the building, whose box reaches 0.78 of the height and so covers
    // the road's end at 0.76. The car stands 45 percent of the way along the returned centre line.
    const QPointF carAt = road(p, size).pointAtPercent(0.45);
    building(p, QRectF(w * 0.35, h * 0.33, w * 0.3, h * 0.45));
    // At 60/32 = 1.875 pixels per unit, the car's wheel centres at unit 23 come to about 43 pixels
    // down. Lifting the box by 42 therefore puts the wheels on the road's centre line.
    scaledIcon(p, QRectF(carAt - QPointF(30, 42), QSizeF(60, 60)), Actions::car);
    // Foreground: a mission order with its stamp, and the coins of the expenses.
    p.save();
    // The rotation turns the document about its top-left corner. The seal is drawn after restore,
    // so it is not rotated, and is placed at an offset from that same corner: for 711 x 439 the
    // corner is at (35.55, 219.5) and the seal's box at (105.55, 327.5).
    p.translate(w * 0.05, h * 0.5);
    p.rotate(-6);
    Shapes::document(p, QRectF(0, 0, 112, 150), 2.2);
    p.restore();
    Emblem::seal(p, QRectF(w * 0.05 + 70, h * 0.5 + 108, 56, 56));
    scaledIcon(p, QRectF(w * 0.8, h * 0.66, 110, 110), Actions::coins);
}

void information(QPainter &p, QSizeF size)
{
    // Insets of 1 pixel here and 0.5 pixel in bottomEmblem keep the antialiased edges inside the
    // picture.
    Emblem::shield(p, QRectF(QPointF(1, 1), size - QSizeF(2, 2)));
}

void bottomEmblem(QPainter &p, QSizeF size)
{
    Emblem::seal(p, QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)));
}

void settingsEmblem(QPainter &p, QSizeF size)
{
    // The design is laid out on a 128-unit square; only the width sets the scale, and it is
    // applied to both axes.
    const qreal s = size.width() / 128.0;
    p.scale(s, s);
    QPainterPath big = Shapes::gear(QPointF(54, 54), 48, 40, 10);
    QPainterPath hole;
    hole.addEllipse(QPointF(54, 54), 27, 27);
    // The gear minus a 27-unit hole forms a ring. The face of radius 24 drawn inside it leaves a
    // 3-unit gap that is never painted.
    Shapes::fill(p, big.subtracted(hole), Palette::navy);
    QPainterPath face;
    face.addEllipse(QPointF(54, 54), 24, 24);
    Shapes::fill(p, face, Palette::paper);
    Shapes::facade(p, QRectF(38, 37, 32, 30), Palette::navy, Palette::steel);
    QPainterPath small = Shapes::gear(QPointF(98, 98), 26, 20, 8);
    QPainterPath smallHole;
    smallHole.addEllipse(QPointF(98, 98), 9, 9);
    Shapes::fillOutlined(p, small.subtracted(smallHole), Palette::gold, Palette::goldDark, 1.5);
}

void about(QPainter &p, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xf6, 0xf8, 0xfa));
    g.setColorAt(1, QColor(0xe2, 0xe9, 0xf0));
    p.fillRect(QRectF(0, 0, w, h), g);
    // The pattern starts at 240, just right of the band and the gold divider at 236 to 239; the
    // band then gets its own brighter pattern.
    Shapes::starPattern(p, QRectF(240, 0, w - 240, h), 40, Palette::faded(Palette::navy, 0.035));
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, Palette::navyDeep);
    band.setColorAt(1, Palette::navy);
    p.fillRect(QRectF(0, 0, 236, h), band);
    Shapes::starPattern(p, QRectF(0, 0, 236, h), 30, Palette::faded(Palette::white, 0.06));
    p.fillRect(QRectF(236, 0, 3, h), Palette::gold);
    // The seal's 168-pixel box is centred on the band's middle, x = 118, and on the picture's
    // vertical middle.
    Emblem::seal(p, QRectF(118 - 84, h / 2 - 84, 168, 168));

    // The program's name, as on a letterhead.
    p.setPen(Palette::navy);
    QFont latin(QStringLiteral("Liberation Sans"));
    latin.setPixelSize(40);
    latin.setBold(true);
    p.setFont(latin);
    // AlignAbsolute makes right mean the right edge whatever the layout direction. The text box
    // runs from x = 260 to 30 pixels short of the right edge, which is also where the gold rule
    // below ends.
    p.drawText(QRectF(260, 58, w - 290, 52), Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute,
               QStringLiteral("Velno-Drisk"));
    p.fillRect(QRectF(w - 30 - 220, 124, 220, 2), Palette::gold);
    QFont arabic(QStringLiteral("Noto Naskh Arabic"));
    arabic.setPixelSize(24);
    arabic.setBold(true);
    p.setFont(arabic);
    QTextOption rtl(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // Sets right-to-left layout for the Arabic lines, while the absolute alignment still pins them
    // to the right edge.
    rtl.setTextDirection(Qt::RightToLeft);
    p.drawText(QRectF(260, 140, w - 290, 44), QStringLiteral("برنامج تسيير نفقات المهام والتنقلات"), rtl);
    arabic.setPixelSize(18);
    arabic.setBold(false);
    p.setFont(arabic);
    p.setPen(Palette::steel);
    p.drawText(QRectF(260, 188, w - 290, 36), QStringLiteral("لكل المؤسسات والادارات العمومية"), rtl);
}

} // namespace Backgrounds
