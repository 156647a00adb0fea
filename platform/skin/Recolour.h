#pragma once
// Hue offset and saturation applied to a skin: every colour is turned round the colour wheel
// by the offset (degrees) and its saturation scaled by (100 + saturation) / 100, so -100 gives
// grey and 100 doubles it. Lightness and alpha stay as they are.

#include "skin/SkinData.h"

namespace Recolour {

QColor colour(const QColor &c, int hueOffset, int saturation);
// The same for every pixel of a picture, computed directly on the pixel values; a result
// differs from colour() by at most one step per channel.
QImage image(const QImage &source, int hueOffset, int saturation);
// A picture that several sections share is recoloured once.
SkinData skin(const SkinData &source, int hueOffset, int saturation);

} // namespace Recolour
