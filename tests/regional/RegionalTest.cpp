/*
 * Tests the Regional helpers that format and parse numbers, money and dates under a locale pinned
 * by Regional::Scoped, which holds for the scope of its variable. Number cases run under two
 * locales with opposite separators, so output that ignores the locale fails one of them. The
 * parsing cases also check what is refused: the other locale's separator, empty text, trailing
 * letters and values out of range. strToInt failures must raise EConvertError with a message
 * quoting the input.
 */
#include "core/Exception.h"
#include "regional/DateTimeFormat.h"
#include "regional/Regional.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    double value;
    const char *us;  // en_US: point decimal, comma grouping
    const char *dz;  // ar_DZ: comma decimal, point grouping
};

TEST(Regional, GeneralFormInTwoLocales)
{
    // 0.1 + 0.2 is not exactly 0.3 in binary but must still print as 0.3. A 15-digit integer stays
    // written out, while 1e15 and 1.5e-7 switch to exponent form.
    const NumberCase cases[] = {
        {150, "150", "150"},
        {87.5, "87.5", "87,5"},
        {-35, "-35", "-35"},
        {0.1 + 0.2, "0.3", "0,3"},
        {16.66665, "16.66665", "16,66665"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {1e15, "1E15", "1E15"},
        {1.5e-7, "1.5E-7", "1,5E-7"},
        {0.0, "0", "0"},
    };
    // Each locale is pinned in its own block, so the first pin is undone before the second is set.
    for (const auto &c : cases) {
        {
            Regional::Scoped pin(QLocale(QStringLiteral("en_US")));
            EXPECT_EQ(Regional::formatGeneral(c.value), QString::fromUtf8(c.us)) << c.value;
        }
        {
            Regional::Scoped pin(QLocale(QStringLiteral("ar_DZ")));
            EXPECT_EQ(Regional::formatGeneral(c.value), QString::fromUtf8(c.dz)) << c.value;
        }
    }
}

TEST(Regional, ParsingFollowsTheDecimalSeparator)
{
    Regional::Scoped pin(QLocale(QStringLiteral("ar_DZ")));
    EXPECT_EQ(Regional::parseFloat(QStringLiteral("87,5")), 87.5);
    // Blanks around the text are ignored, the exponent is accepted, and ",5" parses as 0.5. A
    // failed parse converts to false, and 1E999 is refused because it overflows a double.
    EXPECT_EQ(Regional::parseFloat(QStringLiteral(" -2,5E2 ")), -250.0);
    EXPECT_EQ(Regional::parseFloat(QStringLiteral("1E2")), 100.0);
    EXPECT_EQ(Regional::parseFloat(QStringLiteral(",5")), 0.5);
    EXPECT_FALSE(Regional::parseFloat(QStringLiteral("87.5")));
    EXPECT_FALSE(Regional::parseFloat(QStringLiteral("")));
    EXPECT_FALSE(Regional::parseFloat(QStringLiteral("12a")));
    EXPECT_FALSE(Regional::parseFloat(QStringLiteral("1E999")));

    // This second pin, nested in the first's scope, holds until the end of the test: now the point
    // parses and the comma is refused.
    Regional::Scoped us(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(Regional::parseFloat(QStringLiteral("87.5")), 87.5);
    EXPECT_FALSE(Regional::parseFloat(QStringLiteral("87,5")));
}

TEST(Regional, CurrencyAndFixedFormats)
{
    {
        Regional::Scoped pin(QLocale(QStringLiteral("en_US")));
        EXPECT_EQ(Regional::formatCurrency(12345.5), QStringLiteral("$12,345.50"));
        EXPECT_EQ(Regional::formatCurrency(-3), QStringLiteral("-$3.00"));
        // formatFixed rounds to the given number of decimals. -0.001 rounds to 0.00 with no minus
        // sign, and the third argument turns grouping on.
        EXPECT_EQ(Regional::formatFixed(1234.5, 2, true), QStringLiteral("1,234.50"));
        EXPECT_EQ(Regional::formatFixed(-0.001, 2), QStringLiteral("0.00"));
        EXPECT_EQ(Regional::formatFixed(-123456.5, 1, true), QStringLiteral("-123,456.5"));
        EXPECT_EQ(Regional::formatFixed(987654, 0, true), QStringLiteral("987,654"));
    }
    {
        Regional::Scoped pin(QLocale(QStringLiteral("ar_DZ")));
        const RegionalSettings &s = Regional::settings();
        EXPECT_EQ(s.decimalSeparator, u',');
        EXPECT_EQ(s.thousandSeparator, u'.');
        EXPECT_EQ(s.currencyDecimals, 2);
        // 1234567.125 rounded to two decimals ends in ,13 here, with points grouping the
        // thousands.
        EXPECT_EQ(Regional::formatFixed(1234567.125, 2, true), QStringLiteral("1.234.567,13"));
        EXPECT_TRUE(Regional::formatCurrency(150).contains(QStringLiteral("150,00")));
        EXPECT_TRUE(Regional::formatCurrency(150).contains(s.currencyString));
    }
}

TEST(Regional, DatesAndClockPatterns)
{
    Regional::Scoped pin(QLocale(QStringLiteral("fr_FR")));
    const QDateTime when(QDate(2013, 5, 20), QTime(7, 4, 9));
    EXPECT_EQ(Regional::formatShortDate(when.date()), QStringLiteral("20/05/2013"));
    // The patterns use m for both months and minutes: mm after hh reads as minutes, and mmmm as
    // the full month name in the locale's language.
    EXPECT_EQ(Regional::formatDateTime(QStringLiteral("hh:mm:ss"), when), QStringLiteral("07:04:09"));
    EXPECT_EQ(Regional::formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), when),
              QStringLiteral("lundi 20 mai 2013"));
    // An invalid date formats as an empty string.
    EXPECT_EQ(Regional::formatShortDate(QDate()), QString());

    Regional::Scoped dz(QLocale(QStringLiteral("ar_DZ")));
    EXPECT_EQ(Regional::formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), when),
              QStringLiteral("الاثنين 20 ماي 2013"));
}

