#pragma once
// The colours the layouts name, as the class library defines them (system colours as a
// Windows desktop of the program's time shows them).

#include <QColor>

namespace Colours {

inline const QColor clBlack(0, 0, 0);
inline const QColor clWhite(255, 255, 255);
inline const QColor clBlue(0, 0, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clMaroon(128, 0, 0);
inline const QColor clPurple(128, 0, 128);
inline const QColor cl3DLight(227, 227, 227);
inline const QColor clHighlightText(255, 255, 255);
inline const QColor clInactiveBorder(244, 247, 252);
inline const QColor clMenuBar(240, 240, 240);
inline const QColor clWindowText(0, 0, 0);
// 15855332 as the class library writes it: the month and year combos' and the reference
// grids' background.
inline const QColor clPaleBlue(228, 238, 241);

} // namespace Colours
