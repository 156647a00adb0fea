#include "stringtool/StringTool.h"
#include "stringtool/StringToolDetail.h"

#include <QStringBuilder>

#include <array>

namespace StringTool {
namespace {

// Word tables, indexed from 1 through at(). Every word is used exactly as written.
// 1 to 9.
constexpr std::array<QStringView, 9> OnesWords = {
    u"واحد", u"أثنان", u"ثلاثة", u"اربعة", u"خمسة", u"ستة", u"سبعة", u"ثمانية", u"تسعة",
};

// 10, 20, ... 90.
constexpr std::array<QStringView, 9> TensWords = {
    u"عشرة", u"عشرون", u"ثلاثون", u"اربعون", u"خمسون", u"ستون", u"سبعون", u"ثمانون", u"تسعون",
};

// 100, 200, ... 900.
constexpr std::array<QStringView, 9> HundredsWords = {
    u"مائة", u"مائتان", u"ثلاثمائة", u"أربعمائة", u"خمسمائة", u"ستمائة", u"سبعمائة", u"ثمانمائة", u"تسعمائة",
};

// The first words of eleven and twelve.
constexpr std::array<QStringView, 2> TeenPrefixWords = {
    u"احدى", u"اثنا",
};

// The word for ten after the first word of 11 to 19.
constexpr QStringView TenWord = u"عشر";

// Singular, dual, plural.
constexpr std::array<QStringView, 3> ThousandsWords = {
    u"الف", u"الفان", u"الاف",
};

// Singular, dual, plural.
constexpr std::array<QStringView, 3> MillionsWords = {
    u"مليون", u"مليونان", u"ملايين",
};

// Joins a units word to its tens word, and a head to the words of its remainder.
constexpr QStringView AndJoiner = u" و ";
// Stands before TenWord and before a scale word that follows its count.
constexpr QChar Blank = u' ';

constexpr qint32 LargestWithWords = 999'999'999;

template <std::size_t N>
QStringView at(const std::array<QStringView, N> &table, int index)
{
    Q_ASSERT(index >= 1 && index <= int(N));
    return table[std::size_t(index - 1)];
}

// A view of a constant word as a QString, without copying its letters.
QString constantText(QStringView word)
{
    return QString::fromRawData(word.data(), word.size());
}

// The decimal text of a positive n, written into buffer without allocating.
QStringView decimalText(qint32 n, std::array<char16_t, 10> &buffer)
{
    std::size_t first = buffer.size();
    for (; n > 0; n /= 10)
        buffer[--first] = char16_t(u'0' + n % 10);
    return QStringView(buffer.data() + first, buffer.data() + buffer.size());
}

int digitValue(QChar digit)
{
    return digit.unicode() - u'0';
}

// The number that digits[from..to) write; leading zeros fall away.
qint32 numberOf(const detail::Digits &digits, qsizetype from, qsizetype to)
{
    qint32 value = 0;
    for (qsizetype i = from; i < to; ++i)
        value = value * 10 + digitValue(digits[i]);
    return value;
}

// 20 to 99: the units word comes first ("خمسة و عشرون").
QString tensAndUnits(const detail::Digits &digits)
{
    const int tens = digitValue(digits[0]);
    const int units = digitValue(digits[1]);
    if (units == 0)
        return detail::PickWord(tens, detail::WordKind::Tens);
    return detail::PickWord(units, detail::WordKind::Ones) % AndJoiner
        % detail::PickWord(tens, detail::WordKind::Tens);
}

// A count of thousands or millions with its scale word: 1 and 2 take the
// singular or dual word alone, 3 to 10 the plural, 11 to 999 the singular.
QString scaledCount(qint32 count, detail::WordKind scale)
{
    constexpr int Singular = 1;
    constexpr int Plural = 3;
    if (count <= 2)
        return detail::PickWord(count, scale);
    const int form = count <= 10 ? Plural : Singular;
    return NumberToWords(count) % Blank % detail::PickWord(form, scale);
}

// How a number of 3 to 9 digits splits into a head (its leading digits, with
// their scale word) and a remainder (the digits after them).
struct Split
{
    qsizetype headDigits;
    detail::WordKind scale; // Hundreds: the head is one hundreds word
};

constexpr std::array<Split, 7> SplitByLength = {{
    {1, detail::WordKind::Hundreds},  // 100 to 999
    {1, detail::WordKind::Thousands}, // 1,000 to 9,999
    {2, detail::WordKind::Thousands}, // 10,000 to 99,999
    {3, detail::WordKind::Thousands}, // 100,000 to 999,999
    {1, detail::WordKind::Millions},  // 1,000,000 to 9,999,999
    {2, detail::WordKind::Millions},  // 10,000,000 to 99,999,999
    {3, detail::WordKind::Millions},  // 100,000,000 to 999,999,999
}};

// 100 to 999,999,999: the head, then " و " and the words of the remainder
// unless the remainder is 0 (its words are then empty).
QString headAndRemainder(const detail::Digits &digits)
{
    const Split split = SplitByLength[std::size_t(digits.size() - 3)];
    const qint32 count = numberOf(digits, 0, split.headDigits);
    const QString head = split.scale == detail::WordKind::Hundreds
        ? detail::PickWord(count, split.scale)
        : scaledCount(count, split.scale);
    const QString rest = NumberToWords(numberOf(digits, split.headDigits, digits.size()));
    if (rest.size() > 2)
        return head % AndJoiner % rest;
    return head;
}

} // namespace

namespace detail {

QString PickWord(int index, WordKind kind)
{
    switch (kind) {
    case WordKind::Ones:
        return constantText(at(OnesWords, index));
    case WordKind::OnesTen:
        return at(OnesWords, index) % Blank % TenWord;
    case WordKind::TeenPrefixTen:
        return at(TeenPrefixWords, index) % Blank % TenWord;
    case WordKind::Tens:
        return constantText(at(TensWords, index));
    case WordKind::Hundreds:
        return constantText(at(HundredsWords, index));
    case WordKind::Thousands:
        return constantText(at(ThousandsWords, index));
    case WordKind::Millions:
        return constantText(at(MillionsWords, index));
    }
    Q_UNREACHABLE();
    return {};
}

Digits SplitDigits(QStringView text)
{
    return Digits(text.begin(), text.end());
}

} // namespace detail

QString NumberToWords(qint32 n)
{
    using detail::PickWord;
    using detail::WordKind;
    if (n < 1 || n > LargestWithWords)
        return {};
    if (n <= 9)
        return PickWord(n, WordKind::Ones);
    if (n == 10)
        return PickWord(1, WordKind::Tens);
    if (n <= 12)
        return PickWord(n - 10, WordKind::TeenPrefixTen);
    if (n <= 19)
        return PickWord(n - 10, WordKind::OnesTen);
    std::array<char16_t, 10> buffer;
    const detail::Digits digits = detail::SplitDigits(decimalText(n, buffer));
    if (n <= 99)
        return tensAndUnits(digits);
    return headAndRemainder(digits);
}

} // namespace StringTool
