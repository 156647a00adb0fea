#pragma once
// Whole numbers written out in Arabic words, for the amount line of the
// expense statement. Pure: no state, reentrant, QtCore only.

#include <QString>

namespace StringTool {

// The Arabic words of n, first word first, for 1 to 999,999,999
// ("خمسة و عشرون الف و ثلاثمائة" for 25,300); the empty text for 0, for
// negative numbers and for 1,000,000,000 and above. Never fails.
QString NumberToWords(qint32 n);

} // namespace StringTool
