#pragma once
// The colours the layouts name, with the values Windows gives them.

#include <QColor>

inline const QColor clBlack(0, 0, 0);
inline const QColor clBlue(0, 0, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clMaroon(128, 0, 0);
inline const QColor clPurple(128, 0, 128);
// System colours, as a standard Windows scheme sets them.
inline const QColor cl3DLight(227, 227, 227);
inline const QColor clInactiveBorder(244, 247, 252);
inline const QColor clWindowText(0, 0, 0);
