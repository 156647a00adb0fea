#pragma once
// Shows one built page at a zoom, on a white sheet, through the report painter.

#include "report/QRPage.h"

#include <QSizeF>
#include <QWidget>

class QRPageView : public QWidget
{
public:
    explicit QRPageView(QWidget *parent = nullptr);

    void setPage(const QRPage *page, QSizeF paperMm);
    void setPixelsPerMm(double pixelsPerMm);
    double pixelsPerMm() const { return pixelsPerMm_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QRPage *page_ = nullptr;
    QSizeF paperMm_{420, 297};
    double pixelsPerMm_ = 1;
};
