/*
 * Keeps one process-wide set of regional settings, read from the system locale on first use, and
 * formats and parses numbers, money and short dates with it. fromLocale derives separators,
 * currency placement and decimals, and day and month names from a QLocale. settings, setSettings
 * and Scoped all read or replace the single instance that current returns, and Scoped restores the
 * earlier value when destroyed. formatCurrency builds on formatFixed. formatShortDate uses a
 * per-thread DatePattern parsed from the current short date format, re-parsed whenever that text
 * changes, and falls back to QLocale::c().
 */
#include "regional/Regional.h"

#include "core/Exception.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Formatted locale texts carry direction marks; the settings keep plain text.
QString withoutMarks(QString text)
{
    text.remove(QChar(0x200F));
    text.remove(QChar(0x200E));
    text.remove(QChar(0x061C));
    return text;
}

QChar firstSeparator(const QString &pattern, QChar fallback)
{
    // The first character that is not a letter, quote or blank is taken: "dd.MM.yyyy" gives '.',
    // and a pattern of letters only gives the fallback.
    for (QChar c : pattern)
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    return fallback;
}

RegionalSettings &current()
{
    // A function-local static, initialised on the first call and shared by every thread
    // afterwards.
    static RegionalSettings settings = RegionalSettings::fromLocale(QLocale::system());
    return settings;
}

// A short date pattern read once into its parts, when it holds only d, dd, M, MM, yy and
// yyyy besides signs that stand as they are; Qt reads the pattern again at every date,
// and a list or a report formats a date for every record it shows.
class DatePattern
{
public:
    explicit DatePattern(const QString &pattern)
    {
        // The loop stops at the first unsupported run, leaving simple_ false so the caller falls
        // back to Qt.
        for (qsizetype i = 0; i < pattern.size() && simple_;) {
            const QChar c = pattern[i];
            qsizetype run = 1;
            // Runs count exact repeats, so case matters: "MM" is the month, while "mm" is a run
            // that known() rejects.
            while (i + run < pattern.size() && pattern[i + run] == c)
                ++run;
            // Only ASCII letters are pattern letters; other letters and all signs are kept as
            // text.
            const bool letter = c.unicode() < 128 && c.isLetter();
            // A quote makes the pattern non-simple, because quoted text is not handled here.
            if (c == u'\'' || (letter && !known(c, run)))
                simple_ = false;
            else if (letter)
                parts_.push_back({c.toLatin1(), int(run), {}});
            else if (parts_.empty() || parts_.back().field != 0)
                parts_.push_back({0, 0, QString(pattern.sliced(i, run))});
            else
                parts_.back().text += pattern.sliced(i, run);
            i += run;
        }
    }

    bool simple() const { return simple_; }

    QString format(const QDate &date) const
    {
        QString out;
        out.reserve(16);
        for (const Part &part : parts_) {
            switch (part.field) {
            case 'd': appendNumber(out, date.day(), part.width); break;
            case 'M': appendNumber(out, date.month(), part.width); break;
            case 'y': appendNumber(out, part.width == 2 ? date.year() % 100 : date.year(), part.width); break;
            default: out += part.text; break;
            }
        }
        return out;
    }

private:
    struct Part
    {
        char field;    // 'd', 'M', 'y', or 0 for text
        int width;
        QString text;
    };

    // Only d, dd, M, MM, yy and yyyy are accepted; a lone y or yyy is not.
    static bool known(QChar c, qsizetype run)
    {
        return ((c == u'd' || c == u'M') && run <= 2) || (c == u'y' && (run == 2 || run == 4));
    }

    // Digits are produced least significant first, then zero padding is written, then the digits
    // in reverse: 7 at width 2 gives "07". A value wider than width is not cut.
    static void appendNumber(QString &out, int value, int width)
    {
        char digits[12];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (int i = n; i < width; ++i)
            out += u'0';
        while (n > 0)
            out += QLatin1Char(digits[--n]);
    }

    std::vector<Part> parts_;
    bool simple_ = true;
};

const DatePattern &shortDatePattern()
{
    // Per thread, so no locking is needed. The cached text is compared with the current format at
    // every call, so a change through setSettings or Scoped is picked up at the next date.
    thread_local QString read;
    thread_local std::optional<DatePattern> pattern;
    const QString &current = Regional::settings().shortDateFormat;
    if (!pattern || read != current) {
        read = current;
        pattern.emplace(current);
    }
    return *pattern;
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale &locale)
{
    RegionalSettings s;
    // Only the first character of the locale's decimal and group strings is kept; empty strings
    // fall back to '.' and ','.
    s.decimalSeparator = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint()[0];
    s.thousandSeparator = locale.groupSeparator().isEmpty() ? QChar(u',') : locale.groupSeparator()[0];

    s.currencyString = withoutMarks(locale.currencySymbol());
    if (!s.currencyString.isEmpty()) {
        // Placement is learned by formatting 1.0. A symbol found after the first digit sets
        // currencyAfter; a symbol missing from the sample gives -1 and so counts as leading.
        const QString sample = withoutMarks(locale.toCurrencyString(1.0));
        const qsizetype symbolAt = sample.indexOf(s.currencyString);
        const qsizetype digitAt = sample.indexOf(QRegularExpression(QStringLiteral("\\d")));
        s.currencyAfter = symbolAt > digitAt;
        if (symbolAt >= 0 && digitAt >= 0) {
            // The gap is the character just before a trailing symbol, or just after a leading one.
            const qsizetype gapAt = s.currencyAfter ? symbolAt - 1 : symbolAt + s.currencyString.size();
            s.currencySpaced = gapAt >= 0 && gapAt < sample.size() && sample[gapAt].isSpace();
        }
        QString number = sample;
        number.remove(s.currencyString);
        // Decimals are the digits after the decimal point in the sample with the symbol removed:
        // two digits there give 2, and no point gives 0.
        const qsizetype point = number.indexOf(locale.decimalPoint());
        s.currencyDecimals = 0;
        if (point >= 0)
            for (qsizetype i = point + 1; i < number.size() && number[i].isDigit(); ++i)
                ++s.currencyDecimals;
    }

    s.shortDateFormat = withoutMarks(locale.dateFormat(QLocale::ShortFormat));
    s.dateSeparator = firstSeparator(s.shortDateFormat, u'/');
    // The time separator comes from the short time pattern, the date separator from the short date
    // pattern, each with its own fallback.
    s.timeSeparator = firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':');
    for (int day = 1; day <= 7; ++day)
        s.longDayNames << withoutMarks(locale.dayName(day, QLocale::LongFormat));
    for (int month = 1; month <= 12; ++month)
        s.longMonthNames << withoutMarks(locale.standaloneMonthName(month, QLocale::LongFormat));
    return s;
}

