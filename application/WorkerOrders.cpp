/*
 * Sums an order table's total over the rows a parsed filter admits, and deletes every order of the
 * current worker through a second, unfiltered table opened on the same file, index and master
 * link, then refreshes the caller's view.
 */
#include "application/WorkerOrders.h"

#include "application/ExpenseComputation.h"
#include "data/FilterExpression.h"
#include "data/TTable.h"

#include <vector>

namespace WorkerOrders {

Money admittedTotal(TTable &orders, const TField &total, const QString &filter)
{
    const FilterExpression admits = FilterExpression::parse(filter);
    const TField *compared = orders.FieldByName(admits.fieldName());
    Money admitted;
    // The loop starts at the table's current row, not its first, so the caller positions the table
    // beforehand.
    for (; !orders.Eof(); orders.Next())
        if (admits.matches(compared->AsString()))
            admitted = ExpenseComputation::sum(admitted, total.AsCurrency());
    return admitted;
}

void deleteEvery(TTable &orders)
{
    // The same file, index and master link as `orders`, without its filter.
    TTable all;
    all.setObjectName(orders.Name());
    all.setDatabaseName(orders.DatabaseName());
    all.setTableName(orders.TableName());
    all.setIndexName(orders.IndexName());
    all.setMasterSource(orders.MasterSource());
    all.setMasterFields(orders.MasterFields());
    all.Open();
    std::vector<TBookmark> every;
    for (int row = 0; row < all.RecordCount(); ++row)
        every.push_back(all.BookmarkAt(row));
    if (!every.empty())
        all.DeleteRecords(every);
    orders.Refresh();
}

} // namespace WorkerOrders
