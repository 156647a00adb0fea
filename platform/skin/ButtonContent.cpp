#include "skin/ButtonContent.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {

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

namespace {

QFont sized(QFont font, qreal step)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, font.pixelSize() - static_cast<int>(step)));
    else
        font.setPointSizeF(qMax(1.0, font.pointSizeF() - step * 0.75));
    return font;
}

// Whole words first, at the font's size or a little smaller (four fifths of it at least,
// so the caption stays in keeping with its neighbours); see the header.
FittedCaption fitCaption(const QFont &font, const QString &caption, int room, int height)
{
    if (caption.isEmpty())
        return {font, Qt::TextSingleLine, caption, QSize()};
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 4 / 3);
    const int smallest = (size * 4 + 4) / 5;
    for (int step = 0; size - step >= smallest; ++step) {
        const QFont f = sized(font, step);
        const QFontMetrics fm(f);
        const QSize line = fm.size(Qt::TextSingleLine, caption);
        if (line.width() <= room)
            return {f, Qt::TextSingleLine, caption, line};
        const QRect wrapped = fm.boundingRect(QRect(0, 0, room, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (wrapped.width() <= room && wrapped.height() <= height)
            return {f, Qt::TextWordWrap, caption, wrapped.size()};
    }
    const QFontMetrics fm(font);
    const QRect broken = fm.boundingRect(QRect(0, 0, room, 0), Qt::AlignCenter | Qt::TextWrapAnywhere, caption);
    if (broken.width() <= room && broken.height() <= height)
        return {font, Qt::TextWrapAnywhere, caption, broken.size()};
    const QString shown = fm.elidedText(caption, Qt::ElideRight, room);
    return {font, Qt::TextSingleLine, shown, shown.isEmpty() ? QSize() : fm.size(Qt::TextSingleLine, shown)};
}

} // namespace

ButtonContent::Parts ButtonContent::parts() const
{
    const QSize pic = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    return {pic, pic.isEmpty() || caption.isEmpty() ? 0 : spacing,
            layout == GlyphLayout::GlyphLeft || layout == GlyphLayout::GlyphRight};
}

FittedCaption ButtonContent::fit(const QWidget &widget, const QRect &rect) const
{
    QFont font = widget.font();
    font.setBold(bold || font.bold());
    const Parts p = parts();
    const int room = qMax(0, p.across ? rect.width() - p.picture.width() - p.gap : rect.width());
    const int height = p.across ? rect.height() : rect.height() - p.picture.height() - p.gap;
    return fitCaption(font, caption, room, height);
}

void ButtonContent::draw(QPainter &painter, const QWidget &widget, const QRect &rect) const
{
    const auto [pic, gap, across] = parts();
    const FittedCaption fitted = fit(widget, rect);
    const QSize text = fitted.size;
    const QSize block = across ? QSize(pic.width() + gap + text.width(), qMax(pic.height(), text.height()))
                               : QSize(qMax(pic.width(), text.width()), pic.height() + gap + text.height());
    const QPoint origin(rect.x() + (rect.width() - block.width()) / 2, rect.y() + (rect.height() - block.height()) / 2);

    QRect picRect, textRect;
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
        const QRect at = QStyle::visualRect(dir, widget.rect(), picRect);
        const QPixmap drawn = enabled ? picture : disabledPixmap(picture);
        painter.drawPixmap(at.topLeft(), drawn);
        if (reflected)
            painter.drawPixmap(at.left(), at.bottom() + 1, reflection(drawn));
    }
    if (!text.isEmpty()) {
        painter.setFont(fitted.font);
        painter.setPen(textColour);
        painter.setLayoutDirection(dir);
        painter.drawText(QStyle::visualRect(dir, widget.rect(), textRect), Qt::AlignCenter | fitted.flags, fitted.text);
    }
}
