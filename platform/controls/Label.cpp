#include "controls/Label.h"

#include <QStyle>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (autoSize_)
        fitCaption();
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitCaption();
}

void TLabel::fitCaption()
{
    if (designed_.isNull())
        designed_ = geometry();
    setGeometry(fittedLabelPlace(*this, designed_));
}

QRect fittedLabelPlace(const QLabel &label, const QRect &designed)
{
    const int needed = qMax(designed.width(), label.sizeHint().width());
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment()) & Qt::AlignHorizontal_Mask;
    int left = designed.left();
    if (horizontal & Qt::AlignRight)
        left = designed.right() + 1 - needed;
    else if (horizontal & Qt::AlignHCenter)
        left = designed.left() + (designed.width() - needed) / 2;
    return {left, designed.top(), needed, designed.height()};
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
