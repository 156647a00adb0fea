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

void ButtonContent::draw(QPainter &painter, const QWidget &widget, const QRect &rect) const
{
    QFont font = widget.font();
    font.setBold(bold || font.bold());
    const QFontMetrics fm(font);
    const QSize pic = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    const bool across = layout == GlyphLayout::GlyphLeft || layout == GlyphLayout::GlyphRight;
    const int gap = pic.isEmpty() || caption.isEmpty() ? 0 : spacing;
    // A caption too long for one line wraps between its words when the lines fit the button's
    // height; otherwise it is cut short with an ellipsis rather than run over the picture.
    const int room = qMax(0, across ? rect.width() - pic.width() - gap : rect.width());
    const int height = across ? rect.height() : rect.height() - pic.height() - gap;
    QString shown = caption;
    int textFlags = Qt::TextSingleLine;
    QSize text = caption.isEmpty() ? QSize() : fm.size(Qt::TextSingleLine, caption);
    if (text.width() > room) {
        // Between words first; a word longer than the room breaks where it must.
        for (const int wrap : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
            const QRect wrapped = fm.boundingRect(QRect(0, 0, room, 0), Qt::AlignCenter | wrap, caption);
            if (wrapped.width() <= room && wrapped.height() <= height) {
                textFlags = wrap;
                text = wrapped.size();
                break;
            }
        }
        if (textFlags == Qt::TextSingleLine) {
            shown = fm.elidedText(caption, Qt::ElideRight, room);
            text = shown.isEmpty() ? QSize() : fm.size(Qt::TextSingleLine, shown);
        }
    }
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
        painter.setFont(font);
        painter.setPen(textColour);
        painter.drawText(QStyle::visualRect(dir, widget.rect(), textRect), Qt::AlignCenter | textFlags, shown);
    }
}
