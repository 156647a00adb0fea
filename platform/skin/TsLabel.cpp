/*
 * Paints and positions the label variants. TsLabelFX draws its text twice: first in a translucent
 * shadow colour offset by ShadowOffset, then in the palette's window text colour. TsStickyLabel
 * filters its attached control's move and resize events and repositions itself to that control's
 * left. The QPointer lets the attached control be deleted without leaving a dangling pointer.
 */
#include "skin/TsLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TsLabel::TsLabel(QWidget *parent) : QLabel(parent), SkinClient(this, QString())
{
    applySkin();
}

TsLabelFX::TsLabelFX(QWidget *parent) : TsLabel(parent) {}

void TsLabelFX::setShadowColor(const QColor &colour)
{
    shadowColor_ = colour;
    update();
}

void TsLabelFX::setShadowOffset(int pixels)
{
    shadowOffset_ = pixels;
    update();
}

void TsLabelFX::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The painter reads the text in the label's direction (else a trailing colon of an
    // Arabic caption lands at its right, its start); the alignment is already visual.
    p.setLayoutDirection(layoutDirection());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // AlignAbsolute stops the painter from mirroring an alignment that visualAlignment has already
    // made visual.
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::AlignAbsolute)
        | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setFont(font());
    QColor shadow = shadowColor_;
    // The shadow's alpha is scaled to three quarters: the default opaque 255 becomes 191.
    shadow.setAlpha(shadow.alpha() * 3 / 4);
    p.setPen(shadow);
    p.drawText(area.translated(shadowOffset_, shadowOffset_), flags, text());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(area, flags, text());
}

TsStickyLabel::TsStickyLabel(QWidget *parent) : TsLabel(parent) {}

void TsStickyLabel::setAttachTo(QWidget *control)
{
    // The filter is removed from the old control so that its moves no longer drag this label
    // along.
    if (attachTo_)
        attachTo_->removeEventFilter(this);
    attachTo_ = control;
    if (control)
        control->installEventFilter(this);
    stick();
}

void TsStickyLabel::setGap(int pixels)
{
    gap_ = pixels;
    stick();
}

bool TsStickyLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == attachTo_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        stick();
    return TsLabel::eventFilter(watched, event);
}

void TsStickyLabel::stick()
{
    QWidget *control = attachTo_.data();
    QWidget *parent = parentWidget();
    if (!control || !parent)
        return;
    QRect target = control->geometry();
    // When the control has a different parent, its top left is mapped through global coordinates
    // into this label's parent, and its size is kept from geometry().
    if (control->parentWidget() != parent)
        target.moveTopLeft(parent->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))));
    // Example: a control at x=100, y=50, 24 pixels high, and a 60x16 label with gap 4 put the
    // label at x=36, y=54.
    move(target.left() - width() - gap_, target.top() + (target.height() - height()) / 2);
}
