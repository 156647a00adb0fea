#pragma once
// Picture masks for numbers: '0' a digit always printed, '#' a digit printed only when
// significant, ',' thousands grouping, '.' the decimal point followed by as many
// decimals as the mask has. Separators come from the regional settings.

#include <QString>

namespace QRNumeric {

struct Mask
{
    int minIntegerDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool grouped = false;
};

// Raises EQRError naming the mask when it holds anything else.
Mask parseMask(const QString &mask);

// Rounded half away from zero on the value's 15-significant-digit decimal form, so
// 1.005 with two decimals gives 1.01 as written, not as stored in binary.
QString format(const Mask &mask, double value);
QString formatNumeric(const QString &mask, double value);

} // namespace QRNumeric
