/*
 * Shows a still of the leaving page over the new one and fades it out. A child animation runs the
 * opacity from 1 to 0, each step repaints, and the end deletes the widget along with the
 * animation.
 */
#include "skin/PageFade.h"

#include <QPainter>
#include <QVariantAnimation>

PageFade::PageFade(QWidget *parent, const QRect &place, QPixmap leaving, int milliseconds)
    : QWidget(parent), leaving_(std::move(leaving))
{
    // Clicks pass through to the new page underneath while the fade runs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(place);
    auto *fade = new QVariantAnimation(this);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(milliseconds);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        opacity_ = value.toReal();
        update();
    });
    connect(fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
    fade->start();
}

void PageFade::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(opacity_);
    p.drawPixmap(0, 0, leaving_);
}
