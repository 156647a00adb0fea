/*
 * Adapts a data-layer table to the report's data set interface, forwarding each call to the table;
 * of() finds or makes one adapter per table, kept as the table's child.
 */
#include "report/QRTableDataSet.h"

#include "data/TTable.h"

QRTableDataSet::QRTableDataSet(TTable *table) : QObject(table), table_(table)
{
}

QRTableDataSet *QRTableDataSet::of(TTable *table)
{
    if (!table)
        return nullptr;
    // Returns the first adapter among the table's children, so repeated calls for one table share
    // it.
    for (QObject *child : table->children())
        if (auto *link = dynamic_cast<QRTableDataSet *>(child))
            return link;
    return new QRTableDataSet(table); // owned by the table
}

QString QRTableDataSet::dataSetName() const { return table_->Name(); }
void QRTableDataSet::first() { table_->First(); }
void QRTableDataSet::next() { table_->Next(); }
bool QRTableDataSet::eof() const { return table_->Eof(); }
// An inactive table counts as empty, and IsEmpty is then not called.
bool QRTableDataSet::isEmpty() const { return !table_->Active() || table_->IsEmpty(); }

QString QRTableDataSet::displayText(const QString &field) const
{
    return table_->FieldByName(field)->DisplayText();
}

double QRTableDataSet::asFloat(const QString &field) const
{
    return table_->FieldByName(field)->AsFloat();
}

QRDataSetRef::QRDataSetRef(TTable *table) : dataSet_(QRTableDataSet::of(table)) {}
