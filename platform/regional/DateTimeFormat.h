#pragma once
// Date and time patterns in the letters the forms use: d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss; "mm" right after an hour means minutes; ":" is the
// regional time separator and "/" the regional date separator; quoted text stands as is.

#include <QDateTime>
#include <QString>

namespace Regional {
QString formatDateTime(const QString &pattern, const QDateTime &when);
}
