#include "report/QRPainter.h"

#include "report/QRPage.h"
#include "report/QRTextFit.h"

#include <QPainter>

namespace {

// Logical units per millimetre while drawing: fine enough that font pixel sizes,
// which are whole numbers, stay within a fraction of a percent of their points.
constexpr double kUnits = QRTextFit::kUnitsPerMm;

QRectF units(const QRectF &mm)
{
    return {mm.x() * kUnits, mm.y() * kUnits, mm.width() * kUnits, mm.height() * kUnits};
}

QPen qtPen(const TQRPen &pen, double pixelsPerMm)
{
    // A hairline is 0.15 mm, and never thinner than one device pixel.
    const double mm = pen.Width > 0 ? pen.Width : qMax(0.15, 1.0 / pixelsPerMm);
    QPen out(pen.Color, mm * kUnits);
    out.setCapStyle(Qt::SquareCap);
    out.setJoinStyle(Qt::MiterJoin);
    return out;
}

void drawText(QPainter &painter, const QRPrimitive &p)
{
    const QRFittedText text(p);
    painter.setPen(p.font.Color);
    const bool clip = !p.wordWrap;
    if (clip) {
        painter.save();
        // Fitted ink may touch the box's edge.
        painter.setClipRect(units(p.box).adjusted(-kUnits / 10, -kUnits / 10, kUnits / 10, kUnits / 10),
                            Qt::IntersectClip);
    }
    text.draw(painter);
    if (clip)
        painter.restore();
}

void drawRect(QPainter &painter, const QRPrimitive &p, double pixelsPerMm)
{
    painter.setPen(p.outlined ? qtPen(p.pen, pixelsPerMm) : QPen(Qt::NoPen));
    painter.setBrush(p.brush.Filled ? QBrush(p.brush.Color) : QBrush(Qt::NoBrush));
    painter.drawRect(units(p.box));
}

void drawLine(QPainter &painter, const QRPrimitive &p, double pixelsPerMm)
{
    painter.setPen(qtPen(p.pen, pixelsPerMm));
    painter.drawLine(units(p.box).topLeft(), units(p.box).bottomRight());
}

} // namespace

namespace QRPainter {

void paintPage(QPainter &painter, const QRPage &page, double pixelsPerMm, QPointF offset)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(offset);
    painter.scale(pixelsPerMm / kUnits, pixelsPerMm / kUnits);
    for (const QRPrimitive &p : page.items) {
        switch (p.kind) {
        case QRPrimitive::Text: drawText(painter, p); break;
        case QRPrimitive::Rect: drawRect(painter, p, pixelsPerMm); break;
        case QRPrimitive::Line: drawLine(painter, p, pixelsPerMm); break;
        }
    }
    painter.restore();
}

} // namespace QRPainter
