#pragma once
// Value types shared by the report components, the pages and the painter.

#include <QColor>
#include <QString>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBiDiMode { bdLeftToRight, bdRightToLeft };
enum TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };

namespace QRColors {
// The classic system colour of scroll bars (200, 200, 200). A fixed constant rather
// than the desktop palette, so a page prints the same on every machine and theme.
inline QColor scrollBar() { return QColor(200, 200, 200); }
} // namespace QRColors

// The font of a printable item. Sizes are in points; the painter converts them to
// the page's millimetre scale.
struct TQRFont
{
    QString Name = QStringLiteral("Arial");
    double Size = 10;
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    QColor Color = Qt::black;

    bool operator==(const TQRFont &) const = default;
};

struct TQRPen
{
    QColor Color = Qt::black;
    double Width = 0; // millimetres; 0 is a hairline
    bool operator==(const TQRPen &) const = default;
};

struct TQRBrush
{
    QColor Color = Qt::white;
    bool Filled = false; // false: the shape is only outlined
    bool operator==(const TQRBrush &) const = default;
};
