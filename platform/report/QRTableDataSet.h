#pragma once
// The data layer's tables as report data sets. The adapter lives as a child of its
// table, so a report never outlives the link to the table it prints.
//   band->DataSet = table;   (a TTable *: QRDataSetRef makes the adapter)

#include "report/QRDataSet.h"

#include <QObject>

class TTable;

class QRTableDataSet : public QObject, public QRDataSet
{
public:
    // The table's adapter, made on first use.
    static QRTableDataSet *of(TTable *table);

    TTable *table() const { return table_; }

    QString dataSetName() const override;
    void first() override;
    void next() override;
    bool eof() const override;
    bool isEmpty() const override;
    // Raise the data layer's "Field '%s' not found" for an unknown field.
    QString displayText(const QString &field) const override;
    double asFloat(const QString &field) const override;

private:
    explicit QRTableDataSet(TTable *table);
    TTable *table_;
};
