#pragma once
// A skinned panel (section "PANEL" unless told otherwise) with an optional caption.

#include "skin/SkinClient.h"

#include <QFrame>

class TsPanel : public QFrame, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TsPanel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};
