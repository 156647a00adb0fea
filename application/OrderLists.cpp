/*
 * Builds each list once, on its first call, and returns references to the same static objects
 * afterwards. The first two means of transport are the shared constants, so callers can compare a
 * choice against them.
 */
#include "application/OrderLists.h"

namespace OrderLists {

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("جانفي"), QStringLiteral("فيفري"), QStringLiteral("مارس"),   QStringLiteral("أفريل"),
        QStringLiteral("ماي"),   QStringLiteral("جوان"),  QStringLiteral("جويلية"), QStringLiteral("أوت"),
        QStringLiteral("سبتمبر"), QStringLiteral("أكتوبر"), QStringLiteral("نوفمبر"), QStringLiteral("ديسمبر")};
    return names;
}

const QStringList &meansOfTransport()
{
    static const QStringList means = {AdministrativeCar, Ambulance, QStringLiteral("سيارة خاصة"),
                                      QStringLiteral("جميع الوسائل")};
    return means;
}

} // namespace OrderLists
