/*
 * Implements the field components, each reading and writing its column of the table's current
 * record through the table's fieldValue, fieldValueAt and setFieldValue. A field enters its
 * table's fields_ when it is constructed and leaves it when it is destroyed, so the table binds
 * fields in construction order. The base class's typed getters and setters all throw a conversion
 * error, and each subclass overrides those its type supports. Every write passes writeRaw, where
 * the field's own check runs before the table checks its mode. createField picks the subclass for
 * a column type.
 */
#include "data/TField.h"

#include "data/TTable.h"
#include "regional/Regional.h"

#include <cmath>
#include <limits>

namespace {

double numberOf(const QVariant &value) { return value.isNull() ? 0.0 : value.toDouble(); }

// Halves to the even neighbour (the default rounding mode), blank 0; a value beyond the
// whole numbers' range is refused rather than wrapped.
int wholeOf(const QVariant &value)
{
    if (value.isNull())
        return 0;
    const double number = value.toDouble();
    // With the default rounding mode, 2.5 becomes 2, 3.5 becomes 4 and -0.5 becomes 0.
    const long double rounded = nearbyintl(static_cast<long double>(number));
    // The range is checked in long double before the cast, and the negated test also refuses NaN,
    // since every comparison with NaN is false; 3e9, for example, raises EConvertError.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Regional::formatGeneral(number)));
    return static_cast<int>(rounded);
}

} // namespace

TField::TField(TTable *table, const QString &fieldName, TFieldType type, int size)
    : QObject(table), table_(table), fieldName_(fieldName), dataType_(type), size_(size)
{
    // Without a table the field registers nowhere and reads blank.
    if (table_)
        table_->fields_.push_back(this);
}

TField::~TField()
{
    // When the table deletes its fields, it clears table_ first, so this erase is skipped then.
    if (table_)
        std::erase(table_->fields_, this);
}

QVariant TField::raw() const { return table_ ? table_->fieldValue(this) : QVariant(); }

QVariant TField::Value() const { return raw(); }

QString TField::DisplayText() const { return displayTextOf(raw()); }

bool TField::IsNull() const { return raw().isNull(); }

void TField::Clear() { writeRaw(QVariant()); }

// The file assigns an autoincrement key: every write to it is refused, whatever ReadOnly says.
void TField::checkWritable() const
{
    // The field's check comes before the table's mode check, so a read-only field on a browsing
    // table raises "cannot be modified", not the mode message.
    if (readOnly_ || dataType_ == TFieldType::ftAutoInc)
        cannotModify();
}

void TField::cannotModify() const
{
    throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(fieldName_));
}

void TField::writeRaw(const QVariant &value)
{
    checkWritable();
    // A field without a table passes the check and the write is dropped.
    if (table_)
        table_->setFieldValue(this, value);
}

void TField::conversionError(const char *asType) const
{
    throw EDatabaseError(QStringLiteral("Cannot access field '%1' as type %2").arg(fieldName_, QLatin1String(asType)));
}

// conversionError never returns, so none of these bodies needs a return. A TFloatField asked for
// AsDateTime, for instance, raises "Cannot access field 'X' as type DateTime".
int TField::AsInteger() const { conversionError("Integer"); }
void TField::setAsInteger(int) { conversionError("Integer"); }
double TField::AsFloat() const { conversionError("Float"); }
void TField::setAsFloat(double) { conversionError("Float"); }
Money TField::AsCurrency() const { conversionError("Currency"); }
void TField::setAsCurrency(Money) { conversionError("Currency"); }
QDateTime TField::AsDateTime() const { conversionError("DateTime"); }
void TField::setAsDateTime(const QDateTime &) { conversionError("DateTime"); }

// The type is not looked at here: an autoincrement field gives false only through the ReadOnly its
// constructor sets.
bool TField::CanModify() const { return !readOnly_ && table_ && table_->CanModify(); }

QString TField::textAt(int index) const
{
    // fieldValueAt gives a null value for an index outside the view, which reads as empty text.
    return table_ ? textOf(table_->fieldValueAt(this, index)) : QString();
}

QString TField::displayTextAt(int index) const
{
    return table_ ? displayTextOf(table_->fieldValueAt(this, index)) : QString();
}

// Text ----------------------------------------------------------------------------

TStringField::TStringField(TTable *table, const QString &fieldName, int size)
    : TField(table, fieldName, TFieldType::ftString, size)
{
}

QString TStringField::textOf(const QVariant &value) const { return value.isNull() ? QString() : value.toString(); }

QString TStringField::AsString() const { return textOf(raw()); }

void TStringField::setAsString(const QString &text)
{
    // Empty text is stored as null; text of 25 characters in a field of Size 20 keeps its first
    // 20.
    writeRaw(text.isEmpty() ? QVariant() : QVariant(text.left(Size())));
}

int TStringField::AsInteger() const { return Regional::strToInt(AsString()); }

void TStringField::setAsInteger(int value) { setAsString(QString::number(value)); }

