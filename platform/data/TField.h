#pragma once
// Field components: one column of a table as the current record holds it.
//
// A field is declared by constructing it with its table (the table owns it as a Qt
// child) before the table opens; opening binds it to the file's column of the same
// name (letter case ignored) and checks the type family. A table that declares no field
// gets one field per column of its file at open (dropped again at close).
//
// Reads go to the current record: the pending record in edit or insert mode, otherwise
// the current record of the view; a closed table or an empty view reads blank.
// Writes need the table in edit or insert mode, otherwise EDatabaseError
// "<Table>: Dataset not in edit or insert mode" and the field keeps its value. A write
// to a read-only field, and any write to an autoincrement field, raises "Field '%s'
// cannot be modified" (no table name). A
// successful write marks the record modified and notifies the table's data sources.
//
// Blank: empty text for text fields; numbers, money and dates read "" as text and 0 as
// numbers. Writing an empty text makes any field blank.

#include "data/FieldType.h"
#include "data/Money.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

class TTable;

class TField : public QObject
{
    Q_OBJECT
public:
    ~TField() override;

    TTable *DataSet() const { return table_; }
    const QString &FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    int Size() const { return size_; }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    bool IsNull() const;
    void Clear();                       // makes the field blank (a write)

    // Text: per type (see the subclasses); writing an empty text makes the field blank.
    virtual QString AsString() const = 0;
    virtual void setAsString(const QString &text) = 0;
    // Whole number: numbers round half to even, blank reads 0; one beyond the int range
    // raises EConvertError "'%s' is not a valid integer value".
    virtual int AsInteger() const;
    virtual void setAsInteger(int value);
    // Floating point: blank reads 0.
    virtual double AsFloat() const;
    virtual void setAsFloat(double value);
    // Money: see Money.h for the rounding and its range; blank reads 0.
    virtual Money AsCurrency() const;
    virtual void setAsCurrency(Money value);
    // Date and time: date fields drop the time of day.
    virtual QDateTime AsDateTime() const;
    virtual void setAsDateTime(const QDateTime &value);

    // What a data-aware control shows, and what an edit shows while it has the focus.
    QString DisplayText() const;
    virtual QString EditText() const { return AsString(); }

    // Whether the control may change the field now or after an edit: the field is not
    // read-only and the table is open on a writable file.
    bool CanModify() const;

    // The same readings for the record at `index` (0-based) of the table's view, without
    // moving; used by lookup lists and reports. Blank for an index out of range.
    QString textAt(int index) const;
    QString displayTextAt(int index) const;

    // The stored value: a null QVariant for blank, QString for text and dates (ISO),
    // double for numbers and money, qlonglong for whole numbers.
    QVariant Value() const;

protected:
    TField(TTable *table, const QString &fieldName, TFieldType type, int size);

    // The raw value of the current record, and the checked write of a raw value.
    QVariant raw() const;
    void writeRaw(const QVariant &value);
    void checkWritable() const;
    [[noreturn]] void cannotModify() const;
    [[noreturn]] void conversionError(const char *asType) const;

    // Readings of a raw value, shared by the current record and textAt().
    virtual QString textOf(const QVariant &value) const = 0;
    virtual QString displayTextOf(const QVariant &value) const { return textOf(value); }

private:
    friend class TTable;
    TTable *table_;
    QString fieldName_;
    TFieldType dataType_;
    int size_;
    bool readOnly_ = false;
    int column_ = -1;                   // index in the table's bound columns, set at open
};

// Text of at most Size characters; longer writes are cut without a message.
class TStringField : public TField
{
    Q_OBJECT
public:
    TStringField(TTable *table, const QString &fieldName, int size = 20);
    QString AsString() const override;
    void setAsString(const QString &text) override;
    int AsInteger() const override;     // the text as a whole number (EConvertError)
    void setAsInteger(int value) override;
    double AsFloat() const override;
    void setAsFloat(double value) override;

protected:
    QString textOf(const QVariant &value) const override;
};

// A 64-bit floating-point number. Text: general form, 15 significant digits, the
// regional decimal separator; writing text accepts the regional decimal separator, a
// sign and an exponent, else "'%s' is not a valid floating point value for field '%s'".
class TFloatField : public TField
{
    Q_OBJECT
public:
    TFloatField(TTable *table, const QString &fieldName);
    QString AsString() const override;
    void setAsString(const QString &text) override;
    int AsInteger() const override;
    void setAsInteger(int value) override;
    double AsFloat() const override;
    void setAsFloat(double value) override;
    Money AsCurrency() const override;
    void setAsCurrency(Money value) override;

protected:
    TFloatField(TTable *table, const QString &fieldName, TFieldType type);
    QString textOf(const QVariant &value) const override;
};

// Money stored as a double: reads and writes as TFloatField; shown in the regional
// currency format; a focused edit shows fixed point with the currency decimals.
class TCurrencyField : public TFloatField
{
    Q_OBJECT
public:
    TCurrencyField(TTable *table, const QString &fieldName);
    QString EditText() const override;

protected:
    QString displayTextOf(const QVariant &value) const override;
};

// The key the file assigns at the first post of a record; read-only.
class TAutoIncField : public TField
{
    Q_OBJECT
public:
    TAutoIncField(TTable *table, const QString &fieldName);
    QString AsString() const override;
    void setAsString(const QString &text) override;
    int AsInteger() const override;
    void setAsInteger(int value) override;
    double AsFloat() const override;
    void setAsFloat(double value) override;
    void setAsCurrency(Money value) override;
    void setAsDateTime(const QDateTime &value) override;

protected:
    QString textOf(const QVariant &value) const override;
};

// A calendar date, stored as ISO text; reads as the regional short date.
class TDateField : public TField
{
    Q_OBJECT
public:
    TDateField(TTable *table, const QString &fieldName);
    QString AsString() const override;
    void setAsString(const QString &text) override;   // the regional short date or ISO
    QDateTime AsDateTime() const override;
    void setAsDateTime(const QDateTime &value) override;
    QDate AsDate() const;
    void setAsDate(const QDate &date);

protected:
    QString textOf(const QVariant &value) const override;
};

// A field component of the class that holds `type` (numbers of other whole-number types
// as floating point, memos as text, date and time types as dates); `size` counts the
// characters of a text field.
TField *createField(TTable *table, const QString &fieldName, TFieldType type, int size = 20);
