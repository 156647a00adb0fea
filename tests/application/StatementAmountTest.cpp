// The month total as text and as the amount line, at the edges of the money range, of the
// whole numbers and of the words.
#include "application/StatementAmount.h"

#include "core/Exception.h"
#include "regional/Regional.h"
#include "tests/support/DataFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

Money count(qint64 tenThousandths) { return Money::fromCount(tenThousandths); }

QString conversionError(Money total)
{
    try {
        StatementAmount::line(total);
    } catch (const EConvertError &error) {
        return error.Message();
    }
    return {};
}

TEST(StatementAmount, TextIsTheShortestExactDecimal)
{
    const Regional::Scoped algeria{QLocale(QStringLiteral("ar_DZ"))};
    const struct
    {
        qint64 count;
        const char *text;
    } cases[] = {
        {0, "0"},
        {15'000'000, "1500"},
        {15'005'000, "1500,5"},
        {-125, "-0,0125"},
        {-5'000, "-0,5"},
        {10'000'001, "1000,0001"},
        {std::numeric_limits<qint64>::max(), "922337203685477,5807"},
        {std::numeric_limits<qint64>::min(), "-922337203685477,5808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementAmount::text(count(c.count)), u(c.text)) << c.count;
    const Regional::Scoped english{QLocale(QStringLiteral("en_US"))};
    EXPECT_EQ(StatementAmount::text(count(15'005'000)), "1500.5");
}

TEST(StatementAmount, LineHasTheWholeDinarsThenTheCentimesInWords)
{
    const struct
    {
        qint64 count;
        const char *line;
    } cases[] = {
        {0, " دينار جزائري "},
        {250'000, "خمسة و عشرون دينار جزائري "},
        {250'100, "خمسة و عشرون دينار جزائري و واحد سنتيم"},
        {250'050, "خمسة و عشرون دينار جزائري "},                   // half a centime: to the even 0
        {250'150, "خمسة و عشرون دينار جزائري و أثنان سنتيم"},       // 1.5 centimes: to the even 2
        {259'850, "خمسة و عشرون دينار جزائري و ثمانية و تسعون سنتيم"}, // 98.5: to the even 98
        {259'950, "ستة و عشرون دينار جزائري "},                    // 99.5 makes a dinar more
        {10'000'009'900, "مليون دينار جزائري و تسعة و تسعون سنتيم"},
        {9'999'999'999'999, " دينار جزائري "},  // carried to 1,000,000,000: no words
        {10'000'000'005'000, " دينار جزائري "}, // no words, so no centimes either
        {21'474'836'479'999, " دينار جزائري "}, // the largest whole dinars
        {-5'000, " دينار جزائري "},
        {-21'474'836'485'000, " دينار جزائري "}, // its whole dinars are the smallest
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementAmount::line(count(c.count)), u(c.line)) << c.count;
}

TEST(StatementAmount, DinarsBeyondTheWholeNumbersAreAConversionError)
{
    const Regional::Scoped english{QLocale(QStringLiteral("en_US"))};
    EXPECT_EQ(conversionError(count(21'474'836'480'000)), "'2147483648' is not a valid integer value");
    EXPECT_EQ(conversionError(count(-21'474'836'490'000)), "'-2147483649' is not a valid integer value");
    EXPECT_EQ(conversionError(count(std::numeric_limits<qint64>::max())),
              "'922337203685477.5807' is not a valid integer value");
}

} // namespace
