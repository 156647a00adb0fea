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
    void setCaption(const QString &caption) { setText(caption); }

    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on) { setAutoFillBackground(!on); }

    // The background, shown when the label is not transparent.
    void setColor(const QColor &color);
    void setFontColor(const QColor &color);
};
