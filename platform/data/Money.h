#pragma once
// Money as a signed 64-bit count of ten-thousandths (fixed point, four decimals).
//
// Reading a stored double: value * 10000 in long double (x87 extended), rounded to the
// nearest whole count with halves to the even neighbour (llrintl in the default mode).
// Writing back: count / 10000 as the nearest double.
//
// Products and quotients are computed on the count in extended precision and rounded
// once, at the end, half to even:
//     Money meals = Money::fromExtendedCount(rate.extendedCount() * count * r / 100.0L);
// 33.3333 * 1 * 50 / 100 -> count 166666.5 -> 166666 (16.6666).

#include <QtGlobal>
#include <compare>

class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCount(qint64 count) { return Money(count); }
    static Money fromDouble(double value);
    // A count computed in extended precision, rounded half to even. One beyond the 64-bit
    // range (a value of about 922 337 203 685 477 or more), or not a number, raises
    // EConvertError "'%s' is beyond the range of money values"; so do fromDouble and *.
    static Money fromExtendedCount(long double count);

    constexpr qint64 count() const { return count_; }
    long double extendedCount() const { return static_cast<long double>(count_); }
    double toDouble() const;

    // The count times a factor in extended precision, rounded half to even.
    Money operator*(long double factor) const;

    constexpr Money operator+(Money other) const { return Money(count_ + other.count_); }
    constexpr Money operator-(Money other) const { return Money(count_ - other.count_); }
    constexpr Money operator-() const { return Money(-count_); }
    Money &operator+=(Money other) { count_ += other.count_; return *this; }
    Money &operator-=(Money other) { count_ -= other.count_; return *this; }

    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 count) : count_(count) {}
    qint64 count_ = 0;
};
