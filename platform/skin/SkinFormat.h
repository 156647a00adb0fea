#pragma once
// Reads a skin from its files: "skin.ini" (sections of key=value lines) and the pictures
// it names. The same files come from a skin folder or from a packed skin.
//
//   [SKIN]            Name=..., Format=1
//   [PANEL]           Color, Color2 (gradient end), Border, Text: "#rrggbb", "#aarrggbb" or "none"
//                     Hot..., Pressed... (HotColor, PressedText, ...): the other states
//                     DisabledText, BorderWidth, Radius, Picture=<file>, Inherit=<earlier section>

#include "skin/SkinData.h"

#include <QByteArray>
#include <QHash>

#include <functional>

namespace SkinFormat {

inline constexpr const char *mainFile = "skin.ini";
// A picture is decoded only when neither side is longer than this, and only while the
// skin's distinct pictures together stay within maxSkinPixels (64 MB decoded): as much as
// one picture of the largest size.
inline constexpr int maxPictureSide = 4096;
inline constexpr qint64 maxSkinPixels = qint64(maxPictureSide) * maxPictureSide;

// Gives the bytes of one file of the skin by its plain name; throws ESkinError when it
// cannot. Only "skin.ini" and the pictures it names are asked for, each once.
using FileReader = std::function<QByteArray(const QString &name)>;

// Throws ESkinError naming the file, line or section at fault.
SkinData parse(const FileReader &read);
SkinData parse(const QHash<QString, QByteArray> &files);

} // namespace SkinFormat
