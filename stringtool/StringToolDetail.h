#pragma once
// The building blocks of NumberToWords, open to the module's tests.

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace StringTool::detail {

// Which word table PickWord reads, and the index range each accepts.
enum class WordKind {
    Ones = 1,          // OnesWords[1..9]
    OnesTen = 2,       // OnesWords[1..9] + " " + TenWord: 13 to 19
    TeenPrefixTen = 3, // TeenPrefixWords[1..2] + " " + TenWord: 11 and 12
    Tens = 4,          // TensWords[1..9]
    Hundreds = 5,      // HundredsWords[1..9]
    Thousands = 6,     // ThousandsWords[1..3]: singular, dual, plural
    Millions = 7,      // MillionsWords[1..3]: singular, dual, plural
};

// One table word, or the two-word form of 11 to 19. The index must lie in the
// kind's range; table words come back without copying.
QString PickWord(int index, WordKind kind);

// Ten digits hold every positive 32-bit number.
using Digits = QVarLengthArray<QChar, 10>;

// The characters of a decimal text, most significant first.
Digits SplitDigits(QStringView text);

} // namespace StringTool::detail
