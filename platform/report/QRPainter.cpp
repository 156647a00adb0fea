#include "report/QRPainter.h"

#include "report/QRPage.h"

#include <QFont>
#include <QHash>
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

QTextOption textOption(const QRPrimitive &p, bool wrap)
{
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Absolute: a right-to-left text set against the right edge stays at the right edge.
    option.setAlignment(qtAlignment(p.alignment) | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    return option;
}

// Lays the text out in lines of the box's width; returns the lines that fit in the box
// (the first always does) and whether every line did.
bool layoutLines(QTextLayout &layout, const QRectF &box, std::vector<QTextLine> &lines)
{
    double y = 0;
    bool all = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (!lines.empty() && y + line.height() > box.height() + 0.01 * kUnits) {
            all = false;
            break;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.push_back(line);
    }
    layout.endLayout();
    return all;
}

// The ascent of a line holding both Latin and Arabic letters in this font: the
// baseline every text of the font is set on, whatever script it holds.
double referenceAscent(const QFont &font)
{
    static QHash<QString, double> cache;
    const QString key = font.key();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QTextLayout probe(QStringLiteral("A\u0628"), font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e9);
    probe.endLayout();
    return cache[key] = line.ascent();
}

// A text slightly too long for its box would lose its last words (or the dotted blank
// of a form line) to a line that the box cannot hold. Up to this much narrower, it is
// printed whole on one line, condensed to the box's width instead.
constexpr double kMostCondensed = 0.8;

double naturalWidth(const QRPrimitive &p, const QFont &font)
{
    QTextLayout layout(p.text, font);
    layout.setTextOption(textOption(p, false));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    return line.naturalTextWidth();
}

void drawText(QPainter &painter, const QRPrimitive &p)
{
    const QRectF box = units(p.box);
    const QFont font = qtFont(p.font);
    QTextLayout layout(p.text, font);
    layout.setTextOption(textOption(p, p.wordWrap));
    std::vector<QTextLine> lines;
    const bool complete = layoutLines(layout, box, lines);

    painter.setPen(p.font.Color);
    if (!complete || !p.wordWrap) {
        const double natural = naturalWidth(p, font);
        const double factor = box.width() / natural;
        if (factor < 1 && factor >= kMostCondensed) {
            QTextLayout single(p.text, font);
            single.setTextOption(textOption(p, false));
            std::vector<QTextLine> one;
            layoutLines(single, QRectF(0, 0, natural, box.height()), one);
            painter.save();
            painter.translate(box.topLeft());
            painter.scale(factor, 1);
            one.front().draw(&painter, QPointF(0, qMax(0.0, referenceAscent(font) - one.front().ascent())));
            painter.restore();
            return;
        }
    }
    const bool clip = !p.wordWrap;
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    // Lines of Latin digits alone sit on the same baseline as lines with Arabic.
    const double drop = qMax(0.0, referenceAscent(font) - lines.front().ascent());
    for (const QTextLine &line : lines)
        line.draw(&painter, box.topLeft() + QPointF(0, drop));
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
