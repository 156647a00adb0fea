/*
 * Draws a push button with a skin section's background and a glyph-and-caption layout, or with the
 * platform style's bevel when no skin section is found. The glyph is either set directly or given
 * as a loader, which Glyph() runs once on first request and then forgets. paintEvent asks for the
 * glyph, so the first paint is what triggers the load. Enter and Return without modifiers click
 * the focused button.
 */
#include "skin/TsBitBtn.h"

#include "skin/SkinPaint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

TsBitBtn::TsBitBtn(QWidget *parent) : QPushButton(parent), SkinClient(this, QStringLiteral("BUTTON"))
{
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving: the hot look
    applySkin();
}

QPixmap TsBitBtn::Glyph() const
{
    // The loader is moved out of the member before it is called, so it runs at most once; later
    // calls return the cached pixmap.
    if (pendingGlyph_)
        glyph_ = std::exchange(pendingGlyph_, nullptr)();
    return glyph_;
}

void TsBitBtn::setGlyph(const QPixmap &glyph)
{
    // Dropping any pending loader keeps the next Glyph() call from overwriting this pixmap.
    pendingGlyph_ = nullptr;
    glyph_ = glyph;
    update();
}

void TsBitBtn::setGlyphLoader(std::function<QPixmap()> load)
{
    // The old glyph is cleared so that a stale picture is never shown in place of the loader's
    // result.
    glyph_ = QPixmap();
    pendingGlyph_ = std::move(load);
    update();
}

void TsBitBtn::setLayout(GlyphLayout layout)
{
    layout_ = layout;
    update();
}

void TsBitBtn::setSpacing(int pixels)
{
    spacing_ = pixels;
    update();
}

void TsBitBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ButtonContent content{Glyph(), text(), layout_, spacing_, false, isEnabled(), false, {}};
    // A checked button is drawn with the same pressed look as one held down.
    const bool down = isDown() || isChecked();
    if (const SectionStyle *s = skinStyle()) {
        const SkinLook &look = isEnabled() ? s->look(underMouse(), down) : s->normal;
        SkinPaint::background(p, rect(), *s, look);
        content.textColour = isEnabled() ? textColour(look) : s->disabledText;
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        // Text and icon are stripped so only the bevel comes from the style; ButtonContent draws
        // both itself.
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
        content.textColour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    }
    // A pressed button shifts its content one pixel right and down: the 3-pixel inset becomes 4,4
    // at the top left and -2,-2 at the bottom right.
    const int shift = down ? 1 : 0;
    content.draw(p, *this, rect().adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void TsBitBtn::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, wherever it stands; a window has no
    // default button of its own.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
