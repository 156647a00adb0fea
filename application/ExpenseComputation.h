#pragma once
// The arithmetic of a mission order's amounts, apart from the tables so that it can be
// checked on its own. The confirm button reads the values (rates and amounts as money,
// the category, the counts and the percent as whole numbers) and stores the results.

#include "data/Money.h"

namespace ExpenseComputation {

// The rate group of a category, 1 or 2: group 1 takes a category below the lowest
// category of group 2 (C), group 2 every other. So settings whose ranges overlap (C <= B)
// put the categories from C to B in group 2, both on an order and on its statement.
int rateGroup(int category, int lowestOfSecond);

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