namespace Regional {

const RegionalSettings &settings() { return current(); }

void setSettings(const RegionalSettings &settings) { current() = settings; }

Scoped::Scoped(const QLocale &locale) : Scoped(RegionalSettings::fromLocale(locale)) {}

// The previous settings are copied before the new ones take effect, so nested Scoped objects
// restore in reverse order of creation.
Scoped::Scoped(const RegionalSettings &settings) : previous_(current()) { current() = settings; }

Scoped::~Scoped() { current() = previous_; }

QString formatGeneral(double value, int precision)
{
    // Special values get fixed texts, and zero is "0" whatever the precision.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    // %.*G keeps at most precision significant digits, drops trailing zeros, and switches to
    // exponent form for large or small magnitudes: 1e15 at precision 15 gives "1E+15".
    std::snprintf(buffer, sizeof buffer, "%.*G", precision, value);
    QString text = QString::fromLatin1(buffer);
    // "1E+15" is written 1E15, "1E-05" is written 1E-5.
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, exponent.startsWith(u'+') || negative ? 1 : 0);
        // Leading zeros go but one digit stays: "05" becomes "5" and "00" becomes "0".
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    // The point is replaced last, so only the mantissa's point changes.
    text.replace(u'.', settings().decimalSeparator);
    return text;
}

std::optional<double> parseFloat(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Escaped because '.' would otherwise match any character.
    const QString point = QRegularExpression::escape(QString(settings().decimalSeparator));
    static thread_local QString cachedPoint;
    static thread_local QRegularExpression pattern;
    // The compiled pattern is cached per thread and rebuilt only when the decimal separator
    // changes.
    if (cachedPoint != point) {
        cachedPoint = point;
        // Accepts "12", "12.", ".5" and "-1.5e3" with the regional point; group separators, a bare
        // sign and a bare point are refused.
        pattern.setPattern(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(point));
    }
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    QString plain = trimmed;
    // Turned back to '.' so that QLocale::c() reads it whatever the regional separator is.
    plain.replace(settings().decimalSeparator, u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatFixed(double value, int decimals, bool grouped)
{
    // QString::number rounds to decimals with '.' and no grouping; the integer digits are then
    // copied with separators added.
    const QString text = QString::number(value, 'f', decimals);
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    // -0.00 is written 0.00.
    const bool negative = start == 1 && std::any_of(text.begin() + 1, text.end(), [](QChar c) {
                              return c != u'0' && c != u'.';
                          });
    const qsizetype point = text.indexOf(u'.');
    const qsizetype digits = (point < 0 ? text.size() : point) - start;
    // Built in one string: amounts are formatted for every record a control or a report shows.
    QString out;
    out.reserve(text.size() + digits / 3 + 1);
    if (negative)
        out += u'-';
    const QChar separator = settings().thousandSeparator;
    for (qsizetype i = 0; i < digits; ++i) {
        // A separator goes before each digit whose count of remaining digits is a multiple of
        // three: with ',' as separator, 1234567 gives 1,234,567.
        if (grouped && i > 0 && (digits - i) % 3 == 0)
            out += separator;
        out += text[start + i];
    }
    // With decimals 0 the text has no point, so no separator is written.
    if (point >= 0 && point + 1 < text.size()) {
        out += settings().decimalSeparator;
        out += QStringView(text).sliced(point + 1);
    }
    return out;
}

QString formatCurrency(double value)
{
    const RegionalSettings &s = settings();
    // The absolute value is formatted so that the sign can stand before the whole text, symbol
    // included.
    const QString number = formatFixed(std::fabs(value), s.currencyDecimals, true);
    // A non-breaking space keeps the symbol and the number on one line.
    const QString gap = s.currencySpaced ? QStringLiteral("\u00A0") : QString();
    QString text = s.currencyAfter ? number + gap + s.currencyString : s.currencyString + gap + number;
    // The sign is added only if the value still shows as negative at the currency decimals, so
    // -0.001 gets none.
    if (value < 0 && formatFixed(value, s.currencyDecimals).startsWith(u'-'))
        text.prepend(u'-');
    return text;
}

QString formatShortDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    // The fast path needs a simple pattern and a positive year; any other date goes through Qt.
    if (const DatePattern &pattern = shortDatePattern(); pattern.simple() && date.year() > 0)
        return pattern.format(date);
    // Under the C locale, any day or month names the pattern asks for are the C locale's, not the
    // regional ones.
    return QLocale::c().toString(date, settings().shortDateFormat);
}

int strToInt(const QString &text)
{
    // The pattern admits digits only, so toInt can fail only outside the int range; both cases
    // raise the same error.
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    bool ok = false;
    int value = 0;
    if (pattern.match(text).hasMatch())
        value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace Regional
