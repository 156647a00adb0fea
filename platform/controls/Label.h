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

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Grows the label to fit a caption wider than its place, about the point its
    // alignment keeps (the left edge, the right edge or the centre); never shrinks it
    // below the place it was given. A label out of sight is fitted when it is next shown
    // (measuring loads its font, which nothing else may need before then).
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // With AutoSize, the span of the parent (x from `left`, `width` wide) that the label may
    // take and never leaves: it is moved inside it, and a caption wider than the span is
    // drawn smaller, down to two thirds of the font's size, and only past that cut short
    // with an ellipsis. Unset: no bound.
    void setAutoSizeRoom(int left, int width);

    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on) { setAutoFillBackground(!on); }

    // The background, shown when the label is not transparent.
    void setColor(const QColor &color);
    void setFontColor(const QColor &color);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refit();
    void fitCaption();
    QFont fittingFont(const QFont &designed, int room) const;
    int widthFor(const QFont &font, const QString &text) const;

    QString caption_;
    bool autoSize_ = false;
    bool fitPending_ = false; // changed while out of sight
    QRect designed_;     // the place given before the label first grew
    QFont designedFont_; // the font given before it was first made smaller
    int roomLeft_ = 0;
    int roomWidth_ = -1; // no bound
};

// Where a label given the place `designed` stands once grown to fit its caption, about
// the point its alignment keeps (the left edge, the right edge or the centre); never
// smaller than `designed`. For any label, skinned ones included.
QRect fittedLabelPlace(const QLabel &label, const QRect &designed);
