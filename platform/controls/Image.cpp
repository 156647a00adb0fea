/*
 * Keeps the picture either decoded or as a pending decoder. A shown copy, with the transparent
 * colour applied, is built only when painting needs it. Setting the picture or the transparency
 * marks that copy stale. The other setters only repaint. Painting draws the shown copy into
 * pictureRect. A left press followed by a release inside the control emits OnClick.
 */
#include "controls/Image.h"

#include "controls/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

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

const QImage &TImage::Picture() const
{
    // The decoder is taken out before it runs, so it runs at most once; if it throws, the picture
    // stays empty.
    if (pendingPicture_)
        picture_ = std::exchange(pendingPicture_, nullptr)();
    return picture_;
}

void TImage::setPicture(const QImage &picture)
{
    // Dropping a pending decoder stops a later Picture() from replacing this picture with the
    // deferred one.
    pendingPicture_ = nullptr;
    picture_ = picture;
    rebuildShown();
}

void TImage::loadPicture(const QString &path)
{
    if (!path.startsWith(u':')) {
        setPicture(::loadPicture(path));
        return;
    }
    auto picture = deferredPicture(path);
    picture_ = QImage();
    pendingPicture_ = std::move(picture);
    rebuildShown();
}

void TImage::loadPictureData(const QByteArray &bytes)
{
    setPicture(decodePicture(bytes));
}

void TImage::rebuildShown()
{
    // Only marks the copy stale; it is rebuilt on the next paint, so several changes cost one
    // rebuild.
    shownStale_ = true;
    update();
}

const QImage &TImage::shown() const
{
    if (!shownStale_)
        return shown_;
    shownStale_ = false;
    const QImage &picture = Picture();
    shown_ = picture;
    if (transparent_ && !picture.isNull() && !picture.hasAlphaChannel()) {
        shown_ = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = picture.pixel(0, picture.height() - 1);
        const QImage mask = picture.createMaskFromColor(key, Qt::MaskOutColor);
        shown_.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
    }
    return shown_;
}

QRect TImage::pictureRect() const
{
    int w = Picture().width();
    int h = Picture().height();
    const int cw = width();
    const int ch = height();
    // For example, a 400x200 picture in a 100x100 control with Proportional: scale is min(0.25,
    // 0.5), giving 100x50, placed at (0,25) when centred. Stretch alone gives 100x100.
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
    const QImage *picture = nullptr;
    try {
        picture = &shown();
    } catch (const EInvalidGraphic &) {
        // An embedded picture that does not decode shows nothing; the pictures' own tests
        // decode every one of them.
        return;
    }
    if (picture->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), *picture);
}

// The press is taken, so the release comes here too.
void TImage::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored and pass on to the parent.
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
