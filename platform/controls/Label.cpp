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
    const int needed = qMax(designed_.width(), sizeHint().width());
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    int left = designed_.left();
    if (horizontal & Qt::AlignRight)
        left = designed_.right() + 1 - needed;
    else if (horizontal & Qt::AlignHCenter)
        left = designed_.left() + (designed_.width() - needed) / 2;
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
