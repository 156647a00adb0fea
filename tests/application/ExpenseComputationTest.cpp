// The arithmetic of an order's amounts: the rate group, one rounding at the end with
// halves to even, and results beyond the range of money.
#include "application/ExpenseComputation.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace ExpenseComputation;

Money money(qint64 tenThousandths) { return Money::fromCount(tenThousandths); }

TEST(ExpenseComputation, RateGroupByCategory)
{
    struct Case
    {
        int category, c;
        int group;
    };
    const Case cases[] = {
        {10, 11, 1}, {11, 11, 2}, // below C, and C itself
        {0, 11, 1},  {0, 0, 2},   // an empty category reads 0: group 1 whenever C is at least 1
        {12, 13, 1}, {13, 13, 2}, // a gap between the ranges (B 10, C 13): below C is group 1
        {16, 11, 2},              // above C and above any B
        {13, 11, 2},              // overlapping ranges (B 15): from C to B is group 2
    };
    for (const Case &c : cases)
        EXPECT_EQ(rateGroup(c.category, c.c), c.group) << c.category << " with C " << c.c;
}

TEST(ExpenseComputation, AmountIsRoundedOnceHalvesToEven)
{
    struct Case
    {
        int count;
        qint64 rate;
        int percent;
        qint64 expected;
    };
    const Case cases[] = {
        {3, 1'500'000, 0, 4'500'000},      // 3 × 150, no reduction
        {3, 1'500'000, -5, 4'500'000},     // a negative percent is no reduction
        {3, 1'500'000, 50, 2'250'000},     // half
        {3, 1'500'000, 100, 4'500'000},    // whole
        {3, 1'500'000, 150, 6'750'000},    // more than the full amount
        {1, 333'333, 50, 166'666},         // 16.66665: the tie goes to the even 16.6666
        {1, 333'335, 50, 166'668},         // 16.66675: to the even 16.6668
        {3, 333'333, 50, 500'000},         // 49.99995: to the even 50.0000, not 49.9999
        {1, 1, 50, 0},                     // 0.00005 to 0
        {1, 3, 50, 2},                     // 0.00015 to 0.0002
        {7, 333'333, 35, 816'666},         // 233.3331 × 35 / 100 = 81.666585: the fraction counts
        {-2, 1'500'000, 0, -3'000'000},    // negative counts give negative amounts
        {-1, 333'333, 50, -166'666},       // and tie to even the same way
        {0, 1'500'000, 50, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(amount(c.count, money(c.rate), c.percent).count(), c.expected)
            << c.count << " × " << c.rate << " at " << c.percent << "%";
}

TEST(ExpenseComputation, TotalAddsTheThreeAmounts)
{
    EXPECT_EQ(total(money(10'000'000), money(6'000'000), money(4'500'000)).count(), 20'500'000);
    EXPECT_EQ(total(money(0), money(-1), money(1)).count(), 0);
}

TEST(ExpenseComputation, ResultsBeyondTheRangeOfMoneyRaise)
{
    const Money largest = Money::fromCount(std::numeric_limits<qint64>::max());
    EXPECT_THROW(amount(2, largest, 0), Exception);
    EXPECT_THROW(amount(-2, largest, 0), Exception);
    EXPECT_THROW(amount(2'000'000'000, money(10'000'000'000'000), 100), Exception);
    EXPECT_EQ(amount(1, largest, 0).count(), largest.count());
    EXPECT_THROW(total(largest, money(1), money(0)), Exception);
    EXPECT_THROW(total(money(0), largest, money(1)), Exception);
    EXPECT_EQ(total(largest, money(-1), money(1)).count(), largest.count());
    try {
        amount(2, largest, 0);
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid floating point operation"));
    }
}

} // namespace
