#include "stringtool/StringTool.h"
#include "stringtool/StringToolDetail.h"
#include "tests/stringtool/WordsCases.h"

#include <gtest/gtest.h>

namespace {

using StringTool::NumberToWords;
using StringToolTest::WordsCase;

void expectWords(std::span<const WordsCase> cases)
{
    for (const WordsCase &c : cases)
        EXPECT_EQ(NumberToWords(c.n), c.words.toString()) << "n = " << c.n;
}

TEST(NumberToWords, WorkedExamples)
{
    expectWords(StringToolTest::workedExamples());
}

// Limits, remainders of 0, leading zeros of a remainder, the counts before a
// scale word and the teens inside larger numbers.
TEST(NumberToWords, EdgeCases)
{
    expectWords(StringToolTest::edgeCases());
}

// Each table word is pinned letter for letter by at least one expected text,
// and the expected texts use no word that the tables lack.
TEST(NumberToWords, ExpectedTextsCoverEveryTableWord)
{
    QSet<QString> expected;
    for (const auto cases : {StringToolTest::workedExamples(), StringToolTest::edgeCases()}) {
        for (const WordsCase &c : cases) {
            const QStringList parts = c.words.toString().split(u' ', Qt::SkipEmptyParts);
            expected.unite(QSet<QString>(parts.begin(), parts.end()));
        }
    }
    expected.remove(QStringLiteral("و"));
    EXPECT_EQ(expected, StringToolTest::tableWords());
}

TEST(NumberToWords, PickWordJoinsTheTwoWordFormsWithOneBlank)
{
    using StringTool::detail::PickWord;
    using StringTool::detail::WordKind;
    EXPECT_EQ(PickWord(1, WordKind::TeenPrefixTen), QStringLiteral("احدى عشر"));
    EXPECT_EQ(PickWord(2, WordKind::TeenPrefixTen), QStringLiteral("اثنا عشر"));
    EXPECT_EQ(PickWord(9, WordKind::OnesTen), QStringLiteral("تسعة عشر"));
    EXPECT_EQ(PickWord(3, WordKind::Millions), QStringLiteral("ملايين"));
}

TEST(NumberToWords, SplitDigitsKeepsEveryCharacterInOrder)
{
    using StringTool::detail::SplitDigits;
    const auto digits = SplitDigits(u"250300");
    ASSERT_EQ(digits.size(), 6);
    EXPECT_EQ(QString(digits.data(), digits.size()), QStringLiteral("250300"));
    EXPECT_EQ(SplitDigits(u"7").size(), 1);
    EXPECT_TRUE(SplitDigits(u"").isEmpty());
    EXPECT_EQ(SplitDigits(u"2147483647").size(), 10);
}

} // namespace
