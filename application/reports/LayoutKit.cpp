/*
 * Draws outlined rectangles and hairline rules on a band, each shape created on that band and
 * positioned through place(), which takes left and right edges and a top.
 */
#include "application/reports/LayoutKit.h"

namespace LayoutKit {

TQRShape *frame(TQRBand *band, const QString &name, double left, double right, double top, double bottom,
                const QColor &fill)
{
    auto *s = place(new TQRShape(band), name, left, right, top, bottom - top);
    s->Shape = qrsRectangle;
    // With no valid fill colour, the default, the brush gets white and false; a valid colour is
    // used with true.
    s->Brush = {fill.isValid() ? fill : QColor(Qt::white), fill.isValid()};
    return s;
}

TQRShape *verticalRule(TQRBand *band, double x, double top, double bottom)
{
    auto *s = place(new TQRShape(band), QString(), x, x, top, bottom - top);
    s->Shape = qrsVertLine;
    return s;
}

TQRShape *horizontalRule(TQRBand *band, double left, double right, double y)
{
    auto *s = place(new TQRShape(band), QString(), left, right, y, 0);
    s->Shape = qrsHorLine;
    return s;
}

} // namespace LayoutKit
