/*
 * Holds two fixed tables of numbers with the words they must produce, and builds the full
 * vocabulary by asking StringTool::detail::PickWord for every index of every word kind. The
 * example and coverage tests read the tables through workedExamples() and edgeCases(), which
 * return spans over the static arrays, so nothing is copied and the spans stay valid for the whole
 * run. Properties::check uses tableWords() to reject any word that no table can produce.
 */
#include "tests/stringtool/WordsCases.h"

#include "stringtool/StringToolDetail.h"

#include <array>
#include <climits>

namespace StringToolTest {
namespace {

// The reference examples of how numbers are written.
constexpr WordsCase WorkedExamples[] = {
        {7, u"سبعة"},
        {10, u"عشرة"},
        {11, u"احدى عشر"},
        {12, u"اثنا عشر"},
        {13, u"ثلاثة عشر"},
        {15, u"خمسة عشر"},
        {19, u"تسعة عشر"},
        {20, u"عشرون"},
        {25, u"خمسة و عشرون"},
        {99, u"تسعة و تسعون"},
        {100, u"مائة"},
        {105, u"مائة و خمسة"},
        {111, u"مائة و احدى عشر"},
        {250, u"مائتان و خمسون"},
        {1'000, u"الف"},
        {1'005, u"الف و خمسة"},
        {1'050, u"الف و خمسون"},
        {1'100, u"الف و مائة"},
        {2'000, u"الفان"},
        {2'013, u"الفان و ثلاثة عشر"},
        {3'000, u"ثلاثة الاف"},
        {9'999, u"تسعة الاف و تسعمائة و تسعة و تسعون"},
        {10'000, u"عشرة الاف"},
        {10'500, u"عشرة الاف و خمسمائة"},
        {11'000, u"احدى عشر الف"},
        {25'300, u"خمسة و عشرون الف و ثلاثمائة"},
        {100'000, u"مائة الف"},
        {100'005, u"مائة الف و خمسة"},
        {103'000, u"مائة و ثلاثة الف"},
        {250'300, u"مائتان و خمسون الف و ثلاثمائة"},
        {1'000'000, u"مليون"},
        {1'000'010, u"مليون و عشرة"},
        {2'000'000, u"مليونان"},
        {3'200'000, u"ثلاثة ملايين و مائتان الف"},
        {10'000'000, u"عشرة ملايين"},
        {12'345'678, u"اثنا عشر مليون و ثلاثمائة و خمسة و اربعون الف و ستمائة و ثمانية و سبعون"},
        {15'000'000, u"خمسة عشر مليون"},
        {100'000'000, u"مائة مليون"},
        {205'000'000, u"مائتان و خمسة مليون"},
        {999'999'999, u"تسعمائة و تسعة و تسعون مليون و تسعمائة و تسعة و تسعون الف و تسعمائة و تسعة و تسعون"},
};

// Ranges, zero remainders, leading zeros, plural and singular scale words, and the 11 to 19 forms,
// each checked against the exact words.
constexpr WordsCase EdgeCases[] = {
    // The limits: only 1 to 999,999,999 have words.
    {0, u""},
    {-1, u""},
    {INT32_MIN, u""},
    {1'000'000'000, u""},
    {1'000'000'001, u""},
    {INT32_MAX, u""},
    {1, u"واحد"},
    {2, u"أثنان"},
    // A remainder of 0 is left out together with its joiner.
    {200, u"مائتان"},
    {20'000, u"عشرون الف"},
    {300'000, u"ثلاثمائة الف"},
    {4'000'000, u"اربعة ملايين"},
    {30'000'000, u"ثلاثون مليون"},
    {800'000'000, u"ثمانمائة مليون"},
    {1'001'000, u"مليون و الف"},
    {2'002'000, u"مليونان و الفان"},
    // Leading zeros of a remainder fall away.
    {101, u"مائة و واحد"},
    {1'001, u"الف و واحد"},
    {40'007, u"اربعون الف و سبعة"},
    {1'000'001, u"مليون و واحد"},
    {2'000'002, u"مليونان و أثنان"},
    {5'000'300, u"خمسة ملايين و ثلاثمائة"},
    {7'000'060, u"سبعة ملايين و ستون"},
    {60'000'011, u"ستون مليون و احدى عشر"},
    {100'000'002, u"مائة مليون و أثنان"},
    {302'040'000, u"ثلاثمائة و أثنان مليون و اربعون الف"},
    // A count of 3 to 10 takes the plural scale word, 11 to 999 the singular.
    {4'000, u"اربعة الاف"},
    {9'000, u"تسعة الاف"},
    {10'001, u"عشرة الاف و واحد"},
    {12'000, u"اثنا عشر الف"},
    {19'000, u"تسعة عشر الف"},
    {21'000, u"واحد و عشرون الف"},
    {80'000, u"ثمانون الف"},
    {102'000, u"مائة و أثنان الف"},
    {110'000, u"مائة و عشرة الف"},
    {999'000, u"تسعمائة و تسعة و تسعون الف"},
    {6'000'000, u"ستة ملايين"},
    {10'010'000, u"عشرة ملايين و عشرة الاف"},
    {11'000'000, u"احدى عشر مليون"},
    {101'000'000, u"مائة و واحد مليون"},
    // 11 to 19 inside larger numbers, and units before tens.
    {113, u"مائة و ثلاثة عشر"},
    {412, u"أربعمائة و اثنا عشر"},
    {1'016, u"الف و ستة عشر"},
    {11'011, u"احدى عشر الف و احدى عشر"},
    {912'019, u"تسعمائة و اثنا عشر الف و تسعة عشر"},
    {17'000'014, u"سبعة عشر مليون و اربعة عشر"},
    {38, u"ثمانية و ثلاثون"},
    {786, u"سبعمائة و ستة و ثمانون"},
    {64'000, u"اربعة و ستون الف"},
};

// A word kind with the last index asked of PickWord for it; indexes start at 1.
struct KindRange
{
    StringTool::detail::WordKind kind;
    int last;
};

// For example, TeenPrefixTen is asked only for indexes 1 and 2, and Thousands and Millions for 1
// to 3.
constexpr KindRange KindRanges[] = {
    {StringTool::detail::WordKind::Ones, 9},
    {StringTool::detail::WordKind::OnesTen, 9},
    {StringTool::detail::WordKind::TeenPrefixTen, 2},
    {StringTool::detail::WordKind::Tens, 9},
    {StringTool::detail::WordKind::Hundreds, 9},
    {StringTool::detail::WordKind::Thousands, 3},
    {StringTool::detail::WordKind::Millions, 3},
};

} // namespace

// A span over a static array, valid for the whole run.
std::span<const WordsCase> workedExamples()
{
    return WorkedExamples;
}

std::span<const WordsCase> edgeCases()
{
    return EdgeCases;
}

// A two-word entry adds both its words, and the set drops repeats. The joiner counts only if a
// table gives it; Properties::check skips it before looking words up.
QSet<QString> tableWords()
{
    QSet<QString> words;
    for (const KindRange &range : KindRanges) {
        for (int index = 1; index <= range.last; ++index) {
            const QStringList parts = StringTool::detail::PickWord(index, range.kind).split(u' ');
            words.unite(QSet<QString>(parts.begin(), parts.end()));
        }
    }
    return words;
}

} // namespace StringToolTest
