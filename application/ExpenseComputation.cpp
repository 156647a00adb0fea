/*
 * Money arithmetic for mission orders. Products are formed in long double on ten-thousandths,
 * rounded once and range-checked. Sums add the raw counts with an overflow test. Any overflow
 * raises the same exception.
 */
#include "application/ExpenseComputation.h"

#include "core/Exception.h"

#include <cmath>

namespace ExpenseComputation {

namespace {

// What the processor reports when a result does not fit a money value.
[[noreturn]] void overflow()
{
    throw Exception(QStringLiteral("Invalid floating point operation"));
}

Money checkedMoney(long double count)
{
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    const long double rounded = nearbyintl(count);          // as fromExtendedCount rounds
    // Written as a negation so that NaN is rejected as well. 2^63 itself is out, because the
    // largest 64-bit count is one below it.
    if (!(rounded >= -limit && rounded < limit))
        overflow();
    return Money::fromExtendedCount(count);
}

} // namespace

int rateGroup(int category, int lowestOfSecond)
{
    return category < lowestOfSecond ? 1 : 2;
}

Money amount(int count, Money rate, int percent)
{
    const long double full = static_cast<long double>(count) * rate.extendedCount();
    // Zero or a negative percent pays the full amount; for example, 3 × 10.0000 gives 30.0000.
    if (percent <= 0)
        return checkedMoney(full);
    return checkedMoney(static_cast<long double>(percent) * full / 100.0L);
}

Money total(Money transport, Money lodging, Money meals)
{
    return sum(transport, sum(lodging, meals));
}

Money sum(Money a, Money b)
{
    qint64 result = 0;
    if (__builtin_add_overflow(a.count(), b.count(), &result))
        overflow();
    return Money::fromCount(result);
}

} // namespace ExpenseComputation
