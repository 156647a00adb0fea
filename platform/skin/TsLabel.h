#pragma once
// Skinned labels. TsLabel takes its text colour from its manager's palette (its section, or
// "PANEL" when none is given) unless the form gives a font colour. TsLabelFX adds a drop
// shadow. TsStickyLabel keeps itself at the left end of another control.

#include "skin/SkinClient.h"

#include <QLabel>
#include <QPointer>

class TsLabel : public QLabel, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TsLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

class TsLabelFX : public TsLabel
{
    Q_OBJECT

public:
    explicit TsLabelFX(QWidget *parent = nullptr);

    QColor ShadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor &colour);
    int ShadowOffset() const { return shadowOffset_; }
    void setShadowOffset(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor shadowColor_ = QColor(0x40, 0x40, 0x40);
    int shadowOffset_ = 1;
};

class TsStickyLabel : public TsLabel
{
    Q_OBJECT

public:
    explicit TsStickyLabel(QWidget *parent = nullptr);

    // Stands left of the control, Gap pixels away, centred on its height; follows it.
    void setAttachTo(QWidget *control);
    QWidget *AttachTo() const { return attachTo_; }
    int Gap() const { return gap_; }
    void setGap(int pixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stick();

    QPointer<QWidget> attachTo_;
    int gap_ = 0;
};
