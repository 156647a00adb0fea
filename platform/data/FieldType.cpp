/*
 * Maps each field type to its display name and its column declaration through the one table
 * kTypes, and reads declarations back into types. familyOf sorts types into families for
 * compatible(). A type in no family matches only itself. compatible() and parseDeclaration() are
 * what check a table file's columns against the fields declared for it.
 */
#include "data/FieldType.h"

#include <QRegularExpression>

namespace {

struct TypeInfo
{
    TFieldType type;
    const char *name;
    const char *declaration;
};

// Types absent from this table, such as ftUnknown, get the name "Unknown" and an empty
// declaration. parseDeclaration takes the first row whose declaration matches, skipping AutoInc.
constexpr TypeInfo kTypes[] = {
    {TFieldType::ftString, "String", "TEXT"},
    {TFieldType::ftSmallint, "SmallInt", "SMALLINT"},
    {TFieldType::ftInteger, "Integer", "INTEGER"},
    {TFieldType::ftWord, "Word", "WORD"},
    {TFieldType::ftBoolean, "Boolean", "BOOLEAN"},
    {TFieldType::ftFloat, "Float", "FLOAT"},
    {TFieldType::ftCurrency, "Currency", "CURRENCY"},
    {TFieldType::ftDate, "Date", "DATE"},
    {TFieldType::ftTime, "Time", "TIME"},
    {TFieldType::ftDateTime, "DateTime", "DATETIME"},
    {TFieldType::ftAutoInc, "AutoInc", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {TFieldType::ftMemo, "Memo", "MEMO"},
};

// Boolean, Memo and Unknown fall in none, so they are compatible only with the identical type.
enum class Family { none, text, number, whole, date };

Family familyOf(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
        return Family::text;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return Family::number;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
        return Family::whole;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        return Family::date;
    default:
        return Family::none;
    }
}

} // namespace

namespace FieldTypes {

QString name(TFieldType type)
{
    for (const TypeInfo &info : kTypes)
        if (info.type == type)
            return QString::fromLatin1(info.name);
    return QStringLiteral("Unknown");
}

bool compatible(TFieldType declared, TFieldType actual)
{
    // An AutoInc field accepts any whole-number column, for example Word or SmallInt.
    if (declared == TFieldType::ftAutoInc)
        return familyOf(actual) == Family::whole;
    const Family family = familyOf(declared);
    // Text, number and date families match across their members: Float with Currency, Date with
    // DateTime. Whole numbers must match exactly, so a declared Integer refuses a SmallInt column
    // and even an AutoInc one.
    return family != Family::none && family != Family::whole ? family == familyOf(actual)
                                                              : declared == actual;
}

QString declaration(TFieldType type, int size)
{
    // Only String carries a size: size 200 gives "TEXT(200)". Other types ignore size.
    if (type == TFieldType::ftString)
        return QStringLiteral("TEXT(%1)").arg(size);
    for (const TypeInfo &info : kTypes)
        if (info.type == type)
            return QString::fromLatin1(info.declaration);
    return {};
}

ColumnType parseDeclaration(const QString &declared, bool primaryKey)
{
    // Case-insensitive, with blanks allowed around the number: " text ( 40 ) " reads as String of
    // size 40. A bare "TEXT" reads as size 0, and so do digits too long for toInt.
    static const QRegularExpression text(QStringLiteral("^TEXT\\s*(?:\\(\\s*(\\d+)\\s*\\))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString plain = declared.trimmed();
    if (const auto match = text.match(plain); match.hasMatch())
        return {TFieldType::ftString, match.captured(1).isEmpty() ? 0 : match.captured(1).toInt()};
    const QString upper = plain.toUpper();
    // Only an INTEGER primary key reads back as AutoInc. The loop below skips AutoInc's full
    // declaration, so that text itself yields ftUnknown.
    if (primaryKey && upper == QLatin1String("INTEGER"))
        return {TFieldType::ftAutoInc, 0};
    for (const TypeInfo &info : kTypes)
        if (info.type != TFieldType::ftAutoInc && upper == QLatin1String(info.declaration))
            return {info.type, 0};
    return {TFieldType::ftUnknown, 0};
}

} // namespace FieldTypes
