#pragma once
// What the expenses panel's combos offer: the month names that an order stores in Moin
// (both month lists of the main window), and the means of transport, two of which spare
// the operator typing a transport amount.

#include <QString>
#include <QStringList>

namespace OrderLists {

inline const QString AdministrativeCar = QStringLiteral("سيارة ادارية");
inline const QString Ambulance = QStringLiteral("سيارة اسعاف");

// January first.
const QStringList &monthNames();
const QStringList &meansOfTransport();

} // namespace OrderLists
