#pragma once
// The page a page control leaves, fading out over the new one for the drawing manager's
// page-change time. Deletes itself when done.

#include <QPixmap>
#include <QWidget>

class PageFade : public QWidget
{
    Q_OBJECT

public:
    PageFade(QWidget *parent, const QRect &place, QPixmap leaving, int milliseconds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap leaving_;
    qreal opacity_ = 1.0;
};
