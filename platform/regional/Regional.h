#pragma once
// Regional settings: how numbers, money, dates and times are written on this
// machine. Read once from the system locale; tests pin their own.

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

struct RegionalSettings
{
    QChar decimalSeparator = u'.';
    QChar thousandSeparator = u',';
    QString currencyString;            // the symbol, as the locale writes it
    bool currencyAfter = false;        // 1 234,50 DA rather than DA 1 234,50
    bool currencySpaced = false;       // a blank between number and symbol
    int currencyDecimals = 2;
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy"); // Qt pattern letters
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QStringList longDayNames;          // Monday first, as QLocale numbers them
    QStringList longMonthNames;        // January first

    static RegionalSettings fromLocale(const QLocale &locale);
};

namespace Regional {

// The settings in force: the system locale's until a test pins others.
const RegionalSettings &settings();
void setSettings(const RegionalSettings &settings);

// Pins settings for the lifetime of the object, then puts the previous ones back.
class Scoped
{
public:
    explicit Scoped(const QLocale &locale);
    explicit Scoped(const RegionalSettings &settings);
    ~Scoped();
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;

private:
    RegionalSettings previous_;
};

// General form: at most `precision` significant digits, the regional decimal
// separator, no grouping, no trailing zeros (150, 87.5, 1E15).
QString formatGeneral(double value, int precision = 15);

// A decimal number written with the regional decimal separator, optionally
// signed and with an exponent; blanks around it are ignored. Nothing on failure.
std::optional<double> parseFloat(const QString &text);

// Fixed point with the regional decimal separator, optionally grouped.
QString formatFixed(double value, int decimals, bool grouped = false);

// The regional currency format: grouped, the currency decimals, the symbol in place.
QString formatCurrency(double value);

QString formatShortDate(const QDate &date);

// A whole number in the signed 32-bit range, optionally signed, blanks around it
// ignored; anything else raises EConvertError "'%s' is not a valid integer value".
int strToInt(const QString &text);

} // namespace Regional
