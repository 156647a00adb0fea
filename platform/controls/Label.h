#pragma once
// A text label: caption, alignment, word wrap and font as QLabel has them; a
// background colour unless transparent.

#include <QColor>
#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    // Grows the label to fit a caption wider than its place, about the point its
    // alignment keeps (the left edge, the right edge or the centre); never shrinks it
    // below the place it was given.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on) { setAutoFillBackground(!on); }

    // The background, shown when the label is not transparent.
    void setColor(const QColor &color);
    void setFontColor(const QColor &color);

private:
    void fitCaption();

    bool autoSize_ = false;
    QRect designed_; // the place given before the label first grew
};

// Where a label given the place `designed` stands once grown to fit its caption, about
// the point its alignment keeps (the left edge, the right edge or the centre); never
// smaller than `designed`. For any label, skinned ones included.
QRect fittedLabelPlace(const QLabel &label, const QRect &designed);
