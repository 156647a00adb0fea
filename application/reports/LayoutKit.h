#pragma once
// Small helpers the report layouts share: an item placed by its left and right edge
// and its top, in millimetres from the band's top-left corner.

#include "report/QRBands.h"
#include "report/QRItems.h"

namespace LayoutKit {

template <class Item>
Item *place(Item *item, const QString &name, double from, double to, double at, double height)
{
    item->setObjectName(name);
    item->SetBounds(from, at, to - from, height);
    return item;
}

inline TQRFont font(const char *family, double size, bool bold = true)
{
    TQRFont f;
    f.Name = QString::fromLatin1(family);
    f.Size = size;
    f.Bold = bold;
    return f;
}

// A rectangle outlined with a hairline, filled or not.
TQRShape *frame(TQRBand *band, const QString &name, double left, double right, double top, double bottom,
                const QColor &fill = QColor());
TQRShape *verticalRule(TQRBand *band, double x, double top, double bottom);
TQRShape *horizontalRule(TQRBand *band, double left, double right, double y);

} // namespace LayoutKit
