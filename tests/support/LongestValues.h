#pragma once
// The longest values the printed fields can hold, in Arabic words, for the test that
// every word reaches the paper and for the snapshot command.

#include <QString>

class ReportTables;

namespace LongestValues {

// Arabic words, exactly `length` characters long.
QString words(int length);

// The month total whose amount in words is the longest the statement prints
// (338,338,338: 94 characters before " دينار جزائري ").
constexpr qint32 kLongestWordsTotal = 338'338'338;

// Fills the settings record, one worker and one order of `month` (which becomes the
// reports' month) with values as long as their fields allow; the order's amounts add up
// to kLongestWordsTotal.
void fill(ReportTables &tables, const QString &month);

} // namespace LongestValues
