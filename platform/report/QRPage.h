#pragma once
// Built pages: simple primitives in millimetres from the paper's top-left corner.
// They hold text as text (never recorded drawing), so every device lays it out anew.

#include "report/QRTypes.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

struct QRPrimitive
{
    enum Kind { Text, Rect, Line };

    Kind kind = Text;
    QRectF box;              // Text and Rect: the box; Line: from topLeft to bottomRight
    QString text;            // Text
    TQRFont font;            // Text: family, size in points, style, colour
    TAlignment alignment = taLeftJustify; // edge of the box, never mirrored
    bool rightToLeft = false;
    bool wordWrap = true;    // lines that do not fit in the box are not printed
    TQRPen pen;              // Rect outline (when outlined) and Line
    bool outlined = true;    // Rect
    TQRBrush brush;          // Rect fill

    bool operator==(const QRPrimitive &) const = default;
};

struct QRPage
{
    std::vector<QRPrimitive> items;
    bool operator==(const QRPage &) const = default;
};

struct QRPages
{
    QSizeF paperSize{420.0, 297.0}; // millimetres, as printed (landscape A3 by default)
    std::vector<QRPage> pages;
    bool operator==(const QRPages &) const = default;
};
