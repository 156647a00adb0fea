#include "skin/Recolour.h"

#include <algorithm>
#include <cmath>

namespace Recolour {

QColor colour(const QColor &c, int hueOffset, int saturation)
{
    if (!c.isValid() || (hueOffset % 360 == 0 && saturation == 0))
        return c;
    float h = 0, s = 0, l = 0, a = 0;
    c.getHslF(&h, &s, &l, &a);
    if (h >= 0)
        h = std::fmod(h + static_cast<float>(hueOffset % 360) / 360.0f + 1.0f, 1.0f);
    s = std::clamp(s * static_cast<float>(100 + saturation) / 100.0f, 0.0f, 1.0f);
    return QColor::fromHslF(h, s, l, a).toRgb();
}

QImage image(const QImage &source, int hueOffset, int saturation)
{
    if (source.isNull() || (hueOffset % 360 == 0 && saturation == 0))
        return source;
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = colour(QColor::fromRgba(line[x]), hueOffset, saturation).rgba();
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

SkinLook look(const SkinLook &l, int h, int s)
{
    return {colour(l.color, h, s), colour(l.color2, h, s), colour(l.border, h, s), colour(l.text, h, s)};
}

} // namespace

SkinData skin(const SkinData &source, int hueOffset, int saturation)
{
    SkinData out = source;
    for (SectionStyle &s : out.sections) {
        s.normal = look(s.normal, hueOffset, saturation);
        s.hot = look(s.hot, hueOffset, saturation);
        s.pressed = look(s.pressed, hueOffset, saturation);
        s.disabledText = colour(s.disabledText, hueOffset, saturation);
        s.picture = image(s.picture, hueOffset, saturation);
    }
    return out;
}

} // namespace Recolour
