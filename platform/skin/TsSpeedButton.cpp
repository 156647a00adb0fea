/*
 * Stores each look setting and repaints on change; content() gathers the picture, caption, layout,
 * spacing and reflection into a ButtonContent, and paintEvent picks the skin's look for the hot
 * and pressed states (or the style's tool-button panel when no skin draws it), sets the text
 * colour and draws that content inside contentRect().
 */
#include "skin/TsSpeedButton.h"

#include "skin/SkinPaint.h"
#include "skin/TsAlphaImageList.h"

#include <QPainter>
#include <QStyleOption>

TsSpeedButton::TsSpeedButton(QWidget *parent) : QAbstractButton(parent), SkinClient(this, QStringLiteral("SPEEDBUTTON"))
{
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving: the hot look
    applySkin();
}

void TsSpeedButton::setFlat(bool flat)
{
    flat_ = flat;
    update();
}

void TsSpeedButton::setImages(TsAlphaImageList *images)
{
    images_ = images;
    update();
}

void TsSpeedButton::setImageIndex(int index)
{
    imageIndex_ = index;
    update();
}

void TsSpeedButton::setLayout(GlyphLayout layout)
{
    layout_ = layout;
    update();
}

void TsSpeedButton::setSpacing(int pixels)
{
    spacing_ = pixels;
    update();
}

void TsSpeedButton::setReflected(bool reflected)
{
    reflected_ = reflected;
    update();
}

ButtonContent TsSpeedButton::content() const
{
    const TsAlphaImageList *images = images_.data();
    // A list that was never set, or one destroyed since (the QPointer then reads null), gives an
    // empty pixmap.
    const QPixmap picture = images ? images->pixmap(imageIndex_) : QPixmap();
    return {picture, text(), layout_, spacing_, reflected_, isEnabled(), false, {}};
}

void TsSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Both states are false while disabled, so a disabled button keeps the normal look and a flat
    // one draws no background.
    const bool hot = isEnabled() && underMouse();
    const bool down = isEnabled() && isDown();
    ButtonContent content = this->content();
    if (const SectionStyle *s = skinStyle()) {
        const SkinLook &look = s->look(hot, down);
        if (!flat_ || hot || down)
            SkinPaint::background(p, rect(), *s, look);
        // Enabled text takes the colour of the chosen look; disabled text uses the section's own
        // disabledText colour.
        content.textColour = isEnabled() ? textColour(look) : s->disabledText;
    } else {
        if (!flat_ || hot || down) {
            QStyleOption option;
            option.initFrom(this);
            option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, this);
        }
        // Without a skin the caption uses ButtonText from the palette's Disabled group when
        // disabled, otherwise the Active group.
        content.textColour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    }
    content.draw(p, *this, contentRect());
}
