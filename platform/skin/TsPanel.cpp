/*
 * Paints a panel: the skin section's background, with the form's Color filling the inside of the
 * border, or a raised shaded panel when there is no skin. An optional caption follows,
 * word-wrapped and inset 4 pixels at the sides and 2 at the top and bottom.
 */
#include "skin/TsPanel.h"

#include "skin/SkinPaint.h"

#include <QPainter>
#include <qdrawutil.h>

TsPanel::TsPanel(QWidget *parent) : QFrame(parent), SkinClient(this, QStringLiteral("PANEL"))
{
    applySkin();
}

void TsPanel::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void TsPanel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TsPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor text;
    if (const SectionStyle *s = skinStyle()) {
        SkinPaint::background(p, rect(), *s, s->normal);
        if (Color().isValid())
            p.fillRect(rect().adjusted(s->borderWidth, s->borderWidth, -s->borderWidth, -s->borderWidth), Color());
        text = textColour(s->normal);
    } else {
        p.fillRect(rect(), palette().window());
        qDrawShadePanel(&p, rect(), palette(), false, 1);
        text = palette().color(QPalette::WindowText);
    }
    if (!caption_.isEmpty()) {
        // A disabled panel takes the palette's disabled text colour even when skinned.
        p.setPen(isEnabled() ? text : palette().color(QPalette::Disabled, QPalette::WindowText));
        // The caption reads in the panel's direction; its alignment is where the form put it.
        p.setLayoutDirection(layoutDirection());
        p.drawText(rect().adjusted(4, 2, -4, -2), static_cast<int>(alignment_ | Qt::AlignAbsolute) | Qt::TextWordWrap, caption_);
    }
}
