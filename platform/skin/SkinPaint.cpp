/*
 * Paints skin sections: a vertical two-colour gradient or flat fill, an optional picture stretched
 * over the rectangle, and a square or rounded border. background() uses plain rectangle fills for
 * square corners and an antialiased rounded path otherwise. border() reuses background() with a
 * transparent fill and no picture, so only the outline shows.
 */
#include "skin/SkinPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace SkinPaint {

namespace {

QBrush gradient(const QRect &rect, const SkinLook &look)
{
    // Equal colours give a solid brush and no gradient.
    if (look.color == look.color2)
        return look.color;
    // The gradient runs from color at the top to color2 at the bottom.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, look.color);
    g.setColorAt(1, look.color2);
    return g;
}

} // namespace

void fill(QPainter &painter, const QRect &rect, const SkinLook &look)
{
    painter.fillRect(rect, gradient(rect, look));
}

void frame(QPainter &painter, const QRect &rect, int width, const QColor &colour)
{
    const int w = width;
    // Nothing is drawn for a zero width or a fully transparent colour.
    if (w <= 0 || colour.alpha() == 0)
        return;
    // The top and bottom strips span the full width and the side strips fit between them, so no
    // corner is painted twice: for a 100x50 rectangle with width 2 the sides are 46 px high.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), colour);
}

namespace {

// Square corners: plain rectangle fills, much cheaper than filling a path.
void squareBackground(QPainter &painter, const QRect &rect, const SectionStyle &section, const SkinLook &look)
{
    painter.fillRect(rect, gradient(rect, look));
    if (!section.picture.isNull())
        painter.drawImage(rect, section.picture);
    frame(painter, rect, section.borderWidth, look.border);
}

} // namespace

void background(QPainter &painter, const QRect &rect, const SectionStyle &section, const SkinLook &look)
{
    if (section.radius == 0) {
        squareBackground(painter, rect, section, look);
        return;
    }
    painter.save();
    const bool framed = section.borderWidth > 0 && look.border.alpha() > 0;
    // A stroke is centred on the path, so insetting by half the border width keeps it inside the
    // rectangle: a 2 px border insets by 1.
    const qreal inset = framed ? section.borderWidth / 2.0 : 0.0;
    const QRectF r = QRectF(rect).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    painter.setRenderHint(QPainter::Antialiasing);
    path.addRoundedRect(r, section.radius, section.radius);
    // The gradient is built on the full rectangle, not the inset one.
    painter.fillPath(path, gradient(rect, look));
    if (!section.picture.isNull()) {
        // The picture is clipped to the rounded shape so it does not show past the corners.
        painter.setClipPath(path);
        painter.drawImage(rect, section.picture);
        painter.setClipping(false);
    }
    if (framed) {
        painter.setPen(QPen(look.border, section.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace SkinPaint

namespace SkinPaint {

void border(QPainter &painter, const QRect &rect, const SectionStyle &section, const SkinLook &look)
{
    SectionStyle frameOnly = section;
    frameOnly.picture = QImage();
    SkinLook outline = look;
    // A fully transparent fill leaves whatever is beneath visible, with only the border drawn over
    // it.
    outline.color = outline.color2 = QColor(0, 0, 0, 0);
    background(painter, rect, frameOnly, outline);
}

} // namespace SkinPaint
