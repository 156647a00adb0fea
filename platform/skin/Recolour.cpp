#include "skin/Recolour.h"

#include <algorithm>
#include <cmath>

namespace Recolour {

namespace {

bool unchanged(int hueOffset, int saturation)
{
    return hueOffset % 360 == 0 && saturation == 0;
}

// One pixel recoloured in the HSL model, on channels of 0..255: the lightness stays, the
// chroma is scaled with the saturation (within what that lightness allows) and the hue is
// turned by `turn` sixths of the wheel. Plain arithmetic, no colour objects: it runs for
// every pixel of a picture.
struct PixelRecolour
{
    float turn;  // 0 <= turn < 6
    float scale; // (100 + saturation) / 100

    QRgb apply(QRgb pixel) const
    {
        const float r = static_cast<float>(qRed(pixel));
        const float g = static_cast<float>(qGreen(pixel));
        const float b = static_cast<float>(qBlue(pixel));
        const float hi = std::max(r, std::max(g, b));
        const float lo = std::min(r, std::min(g, b));
        const float chroma = hi - lo;
        if (chroma <= 0.0f)
            return pixel; // a grey has no hue to turn and no saturation to scale
        const float sum = hi + lo; // twice the lightness
        const float room = 255.0f - std::fabs(sum - 255.0f);
        const float c = std::min(chroma * scale, room);
        float h; // 0..6
        if (hi == r)
            h = (g - b) / chroma;
        else if (hi == g)
            h = 2.0f + (b - r) / chroma;
        else
            h = 4.0f + (r - g) / chroma;
        h += turn;
        if (h < 0.0f)
            h += 6.0f;
        else if (h >= 6.0f)
            h -= 6.0f;
        const int sector = std::min(static_cast<int>(h), 5);
        const float f = h - static_cast<float>(sector);
        const float x = c * ((sector & 1) ? 1.0f - f : f);
        const float m = (sum - c) * 0.5f + 0.5f; // rounds as it truncates below
        float rr = m, gg = m, bb = m;
        switch (sector) {
        case 0: rr += c; gg += x; break;
        case 1: rr += x; gg += c; break;
        case 2: gg += c; bb += x; break;
        case 3: gg += x; bb += c; break;
        case 4: rr += x; bb += c; break;
        default: rr += c; bb += x; break;
        }
        return qRgba(channel(rr), channel(gg), channel(bb), qAlpha(pixel));
    }

    static int channel(float v) { return std::clamp(static_cast<int>(v), 0, 255); }
};

SkinLook look(const SkinLook &l, int h, int s)
{
    return {colour(l.color, h, s), colour(l.color2, h, s), colour(l.border, h, s), colour(l.text, h, s)};
}

} // namespace

QColor colour(const QColor &c, int hueOffset, int saturation)
{
    if (!c.isValid() || unchanged(hueOffset, saturation))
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
    if (source.isNull() || unchanged(hueOffset, saturation))
        return source;
    const PixelRecolour change{static_cast<float>((hueOffset % 360 + 360) % 360) / 60.0f,
                               static_cast<float>(100 + saturation) / 100.0f};
    // Worked on premultiplied pixels: opaque and clear ones as they are, only the partly
    // transparent ones unpremultiplied around the change. An opaque picture stays opaque.
    QImage out = source.convertToFormat(source.format() == QImage::Format_RGB32 ? QImage::Format_RGB32
                                                                              : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p);
            if (alpha == 255)
                line[x] = change.apply(p);
            else if (alpha != 0)
                line[x] = qPremultiply(change.apply(qUnpremultiply(p)));
        }
    }
    return out;
}

SkinData skin(const SkinData &source, int hueOffset, int saturation)
{
    SkinData out = source;
    QHash<qint64, QImage> pictures; // by the source picture, so a shared one is done once
    for (SectionStyle &s : out.sections) {
        s.normal = look(s.normal, hueOffset, saturation);
        s.hot = look(s.hot, hueOffset, saturation);
        s.pressed = look(s.pressed, hueOffset, saturation);
        s.disabledText = colour(s.disabledText, hueOffset, saturation);
        if (s.picture.isNull())
            continue;
        auto it = pictures.constFind(s.picture.cacheKey());
        if (it == pictures.constEnd())
            it = pictures.insert(s.picture.cacheKey(), image(s.picture, hueOffset, saturation));
        s.picture = it.value();
    }
    return out;
}

} // namespace Recolour
