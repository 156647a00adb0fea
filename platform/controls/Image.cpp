#include "controls/Image.h"

#include "controls/Picture.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void TImage::setProportional(bool on)
{
    proportional_ = on;
    update();
}

void TImage::setCenter(bool on)
{
    center_ = on;
    update();
}

void TImage::setTransparent(bool on)
{
    transparent_ = on;
    rebuildShown();
}

void TImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    rebuildShown();
}

void TImage::loadPicture(const QString &path)
{
    setPicture(::loadPicture(path));
}

void TImage::loadPictureData(const QByteArray &bytes)
{
    setPicture(decodePicture(bytes));
}

void TImage::rebuildShown()
{
    shown_ = picture_;
    if (transparent_ && !picture_.isNull() && !picture_.hasAlphaChannel()) {
        shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = picture_.pixel(0, picture_.height() - 1);
        const QImage mask = picture_.createMaskFromColor(key, Qt::MaskOutColor);
        shown_.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
    }
    update();
}

QRect TImage::pictureRect() const
{
    int w = picture_.width();
    int h = picture_.height();
    const int cw = width();
    const int ch = height();
    if (w > 0 && h > 0 && (stretch_ || (proportional_ && (w > cw || h > ch)))) {
        if (proportional_) {
            const double scale = std::min(double(cw) / w, double(ch) / h);
            w = std::max(1, qRound(w * scale));
            h = std::max(1, qRound(h * scale));
        } else {
            w = cw;
            h = ch;
        }
    }
    QRect rect(0, 0, w, h);
    if (center_)
        rect.moveTo((cw - w) / 2, (ch - h) / 2);
    return rect;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), shown_);
}

// The press is taken, so the release comes here too.
void TImage::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

// A click ends on the control it began on; dragging off it first is no click.
void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit OnClick();
}
