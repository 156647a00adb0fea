#pragma once
// Field types of the data layer, their names, their families and how a table
// file's column declares them.
//
// A table file is one SQLite database holding one table (TableFile::kTableName).
// Declared column types carry the field type:
//   String   "TEXT(n)"     (n = size in characters)      Memo     "MEMO"
//   Float    "FLOAT"                                      Boolean  "BOOLEAN"
//   Currency "CURRENCY"                                   Integer  "INTEGER"
//   AutoInc  "INTEGER PRIMARY KEY AUTOINCREMENT" (the key; rowid alias, primary order)
//   Date     "DATE"  (ISO text yyyy-MM-dd)                SmallInt "SMALLINT"
//   DateTime "DATETIME", Time "TIME"                      Word     "WORD"
// Blank is NULL.

#include <QString>

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftDate,
    ftTime,
    ftDateTime,
    ftAutoInc,
    ftMemo,
};

namespace FieldTypes {

// "String", "Float", "Currency", "AutoInc", "Date", "Integer", "SmallInt", "Word", ...
QString name(TFieldType type);

// Whether a file column of type `actual` can hold a field declared as `declared`:
// text with text; number with money; autoincrement with any whole number; date with
// any date or time.
bool compatible(TFieldType declared, TFieldType actual);

// The column declaration for a type ("TEXT(200)", "FLOAT", ...). The autoincrement key
// gives "INTEGER PRIMARY KEY AUTOINCREMENT".
QString declaration(TFieldType type, int size = 0);

struct ColumnType
{
    TFieldType type = TFieldType::ftUnknown;
    int size = 0;               // characters, for String
};
// Reads a declared column type back; `primaryKey` tells an INTEGER key (AutoInc).
ColumnType parseDeclaration(const QString &declared, bool primaryKey);

} // namespace FieldTypes
