#include "data/Money.h"

#include "core/Exception.h"
#include "regional/Regional.h"

#include <cmath>

// llrintl rounds in the default mode: to nearest, halves to even. The mode is never
// switched anywhere in the program.

Money Money::fromDouble(double value)
{
    return fromExtendedCount(static_cast<long double>(value) * 10000.0L);
}

// A count beyond 64 bits, or not a number, has no money value: llrintl would give a
// meaningless one.
Money Money::fromExtendedCount(long double count)
{
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    const long double rounded = nearbyintl(count);
    if (!(rounded >= -limit && rounded < limit))
        throw EConvertError(QStringLiteral("'%1' is beyond the range of money values")
                                .arg(Regional::formatGeneral(static_cast<double>(count / 10000.0L))));
    return Money(static_cast<qint64>(llrintl(count)));
}

double Money::toDouble() const
{
    // Exact for counts below 2^53, where one correctly rounded division gives the nearest
    // double; beyond that the long double quotient is rounded once more.
    if (count_ > -(qint64(1) << 53) && count_ < (qint64(1) << 53))
        return static_cast<double>(count_) / 10000.0;
    return static_cast<double>(static_cast<long double>(count_) / 10000.0L);
}

Money Money::operator*(long double factor) const
{
    return fromExtendedCount(extendedCount() * factor);
}