double TStringField::AsFloat() const
{
    const QString text = AsString();
    if (const auto value = Regional::parseFloat(text))
        return *value;
    // A parse failure raises EConvertError without the field name, unlike
    // TFloatField::setAsString.
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// The number is stored as its general text form, so the Size cut applies to it too.
void TStringField::setAsFloat(double value) { setAsString(Regional::formatGeneral(value)); }

// Numbers and money ---------------------------------------------------------------------

TFloatField::TFloatField(TTable *table, const QString &fieldName) : TFloatField(table, fieldName, TFieldType::ftFloat) {}

// The protected constructor lets TCurrencyField share all number handling under its own type.
TFloatField::TFloatField(TTable *table, const QString &fieldName, TFieldType type) : TField(table, fieldName, type, 0) {}

QString TFloatField::textOf(const QVariant &value) const
{
    return value.isNull() ? QString() : Regional::formatGeneral(value.toDouble());
}

QString TFloatField::AsString() const { return textOf(raw()); }

void TFloatField::setAsString(const QString &text)
{
    // Only exactly empty text blanks; text of spaces goes to the parser.
    if (text.isEmpty()) {
        writeRaw(QVariant());
        return;
    }
    const auto value = Regional::parseFloat(text);
    if (!value)
        throw EDatabaseError(
            QStringLiteral("'%1' is not a valid floating point value for field '%2'").arg(text, FieldName()));
    writeRaw(*value);
}

// Rounds through wholeOf: 2.5 reads 2, and a value beyond the int range raises EConvertError.
int TFloatField::AsInteger() const { return wholeOf(raw()); }
// Stored as a double, so Value() gives a double for this field.
void TFloatField::setAsInteger(int value) { writeRaw(double(value)); }
double TFloatField::AsFloat() const { return numberOf(raw()); }
void TFloatField::setAsFloat(double value) { writeRaw(value); }

Money TFloatField::AsCurrency() const
{
    const QVariant value = raw();
    return value.isNull() ? Money() : Money::fromDouble(value.toDouble());
}

void TFloatField::setAsCurrency(Money value) { writeRaw(value.toDouble()); }

TCurrencyField::TCurrencyField(TTable *table, const QString &fieldName)
    : TFloatField(table, fieldName, TFieldType::ftCurrency)
{
}

QString TCurrencyField::displayTextOf(const QVariant &value) const
{
    // Only the display text takes the currency format; AsString stays the general number form
    // inherited from TFloatField.
    return value.isNull() ? QString() : Regional::formatCurrency(value.toDouble());
}

QString TCurrencyField::EditText() const
{
    const QVariant value = raw();
    return value.isNull() ? QString()
                          : Regional::formatFixed(value.toDouble(), Regional::settings().currencyDecimals);
}

// Autoincrement ---------------------------------------------------------------------------

TAutoIncField::TAutoIncField(TTable *table, const QString &fieldName)
    : TField(table, fieldName, TFieldType::ftAutoInc, 0)
{
    // With ReadOnly set, CanModify reports false; writes are refused by type in checkWritable
    // regardless.
    setReadOnly(true);
}

QString TAutoIncField::textOf(const QVariant &value) const
{
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

QString TAutoIncField::AsString() const { return textOf(raw()); }
// These setters throw at once, so the message is the same in every table state.
void TAutoIncField::setAsString(const QString &) { cannotModify(); }
void TAutoIncField::setAsInteger(int) { cannotModify(); }
void TAutoIncField::setAsFloat(double) { cannotModify(); }
void TAutoIncField::setAsCurrency(Money) { cannotModify(); }
void TAutoIncField::setAsDateTime(const QDateTime &) { cannotModify(); }
int TAutoIncField::AsInteger() const { return raw().isNull() ? 0 : int(raw().toLongLong()); }
double TAutoIncField::AsFloat() const { return numberOf(raw()); }

// Dates ------------------------------------------------------------------------------------

TDateField::TDateField(TTable *table, const QString &fieldName) : TField(table, fieldName, TFieldType::ftDate, 0) {}

namespace {
QDate dateOf(const QVariant &value)
{
    // Only the first ten characters, the ISO date, are read, so a stored time after it is ignored;
    // text that is not ISO gives an invalid QDate.
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}
} // namespace

QString TDateField::textOf(const QVariant &value) const { return Regional::formatShortDate(dateOf(value)); }

QString TDateField::AsString() const { return textOf(raw()); }

void TDateField::setAsString(const QString &text)
{
    if (text.isEmpty()) {
        writeRaw(QVariant());
        return;
    }
    // The regional short date format is tried first with the C locale and the ISO form second,
    // both on trimmed text; the error quotes the text untrimmed.
    QDate date = QLocale::c().toDate(text.trimmed(), Regional::settings().shortDateFormat);
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    // Whatever form was typed, the stored value is ISO text.
    setAsDate(date);
}

QDate TDateField::AsDate() const { return dateOf(raw()); }

void TDateField::setAsDate(const QDate &date)
{
    // An invalid date is stored as blank rather than refused.
    writeRaw(date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant());
}

QDateTime TDateField::AsDateTime() const
{
    const QDate date = AsDate();
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

// The time of day is dropped; an invalid QDateTime has an invalid date and so blanks the field.
void TDateField::setAsDateTime(const QDateTime &value) { setAsDate(value.date()); }

TField *createField(TTable *table, const QString &fieldName, TFieldType type, int size)
{
    // Memos use the given size. Date-time and time columns become date fields that drop the time.
    // Every type not listed falls to TFloatField, so its Value is a double.
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        return new TStringField(table, fieldName, size);
    case TFieldType::ftCurrency:
        return new TCurrencyField(table, fieldName);
    case TFieldType::ftAutoInc:
        return new TAutoIncField(table, fieldName);
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftTime:
        return new TDateField(table, fieldName);
    default:
        return new TFloatField(table, fieldName);
    }
}
