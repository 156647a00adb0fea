/*
 * Expands a date-time pattern run by run into text, taking separators and day and month names from
 * the regional settings. runLength measures each run of one letter in either case, and the run's
 * length chooses how it is rendered. Quoted parts are copied verbatim and other characters pass
 * through. The afterHour flag is set only by an hour run and makes a following m or mm mean
 * minutes.
 */
#include "regional/DateTimeFormat.h"

#include "regional/Regional.h"

namespace Regional {

namespace {

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Length of the run of `c` (either case) starting at `i`.
qsizetype runLength(const QString &pattern, qsizetype i)
{
    // Case is folded, so "Dd" counts as one run of two.
    const QChar c = pattern[i].toLower();
    qsizetype j = i;
    while (j < pattern.size() && pattern[j].toLower() == c)
        ++j;
    return j - i;
}

} // namespace

QString formatDateTime(const QString &pattern, const QDateTime &when)
{
    const RegionalSettings &s = settings();
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            // An unclosed quote copies the rest of the pattern; the closing quote itself is
            // skipped.
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Separators, quotes and literal characters continue before afterHour is updated, so in
        // "hh:mm" the flag set by hh still holds when mm is read.
        if (c == u':') { out += s.timeSeparator; ++i; continue; }
        if (c == u'/') { out += s.dateSeparator; ++i; continue; }
        if (lower != u'd' && lower != u'm' && lower != u'y' && lower != u'h' && lower != u'n'
            && lower != u's') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype n = runLength(pattern, i);
        if (lower == u'd') {
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += twoDigits(date.day());
            else out += s.longDayNames.value(date.dayOfWeek() - 1);
        } else if (lower == u'm' && afterHour && n <= 2) {
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        } else if (lower == u'm') {
            if (n == 1) out += QString::number(date.month());
            else if (n == 2) out += twoDigits(date.month());
            else out += s.longMonthNames.value(date.month() - 1);
        } else if (lower == u'y') {
            // A run of one or two gives the last two digits (2024 gives 24, 2005 gives 05); three
            // or more pad to at least four (987 gives 0987).
            out += n <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year()).rightJustified(4, u'0');
        } else if (lower == u'h') {
            out += n == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
        } else if (lower == u'n') {
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        } else {
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
        }
        // Any run other than h clears the flag, so only the run right after the hour reads as
        // minutes.
        afterHour = lower == u'h';
        i += n;
    }
    return out;
}

} // namespace Regional
