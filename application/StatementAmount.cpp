/*
 * Turns a Money total, counted in ten-thousandths, into the expense statement's decimal text and
 * its Arabic amount line. text works on the unsigned magnitude and adds the minus sign last. line
 * checks the whole dinars against the 32-bit range first. It then rounds the fraction to centimes,
 * carrying a full 100 into the dinars, before any words are built.
 */
#include "application/StatementAmount.h"

#include "core/Exception.h"
#include "regional/Regional.h"
#include "stringtool/StringTool.h"

#include <limits>

namespace StatementAmount {

namespace {

constexpr qint64 Scale = 10000; // money counts ten-thousandths
constexpr qint64 LargestWithWords = 999'999'999;

// The fraction of a total that is not negative, in hundredths, halves to even: 0 to 100.
qint64 centimesOf(qint64 count)
{
    const qint64 fraction = count % Scale;
    qint64 hundredths = fraction / 100;
    const qint64 rest = fraction % 100;
    // Halves go to even: a count of 12550 gives hundredths 25 and rest 50, so 26; a count of 12450
    // gives 24 and rest 50, so it stays 24.
    if (rest > 50 || (rest == 50 && hundredths % 2 == 1))
        ++hundredths;
    return hundredths;
}

} // namespace

QString text(Money total)
{
    const qint64 count = total.count();
    // The magnitude unsigned, so the most negative count has one too.
    const quint64 magnitude = count < 0 ? 0 - quint64(count) : quint64(count);
    QString out = QString::number(magnitude / Scale);
    if (const quint64 fraction = magnitude % Scale) {
        // The fraction is padded to four digits so that small fractions keep their place: a
        // magnitude of 125 gives 0125, read as 0.0125. Trailing zeros then go, so 5000 reads 5.
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        out += Regional::settings().decimalSeparator + digits;
    }
    if (count < 0)
        out.prepend(u'-');
    return out;
}

QString line(Money total)
{
    const QString currency = QStringLiteral(" دينار جزائري ");
    const qint64 count = total.count();
    qint64 dinars = count / Scale; // towards zero
    // The range check runs before the negative-total return, so a negative total far below the
    // range still throws.
    if (dinars < std::numeric_limits<qint32>::min() || dinars > std::numeric_limits<qint32>::max())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text(total)));
    if (count < 0)
        return currency; // no words below zero
    qint64 centimes = centimesOf(count);
    // Carry: a count of 9950 gives hundredths 99 and rest 50, and 99 is odd, so it rounds to 100.
    // That makes 1 dinar and 0 centimes.
    if (centimes == 100) {
        ++dinars;
        centimes = 0;
    }
    if (dinars > LargestWithWords)
        return currency;
    QString out = StringTool::NumberToWords(qint32(dinars)) + currency;
    if (centimes != 0)
        out += QStringLiteral("و ") + StringTool::NumberToWords(qint32(centimes)) + QStringLiteral(" سنتيم");
    return out;
}

} // namespace StatementAmount
