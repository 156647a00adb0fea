/*
 * Colour setters copy the palette, change one role and set it back, so other roles keep their
 * values.
 */
#include "Label.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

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
