#pragma once
// A small demonstration data set, so that a newcomer sees a working program: the
// establishment record, a classification of posts, a few workers and their orders.

#include <QString>

namespace DataFolder {

// Fills a freshly created, empty data folder.
void writeDemoData(const QString &folder);

// Arabic words, exactly `length` characters long.
QString longestWords(int length);

// The month total whose amount in words is the longest the statement prints
// (338,338,338: 94 characters before " دينار جزائري ").
constexpr qint32 kLongestWordsTotal = 338'338'338;

// A variant for looking at the reports at their fullest: the establishment record (made,
// or the first one changed), one new worker and one order of `month` (stored as the month
// and the year, cut to the field) with texts as long as their fields allow and amounts
// adding up to kLongestWordsTotal. The worker is the last of the workers table.
void writeLongestValues(const QString &folder, const QString &month);

} // namespace DataFolder
