#pragma once
// What the report needs of a table: walking its view and reading the current record.
// The data layer's tables reach the report through an adapter of this interface.

#include <QString>

class QRDataSet
{
public:
    virtual ~QRDataSet() = default;

    // The name expressions use for it (matched without regard to case).
    virtual QString dataSetName() const = 0;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual bool isEmpty() const = 0;

    // The field's display text on the current record; empty on an empty view.
    virtual QString displayText(const QString &field) const = 0;
    // The stored value as floating point; a blank field reads 0.
    virtual double asFloat(const QString &field) const = 0;
};

class TTable;

// What a band or a data text prints from: a table of the data layer, or any data set.
//   band->DataSet = table;
class QRDataSetRef
{
public:
    QRDataSetRef(QRDataSet *dataSet = nullptr) : dataSet_(dataSet) {}
    QRDataSetRef(TTable *table); // the table's adapter, a child of the table
    QRDataSet *operator->() const { return dataSet_; }
    operator QRDataSet *() const { return dataSet_; }

private:
    QRDataSet *dataSet_;
};
