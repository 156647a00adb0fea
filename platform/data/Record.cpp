/*
 * Converts between QVariant and StoredValue. Blank, integer and floating-point variants map
 * directly; every other type passes through its text as UTF-8.
 */
#include "data/Record.h"

StoredValue StoredValue::fromVariant(const QVariant &value)
{
    // Checked before the type, so a typed null variant is blank too.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return StoredValue(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    // A Bool is stored as the whole number 0 or 1 and comes back as a number.
    case QMetaType::Bool:
        return StoredValue(qint64(value.toLongLong()));
    default:
        // Any other type, dates included, is stored through QVariant's text form.
        return StoredValue(value.toString().toStdString());
    }
}

QVariant StoredValue::toVariant() const
{
    struct Convert
    {
        QVariant operator()(std::monostate) const { return {}; }
        QVariant operator()(qint64 v) const { return QVariant(qlonglong(v)); }
        QVariant operator()(double v) const { return QVariant(v); }
        QVariant operator()(const std::string &v) const
        {
            return QVariant(QString::fromUtf8(v.data(), qsizetype(v.size())));
        }
    };
    return std::visit(Convert{}, value_);
}
