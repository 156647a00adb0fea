#pragma once
// Where a primitive's ink falls when the report painter draws it.

#include "report/QRPage.h"
#include "report/QRPainter.h"

#include <QImage>
#include <QPainter>

// The bounds of the dark pixels of `p` drawn alone, in millimetres on the paper; empty
// when nothing is inked. `pixelsPerMm` sets the precision.
inline QRectF inkOf(const QRPrimitive &p, double pixelsPerMm = 20)
{
    const double margin = 3; // millimetres around the box, for ink that leaves it
    const QRectF area = p.box.adjusted(-margin, -margin, margin, margin);
    QImage image(qRound(area.width() * pixelsPerMm), qRound(area.height() * pixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QRPainter::paintPage(painter, QRPage{{p}}, pixelsPerMm, -area.topLeft() * pixelsPerMm);
    }
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 128)
                bounds |= QRect(x, y, 1, 1);
    }
    if (bounds.isNull())
        return {};
    return {area.left() + bounds.x() / pixelsPerMm, area.top() + bounds.y() / pixelsPerMm,
            bounds.width() / pixelsPerMm, bounds.height() / pixelsPerMm};
}
