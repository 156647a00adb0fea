#pragma once
// Where something is drawn in a grab: the columns of an area whose pixels differ from the
// background colour at a given point.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <utility>

// {left, right} of the ink; left > right when there is none.
inline std::pair<int, int> inkColumns(const QImage &image, QPoint background, QRect area)
{
    const QRgb paper = image.pixel(background);
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != paper) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}
