/*
 * Fits an auto-sized caption into the label's designed place. The first fit records the geometry
 * and font, and every later fit starts from them, so fits do not compound. With a room set, the
 * font shrinks, then the text is elided if it still does not fit, and the label is kept inside the
 * room. Labels that are hidden are fitted when shown.
 */
#include "controls/Label.h"

#include <QStyle>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(caption);
    if (autoSize_)
        refit();
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        refit();
}

void TLabel::setAutoSizeRoom(int left, int width)
{
    roomLeft_ = left;
    roomWidth_ = width;
    if (autoSize_)
        refit();
}

void TLabel::refit()
{
    if (isVisible())
        fitCaption();
    else
        fitPending_ = true;
}

void TLabel::showEvent(QShowEvent *event)
{
    if (fitPending_ && autoSize_)
        fitCaption();
    // Cleared even when AutoSize was turned off meanwhile, so a later showing does no fit.
    fitPending_ = false;
    QLabel::showEvent(event);
}

int TLabel::widthFor(const QFont &font, const QString &text) const
{
    const QMargins m = contentsMargins();
    return QFontMetrics(font).horizontalAdvance(text) + m.left() + m.right() + 2 * margin() + 1;
}

// The designed font, or a smaller size of it that fits the room (two thirds of it at least).
QFont TLabel::fittingFont(const QFont &designed, int room) const
{
    QFont font = designed;
    const bool pixels = designed.pixelSize() > 0;
    const qreal size = pixels ? designed.pixelSize() : designed.pointSizeF();
    const qreal step = pixels ? 1.0 : 0.5;
    // Tries smaller sizes in steps of half a point or one pixel, never below two thirds (8 for a
    // 12-point font), and stops once the caption fits.
    for (qreal s = size; s >= size * 2 / 3 && widthFor(font, caption_) > room; s -= step) {
        if (pixels)
            font.setPixelSize(static_cast<int>(s));
        else
            font.setPointSizeF(s);
    }
    return font;
}

// Where a label `needed` wide starts so that it keeps the side of its designed place that
// its alignment holds (its right edge for right-aligned text, its centre for centred).
static int alignedLeft(const QLabel &label, const QRect &designed, int needed)
{
    // visualAlignment resolves leading and trailing alignment for the layout direction before an
    // edge is chosen.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        return designed.right() + 1 - needed;
    if (horizontal & Qt::AlignHCenter)
        return designed.left() + (designed.width() - needed) / 2;
    return designed.left();
}

void TLabel::fitCaption()
{
    if (designed_.isNull()) {
        designed_ = geometry();
        designedFont_ = font();
    }
    // A negative room width means no room: the designed font, no eliding and no bound.
    const bool bounded = roomWidth_ >= 0;
    const QFont shownFont = bounded ? fittingFont(designedFont_, roomWidth_) : designedFont_;
    QString shown = caption_;
    if (bounded && widthFor(shownFont, shown) > roomWidth_)
        shown = QFontMetrics(shownFont).elidedText(caption_, Qt::ElideRight, roomWidth_ - widthFor(shownFont, QString()));
    if (shownFont != font())
        setFont(shownFont);
    setText(shown);

    // Never narrower than the designed place, and never wider than the room.
    int needed = qMax(designed_.width(), widthFor(shownFont, shown));
    if (bounded)
        needed = qMin(needed, roomWidth_);
    int left = alignedLeft(*this, designed_, needed);
    if (bounded)
        left = qBound(roomLeft_, left, roomLeft_ + roomWidth_ - needed);
    setGeometry(left, designed_.top(), needed, designed_.height());
}

void TLabel::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TLabel::setFontColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

QRect fittedLabelPlace(const QLabel &label, const QRect &designed)
{
    // Gives the same placement for a plain QLabel, measured by its size hint.
    const int needed = qMax(designed.width(), label.sizeHint().width());
    return {alignedLeft(label, designed, needed), designed.top(), needed, designed.height()};
}
