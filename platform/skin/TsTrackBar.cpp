#include "skin/TsTrackBar.h"

#include "skin/SkinPaint.h"

#include <QPainter>
#include <QStyleOptionSlider>

TsTrackBar::TsTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent), SkinClient(this, QStringLiteral("TRACKBAR"))
{
    setTickPosition(QSlider::NoTicks);
    setAttribute(Qt::WA_Hover);
    connect(this, &QSlider::valueChanged, this, &TsTrackBar::OnChange);
    applySkin();
}

void TsTrackBar::paintEvent(QPaintEvent *event)
{
    const SectionStyle *s = skinStyle();
    if (!s) {
        QSlider::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter p(this);
    // The groove: a thin bar across the whole width, the part before the thumb in the hot look.
    const int grooveHeight = 6;
    const QRect groove(2, (height() - grooveHeight) / 2, width() - 4, grooveHeight);
    SkinPaint::background(p, groove, *s, s->normal);
    const bool mirrored = option.upsideDown;
    QRect done = groove.adjusted(1, 1, -1, -1);
    if (mirrored)
        done.setLeft(handle.center().x());
    else
        done.setRight(handle.center().x());
    SkinPaint::fill(p, done, s->hot);
    // The thumb: a rounded block in the hot look under the mouse, the pressed look while dragged.
    SectionStyle thumb = *s;
    thumb.radius = qMax(3, s->radius);
    const bool hot = isEnabled() && (option.activeSubControls & QStyle::SC_SliderHandle);
    const SkinLook &look = isEnabled() ? thumb.look(hot, isSliderDown()) : thumb.normal;
    SkinLook face = look;
    if (!isSliderDown() && !hot)
        face = {s->normal.text, s->normal.text.lighter(130), s->normal.border, s->normal.text};
    SkinPaint::background(p, handle.adjusted(1, 1, -1, -1), thumb, face);
}
