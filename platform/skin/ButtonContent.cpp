/*
 * Lays out and paints the inside of a picture button. parts() sizes the picture and the gap, fit()
 * gives the caption the room that is left and asks CaptionFit::of how to set it, and draw()
 * centres both as one block, laid out left to right and then mirrored for the widget's direction.
 */
#include "skin/ButtonContent.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The picture is flipped top to bottom, then kept through DestinationIn by a gradient's alpha. It
// is about a third opaque at the top and clear from half its height down, because the gradient
// pads with its last stop.
QPixmap reflection(const QPixmap &source)
{
    QImage image = source.toImage().mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, 0, image.height() / 2.0);
    fade.setColorAt(0, QColor(0, 0, 0, 90));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), fade);
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap disabledPixmap(const QPixmap &source)
{
    // The image is kept unpremultiplied so that the alpha can be halved without touching the
    // colour channels; each pixel becomes its grey at half its alpha.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

// Tries, in turn: one line; lines broken between words; the same two narrowed; lines
// broken inside a word; last, the caption cut short.
CaptionFit CaptionFit::of(const QString &caption, const QFontMetrics &metrics, int width, int height)
{
    // An empty caption takes no room and returns here. A single line within the width also returns
    // here, unnarrowed; only its width is compared.
    CaptionFit fit{caption, Qt::TextSingleLine, caption.isEmpty() ? QSize() : metrics.size(Qt::TextSingleLine, caption)};
    if (fit.size.width() <= width)
        return fit;
    const auto wrapped = [&](int wrap, int within) {
        return metrics.boundingRect(QRect(0, 0, within, 0), Qt::AlignCenter | wrap, caption).size();
    };
    // Changes the shared result and returns a copy of it. A 120 wide line in a room of 100 gets
    // condense 0.833 and size 100; lines already within the width keep condense 1.
    const auto narrowed = [&](int flags, QSize size) {
        fit.flags = flags;
        fit.condense = std::min(1.0, double(width) / size.width());
        fit.size = QSize(std::min(width, size.width()), size.height());
        return fit;
    };
    if (const QSize lines = wrapped(Qt::TextWordWrap, width); lines.width() <= width && lines.height() <= height)
        return narrowed(Qt::TextWordWrap, lines);
    // This is the widest text that narrowing can bring into the room: a width of 100 gives int(100
    // / 0.8) = 125.
    const int widest = int(width / kMostCondensed);
    if (fit.size.width() <= widest)
        return narrowed(Qt::TextSingleLine, fit.size);
    if (const QSize lines = wrapped(Qt::TextWordWrap, widest); lines.width() <= widest && lines.height() <= height)
        return narrowed(Qt::TextWordWrap, lines);
    if (const QSize lines = wrapped(Qt::TextWrapAnywhere, width); lines.width() <= width && lines.height() <= height)
        return narrowed(Qt::TextWrapAnywhere, lines);
    // Past every other choice, the caption is one line cut with an ellipsis at the width, not
    // narrowed.
    fit.shown = metrics.elidedText(caption, Qt::ElideRight, width);
    fit.size = fit.shown.isEmpty() ? QSize() : metrics.size(Qt::TextSingleLine, fit.shown);
    return fit;
}

void CaptionFit::draw(QPainter &painter, const QRect &box, int alignment) const
{
    // The text is laid out in a box widened by 1 / condense and then scaled back, so the narrowed
    // text fills `box`. At condense 0.8, a 100 wide box is laid out over 125.
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(condense, 1);
    painter.drawText(QRectF(0, 0, box.width() / condense, box.height()), alignment | flags, shown);
    painter.restore();
}

ButtonContent::Parts ButtonContent::parts() const
{
    // The picture is measured at its device-independent size, so a high-resolution pixmap takes
    // its logical room. The gap counts only when both a picture and a caption are there.
    const QSize pic = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    return {pic, pic.isEmpty() || caption.isEmpty() ? 0 : spacing,
            layout == GlyphLayout::GlyphLeft || layout == GlyphLayout::GlyphRight};
}

static QFont captionFont(const QWidget &widget, bool bold)
{
    // Bold is only ever added: a widget font that is already bold stays bold.
    QFont font = widget.font();
    font.setBold(bold || font.bold());
    return font;
}

CaptionFit ButtonContent::fit(const QWidget &widget, const QRect &rect) const
{
    const Parts p = parts();
    // Side by side, the caption gets the width that the picture and gap leave (never below zero)
    // and the full height. Stacked, it gets the full width and the height they leave.
    const int room = qMax(0, p.across ? rect.width() - p.picture.width() - p.gap : rect.width());
    const int height = p.across ? rect.height() : rect.height() - p.picture.height() - p.gap;
    return CaptionFit::of(caption, QFontMetrics(captionFont(widget, bold)), room, height);
}

void ButtonContent::draw(QPainter &painter, const QWidget &widget, const QRect &rect) const
{
    const auto [pic, gap, across] = parts();
    const CaptionFit fit = this->fit(widget, rect);
    const QSize text = fit.size;
    const QSize block = across ? QSize(pic.width() + gap + text.width(), qMax(pic.height(), text.height()))
                               : QSize(qMax(pic.width(), text.width()), pic.height() + gap + text.height());
    const QPoint origin(rect.x() + (rect.width() - block.width()) / 2, rect.y() + (rect.height() - block.height()) / 2);

    QRect picRect, textRect;
    // Beside the picture, the caption's rectangle spans the whole height of rect; above or below
    // it, the whole width. This lets the centred drawing place the text in the middle there.
    switch (layout) {
    case GlyphLayout::GlyphLeft:
        picRect = QRect(origin.x(), origin.y() + (block.height() - pic.height()) / 2, pic.width(), pic.height());
        textRect = QRect(origin.x() + pic.width() + gap, rect.y(), text.width(), rect.height());
        break;
    case GlyphLayout::GlyphRight:
        textRect = QRect(origin.x(), rect.y(), text.width(), rect.height());
        picRect = QRect(origin.x() + text.width() + gap, origin.y() + (block.height() - pic.height()) / 2, pic.width(), pic.height());
        break;
    case GlyphLayout::GlyphTop:
        picRect = QRect(origin.x() + (block.width() - pic.width()) / 2, origin.y(), pic.width(), pic.height());
        textRect = QRect(rect.x(), origin.y() + pic.height() + gap, rect.width(), text.height());
        break;
    case GlyphLayout::GlyphBottom:
        textRect = QRect(rect.x(), origin.y(), rect.width(), text.height());
        picRect = QRect(origin.x() + (block.width() - pic.width()) / 2, origin.y() + text.height() + gap, pic.width(), pic.height());
        break;
    }
    const Qt::LayoutDirection dir = widget.layoutDirection();
    if (!pic.isEmpty()) {
        // Each rectangle is mirrored against the widget's whole rectangle, not rect. The
        // reflection is painted directly under the mirrored picture.
        const QRect at = QStyle::visualRect(dir, widget.rect(), picRect);
        const QPixmap drawn = enabled ? picture : disabledPixmap(picture);
        painter.drawPixmap(at.topLeft(), drawn);
        if (reflected)
            painter.drawPixmap(at.left(), at.bottom() + 1, reflection(drawn));
    }
    if (!text.isEmpty()) {
        painter.setFont(captionFont(widget, bold));
        painter.setPen(textColour);
        // The painter reads the caption in the widget's direction (a trailing colon ends it).
        painter.setLayoutDirection(dir);
        fit.draw(painter, QStyle::visualRect(dir, widget.rect(), textRect), Qt::AlignCenter);
    }
}
