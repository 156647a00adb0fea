#pragma once
// A picture control: draws its picture at the top left, unscaled, unless told to
// stretch, keep proportions or centre. OnClick: a left button pressed and released on it.

#include <QImage>
#include <QWidget>

#include <functional>

class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    // Scales down a picture larger than the control (and up as well with Stretch),
    // keeping its proportions.
    bool Proportional() const { return proportional_; }
    void setProportional(bool on);
    bool Center() const { return center_; }
    void setCenter(bool on);
    // The colour of the bottom-left pixel shows what lies behind, for pictures
    // without an alpha channel.
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);

    const QImage &Picture() const;
    void setPicture(const QImage &picture);
    // A file, decoded at once; or an embedded picture (":/..."), which must exist and is
    // decoded when it is first needed (shown, or asked for), so that a window built long
    // before it is shown costs no decoding. Raises EInvalidGraphic.
    void loadPicture(const QString &path);
    void loadPictureData(const QByteArray &bytes);

    // Where the picture is drawn within the control.
    QRect pictureRect() const;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuildShown();
    const QImage &shown() const;

    // Decoded when first needed: an embedded picture not decoded yet, and what is shown.
    mutable std::function<QImage()> pendingPicture_;
    mutable QImage picture_;
    mutable QImage shown_; // the picture with its transparent colour applied
    mutable bool shownStale_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
};
