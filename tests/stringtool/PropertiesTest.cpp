// Properties that hold for every input, checked over a large sweep.

#include "stringtool/StringTool.h"
#include "tests/stringtool/WordsCases.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

using StringTool::NumberToWords;

// NumberToWords gives words only from 1 up to this number and an empty text outside it.
constexpr qint32 LargestWithWords = 999'999'999;

class Properties : public ::testing::Test
{
protected:
    // Returns an explanation of the first property that the words of n break,
    // or an empty text.
    QString check(qint32 n, const QString &words) const
    {
        const bool inRange = n >= 1 && n <= LargestWithWords;
        // For example, 0 and 1,000,000,000 must give empty words, while 5 must not.
        if (words.isEmpty() != !inRange)
            return QStringLiteral("empty exactly outside 1 to 999,999,999");
        if (words.isEmpty())
            return {};
        if (words.startsWith(u' ') || words.endsWith(u' ') || words.contains(QStringLiteral("  ")))
            return QStringLiteral("no leading, trailing or doubled blank");
        // The blank checks above rule out empty parts after the split.
        const QStringList parts = words.split(u' ');
        if (parts.first() == joiner_ || parts.last() == joiner_)
            return QStringLiteral("no joiner at either end");
        int thousands = 0;
        int millions = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i] == joiner_) {
                // i is at least 1 here, because the first part was already checked not to be the
                // joiner.
                if (parts[i - 1] == joiner_)
                    return QStringLiteral("no doubled joiner");
                continue;
            }
            if (!vocabulary_.contains(parts[i]))
                return QStringLiteral("every word from the tables: ") + parts[i];
            thousands += thousandsWords_.contains(parts[i]) ? 1 : 0;
            millions += millionsWords_.contains(parts[i]) ? 1 : 0;
        }
        // For example, n = 1,005,000 gives 1005000 / 1000 % 1000 = 5, so exactly one thousands
        // word is needed. n = 2,000,123 gives 0, so none is allowed.
        if (thousands != ((n / 1000 % 1000) != 0 ? 1 : 0))
            return QStringLiteral("one thousands word exactly when the thousands are not 0");
        if (millions != (n >= 1'000'000 ? 1 : 0))
            return QStringLiteral("one millions word exactly from 1,000,000");
        return {};
    }

    // The words of n, after checking every property on them.
    QString expectProperties(qint32 n)
    {
        QString words = NumberToWords(n);
        const QString broken = check(n, words);
        if (!broken.isEmpty()) {
            ADD_FAILURE() << "n = " << n << ": " << qPrintable(broken) << " in \"" << qPrintable(words) << '"';
            // Counting failures lets the sweeps below stop after 10 instead of reporting thousands
            // of failures.
            ++failures_;
        }
        return words;
    }

    int failures_ = 0;

private:
    const QString joiner_ = QStringLiteral("و");
    const QSet<QString> vocabulary_ = StringToolTest::tableWords();
    const QSet<QString> thousandsWords_ = {QStringLiteral("الف"), QStringLiteral("الفان"), QStringLiteral("الاف")};
    const QSet<QString> millionsWords_ = {QStringLiteral("مليون"), QStringLiteral("مليونان"), QStringLiteral("ملايين")};
};

TEST_F(Properties, EveryNumberUpTo200000WrittenUniquely)
{
    QSet<QString> seen;
    // A number whose words match those of a smaller number would mean two numbers share one text.
    seen.reserve(200'000);
    for (qint32 n = 1; n <= 200'000 && failures_ < 10; ++n) {
        const QString words = expectProperties(n);
        EXPECT_FALSE(seen.contains(words)) << "n = " << n << " has the words of a smaller number";
        seen.insert(words);
    }
}

TEST_F(Properties, AroundEveryPowerOfTenAndTheLimits)
{
    std::vector<qint32> numbers = {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1, -1'000'000'000};
    // Each power up to 10^9 is checked 30 either side, with both signs. 10^9 + 30 and its negative
    // still fit in qint32.
    for (qint64 power = 10; power <= 1'000'000'000; power *= 10) {
        for (qint64 n = power - 30; n <= power + 30; ++n) {
            numbers.push_back(qint32(n));
            numbers.push_back(qint32(-n));
        }
    }
    for (qint32 n : numbers)
        expectProperties(n);
}

TEST_F(Properties, PseudoRandomSampleOverTheWholeRange)
{
    std::mt19937 random(20'240'611); // fixed: a failure must repeat
    std::uniform_int_distribution<qint32> inRange(1, LargestWithWords);
    std::uniform_int_distribution<qint32> anyNumber(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 300'000 && failures_ < 10; ++i)
        expectProperties(inRange(random));
    for (int i = 0; i < 50'000 && failures_ < 10; ++i)
        expectProperties(anyNumber(random));
    // A stride of 999,983 spreads samples evenly from 1 up to the largest number with words.
    for (qint32 n = 1; n <= LargestWithWords - 999'983 && failures_ < 10; n += 999'983)
        expectProperties(n);
}

} // namespace
