#pragma once
// What the main window does with the current worker's mission orders beyond a single
// record: the sum a statement shows, and the deletion of them all with their worker.

#include "data/Money.h"

#include <QString>

class TField;
class TTable;

namespace WorkerOrders {

// The sum of `total` over every order from the current one to the end of the view that
// `filter` admits, matched as the data layer matches a view's filter; exact to the
// ten-thousandth. The table is left on its last order.
Money admittedTotal(TTable &orders, const TField &total, const QString &filter);

// Every stored order of the current worker, whatever month `orders` is filtered to: read
// through a view of the same file and link without a filter, and deleted in one
// transaction, so that no order is left without its worker.
void deleteEvery(TTable &orders);

} // namespace WorkerOrders
