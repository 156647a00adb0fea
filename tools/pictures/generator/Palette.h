// The colours every picture draws with: a calm navy and steel base, gold for emphasis,
// green for confirming actions and red for destructive ones.
#pragma once

#include <QColor>

namespace Palette {
inline const QColor navy{0x27, 0x49, 0x6d};
inline const QColor navyDark{0x1a, 0x33, 0x50};
inline const QColor navyDeep{0x16, 0x2b, 0x44};
inline const QColor steel{0x6f, 0x8f, 0xaf};
inline const QColor steelLight{0xa9, 0xbd, 0xd1};
inline const QColor paper{0xf7, 0xf8, 0xfa};
inline const QColor paperLine{0xb9, 0xc3, 0xce};
inline const QColor mist{0xe6, 0xec, 0xf2};
inline const QColor gold{0xc9, 0xa1, 0x4a};
inline const QColor goldLight{0xe3, 0xc6, 0x7e};
inline const QColor goldDark{0x9c, 0x7a, 0x2e};
inline const QColor green{0x2e, 0x7d, 0x5b};
inline const QColor greenLight{0xcf, 0xe6, 0xd8};
inline const QColor greenDark{0x1f, 0x5c, 0x42};
inline const QColor red{0xb5, 0x44, 0x3b};
inline const QColor redDark{0x8a, 0x2e, 0x27};
inline const QColor white{0xff, 0xff, 0xff};

// The same colour with another opacity, for watermarks and soft shading.
inline QColor faded(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}
} // namespace Palette
