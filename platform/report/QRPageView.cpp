/*
 * Paints one built page on a white sheet through QRPainter, sized to the paper at the current
 * zoom; changing the zoom reapplies the same page.
 */
#include "report/QRPageView.h"

#include "report/QRPainter.h"

#include <QPainter>

QRPageView::QRPageView(QWidget *parent) : QWidget(parent)
{
    // Pages are drawn as they are laid out: never mirrored by the window's direction.
    setLayoutDirection(Qt::LeftToRight);
}

void QRPageView::setPage(const QRPage *page, QSizeF paperMm)
{
    page_ = page;
    paperMm_ = paperMm;
    // Landscape A3, 420 by 297 mm, at 2 pixels per millimetre gives a fixed 840 by 594 widget.
    setFixedSize(qRound(paperMm_.width() * pixelsPerMm_), qRound(paperMm_.height() * pixelsPerMm_));
    update();
}

void QRPageView::setPixelsPerMm(double pixelsPerMm)
{
    pixelsPerMm_ = pixelsPerMm;
    setPage(page_, paperMm_);
}

void QRPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (page_)
        QRPainter::paintPage(painter, *page_, pixelsPerMm_);
}
