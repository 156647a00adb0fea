#pragma once
// The one painter of built pages: the preview, printers, PDF files and PNG pictures all
// draw through it. Text is laid out here, at drawing time, in design metrics, so it
// breaks into the same lines on every device.

#include <QPointF>

class QPainter;
struct QRPage;

namespace QRPainter {

// Draws `page` with its top-left corner at `offset` (device pixels), `pixelsPerMm`
// device pixels to the millimetre.
void paintPage(QPainter &painter, const QRPage &page, double pixelsPerMm, QPointF offset = {});

} // namespace QRPainter
