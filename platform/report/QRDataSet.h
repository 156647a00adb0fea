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
