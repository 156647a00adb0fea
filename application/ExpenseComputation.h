#pragma once
// The arithmetic of a mission order's amounts, apart from the tables so that it can be
// checked on its own. The confirm button reads the values (rates and amounts as money,
// the category, the counts and the percent as whole numbers) and stores the results.

#include "data/Money.h"

namespace ExpenseComputation {

// Group 1 takes a category below the lowest category of group 2 (C), group 2 one above
// the highest of group 1 (B). Settings whose ranges overlap (C <= B) leave the categories
// from C to B in neither test: they take group 2, as the expense statement places them,
// so that an order and its statement always agree.
enum class RateGroup { First, Second };
RateGroup rateGroup(int category, int lowestOfSecond, int highestOfFirst);

// count × rate, and with a percent above 0, percent × (count × rate) / 100: the percent is
// the share of the full amount that is paid. Computed on the rate's ten-thousandths in
// extended precision and rounded once, halves to even: 33.3333 × 1 × 50 / 100 = 16.66665
// gives 16.6666. A result beyond the range of money raises.
Money amount(int count, Money rate, int percent);

// transport + (lodging + meals); beyond the range of money it raises.
Money total(Money transport, Money lodging, Money meals);

// a + b; beyond the range of money it raises, as total does.
Money sum(Money a, Money b);

} // namespace ExpenseComputation
