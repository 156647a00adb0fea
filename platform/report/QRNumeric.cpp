/*
 * Formats numbers through picture masks in two steps. parseMask reduces a mask string to digit
 * counts and a grouping flag. format rounds the value's 15-significant-digit decimal form to the
 * mask's decimals and pads or trims both sides by the mask's minimums. It then joins them with the
 * regional separators.
 */
#include "report/QRNumeric.h"

#include "regional/Regional.h"
#include "report/QRError.h"

#include <algorithm>
#include <cmath>

namespace QRNumeric {

// Example: "#,##0.00#" gives minIntegerDigits 1, decimals 3, minDecimals 2 and grouped; a ',' or a
// second '.' after the point throws.
Mask parseMask(const QString &mask)
{
    Mask m;
    bool inFraction = false;
    for (const QChar c : mask) {
        if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c == u',' && !inFraction) {
            m.grouped = true;
        } else if (c == u'0' || c == u'#') {
            if (inFraction) {
                ++m.decimals;
                if (c == u'0')
                    m.minDecimals = m.decimals;
            } else if (c == u'0' || m.minIntegerDigits > 0) {
                ++m.minIntegerDigits;
            }
        } else {
            throw EQRError(QStringLiteral("Invalid character '%1' in the number mask '%2'").arg(c).arg(mask));
        }
    }
    return m;
}

namespace {

// The value's decimal digits (15 significant) and how many of them stand before the point,
// rounded half away from zero at `decimals` places after the point.
struct Decimal
{
    QString digits;
    int pointPos = 0;
};

Decimal roundedDecimal(double magnitude, int decimals)
{
    Decimal d;
    if (magnitude == 0 || !std::isfinite(magnitude))
        return d;
    // Fourteen digits after the point plus the leading one give 15 significant digits; the
    // exponent places the point, so 1.005 gives "100500000000000" with pointPos 1.
    const QString e = QString::number(magnitude, 'e', 14); // d.ddddddddddddddde+XX
    d.digits = e.left(1) + e.mid(2, 14);
    d.pointPos = e.mid(e.indexOf(u'e') + 1).toInt() + 1;
    const int keep = d.pointPos + decimals;
    // The value lies wholly below the last kept place, as 0.0004 with two decimals does (pointPos
    // -3, keep -1), and formats as zero.
    if (keep < 0)
        return {};
    if (keep >= d.digits.size())
        return d;
    // For 1.005 with two decimals, keep is 3 and the digit there is '5', so "100" becomes "101",
    // printed as 1.01.
    const bool up = d.digits.at(keep) >= u'5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits.at(i) == u'9')
            d.digits[i--] = u'0';
        if (i >= 0) {
            d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
        } else {
            d.digits.prepend(u'1');
            ++d.pointPos;
        }
    }
    return d;
}

QString groupDigits(const QString &whole, QChar separator)
{
    // A plain or narrow blank would let right-to-left text split the number.
    if (separator.isSpace() || separator == QChar(0x202F))
        separator = QChar(0x00A0);
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Puts a separator before each digit that starts a group of three counted from the right:
        // "1234567" becomes 1 234 567.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += separator;
        out += whole.at(i);
    }
    return out;
}

} // namespace

QString format(const Mask &mask, double value)
{
    const Decimal d = roundedDecimal(std::fabs(value), mask.decimals);
    QString whole;
    QString fraction;
    for (int i = 0; i < d.pointPos; ++i)
        whole += i < d.digits.size() ? d.digits.at(i) : u'0';
    for (int i = d.pointPos; i < d.pointPos + mask.decimals; ++i)
        fraction += (i >= 0 && i < d.digits.size()) ? d.digits.at(i) : u'0';
    // Leading zeros are removed and then padded back to the mask's minimum, so a mask with no '0'
    // before the point prints nothing there for values below 1.
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (whole.size() < mask.minIntegerDigits)
        whole.prepend(u'0');
    while (fraction.size() > mask.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // A value that rounds to all zeros gets no minus sign: -0.001 with "0.00" prints 0.00.
    const bool nonZero = std::any_of(d.digits.begin(), d.digits.end(), [](QChar c) { return c != u'0'; });

    const RegionalSettings &s = Regional::settings();
    QString out = (value < 0 && nonZero) ? QStringLiteral("-") : QString();
    out += mask.grouped ? groupDigits(whole, s.thousandSeparator) : whole;
    if (!fraction.isEmpty())
        out += s.decimalSeparator + fraction;
    return out;
}

QString formatNumeric(const QString &mask, double value)
{
    return format(parseMask(mask), value);
}

} // namespace QRNumeric
