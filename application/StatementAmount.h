#pragma once
// The month total of the expense statement as the statement preview writes it: as text,
// and as the amount line in Arabic words.

#include "data/Money.h"

#include <QString>

namespace StatementAmount {

// The total's shortest exact decimal text: a leading minus when it is negative, its whole
// digits without grouping, then, only when it has a fraction, the regional decimal
// separator and the fraction's digits without trailing zeros (1500, 1500.5, -0.0125).
QString text(Money total);

// The amount line: the words of the whole dinars, " دينار جزائري ", and, when the total
// has centimes (its fraction in hundredths, halves to even), "و " + the words of the
// centimes + " سنتيم". A fraction that rounds to 100 centimes makes one dinar more
// (0.995 reads as 1 dinar). A negative total, or one whose dinars are 1,000,000,000 or
// more, has no words: the currency stands alone. Whole dinars outside the signed 32-bit
// range raise EConvertError "'%s' is not a valid integer value" with text(total).
QString line(Money total);

} // namespace StatementAmount
