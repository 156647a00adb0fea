#pragma once
// One record of a view as read from its table file: the key and the stored values of
// the table's bound columns.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <string>
#include <variant>
#include <vector>

// A value as the file stores it: blank, whole number, floating point or text. Text stays
// UTF-8 until a field reads it, so reading a view costs no conversion of the values that
// nobody looks at (short texts need no allocation either).
class StoredValue
{
public:
    StoredValue() = default;
    explicit StoredValue(qint64 value) : value_(value) {}
    explicit StoredValue(double value) : value_(value) {}
    explicit StoredValue(std::string utf8) : value_(std::move(utf8)) {}

    // Null: blank; QString and dates: text; double: floating point; integers: whole.
    static StoredValue fromVariant(const QVariant &value);
    QVariant toVariant() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    const std::variant<std::monostate, qint64, double, std::string> &value() const { return value_; }
    bool operator==(const StoredValue &) const = default;

private:
    std::variant<std::monostate, qint64, double, std::string> value_;
};

struct Record
{
    qint64 key = 0;                     // the file's row id; 0 for a record not yet stored
    std::vector<StoredValue> values;
};
