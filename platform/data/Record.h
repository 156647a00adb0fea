#pragma once
// One record of a view as read from its table file: the key and the stored values of
// the table's bound columns (null QVariant = blank).

#include <QVariant>
#include <QtGlobal>

#include <vector>

struct Record
{
    qint64 key = 0;                     // the file's row id; 0 for a record not yet stored
    std::vector<QVariant> values;
};