// The short date reads as Qt writes the pattern, whatever the pattern holds.
TEST(Regional, ShortDatesAsTheirPatternWritesThem)
{
    const QStringList patterns = {QStringLiteral("d/M/yyyy"),  QStringLiteral("dd/MM/yyyy"), QStringLiteral("M/d/yy"),
                                  QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yy"),  QStringLiteral("d MMM yyyy"),
                                  QStringLiteral("dddd d/M"),   QStringLiteral("'le' d/M/yyyy"), QStringLiteral("y/M/d"),
                                  QStringLiteral("yyy-M-d"),    QStringLiteral("ddd"),        QStringLiteral("d\u060CM\u060Cyyyy")};
    // The year 7 checks years below 100. The expected text always comes from QLocale::c() with the
    // same pattern, so every pattern letter is read as Qt reads it.
    const QList<QDate> dates = {QDate(2013, 5, 20), QDate(2024, 12, 1), QDate(7, 1, 9), QDate(1999, 10, 31)};
    for (const QString &pattern : patterns) {
        RegionalSettings settings;
        settings.shortDateFormat = pattern;
        Regional::Scoped pin(settings);
        for (const QDate &date : dates)
            EXPECT_EQ(Regional::formatShortDate(date), QLocale::c().toString(date, pattern))
                << qPrintable(pattern) << ' ' << qPrintable(date.toString(Qt::ISODate));
    }
}

} // namespace

namespace {

TEST(Regional, WholeNumbersFromText)
{
    EXPECT_EQ(Regional::strToInt(QStringLiteral("1500")), 1500);
    // -2147483647 - 1 writes the smallest int without an out-of-range literal. 2147483648, one
    // above the largest int, must fail.
    EXPECT_EQ(Regional::strToInt(QStringLiteral("-2147483648")), -2147483647 - 1);
    EXPECT_EQ(Regional::strToInt(QStringLiteral(" +7 ")), 7);
    for (const char *bad : {"1500.5", "1500,5", "2147483648", "", "12a", "1E3"}) {
        try {
            Regional::strToInt(QString::fromLatin1(bad));
            ADD_FAILURE() << bad << " converted";
        } catch (const EConvertError &e) {
            // The message quotes the input exactly as given, including the empty string.
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(bad)));
            EXPECT_STREQ(e.ClassName(), "EConvertError");
        }
    }
}

} // namespace
