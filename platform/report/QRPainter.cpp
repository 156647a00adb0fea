#include "QRPainter.h"

#include "QRPage.h"

#include <QFont>
#include <QPainter>
#include <QTextLayout>

namespace {

// Logical units per millimetre while drawing: fine enough that font pixel sizes,
// which are whole numbers, stay within a fraction of a percent of their points.
constexpr double kUnits = 100.0;

QRectF units(const QRectF &mm)
{
    return {mm.x() * kUnits, mm.y() * kUnits, mm.width() * kUnits, mm.height() * kUnits};
}

QFont qtFont(const TQRFont &f)
{
    QFont font(f.Name);
    font.setPixelSize(qMax(1, qRound(f.Size * 25.4 / 72.0 * kUnits)));
    font.setBold(f.Bold);
    font.setUnderline(f.Underline);
    font.setItalic(f.Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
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

Qt::Alignment qtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

void drawText(QPainter &painter, const QRPrimitive &p)
{
    const QRectF box = units(p.box);
    QTextLayout layout(p.text, qtFont(p.font));
    QTextOption option;
    option.setWrapMode(p.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Absolute: a right-to-left text set against the right edge stays at the right edge.
    option.setAlignment(qtAlignment(p.alignment) | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    // Lines that do not fit in the box are not printed; the first line always is.
    std::vector<QTextLine> lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (!lines.empty() && y + line.height() > box.height() + 0.01 * kUnits)
            break;
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.push_back(line);
    }
    layout.endLayout();

    painter.setPen(p.font.Color);
    const bool clip = !p.wordWrap;
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (const QTextLine &line : lines)
        line.draw(&painter, box.topLeft());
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
