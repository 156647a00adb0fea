#pragma once
// A data set held in memory, for testing the engine apart from table files.

#include "regional/Regional.h"
#include "report/QRDataSet.h"

#include <QHash>
#include <QVariant>
#include <vector>

class MemoryDataSet : public QRDataSet
{
public:
    using Row = QHash<QString, QVariant>; // field names in lower case; a missing value is blank

    explicit MemoryDataSet(QString name) : name_(std::move(name)) {}

    std::vector<Row> rows;
    int firstCalls = 0;

    QString dataSetName() const override { return name_; }
    void first() override { ++firstCalls; at_ = 0; }
    void next() override { if (at_ < int(rows.size())) ++at_; }
    bool eof() const override { return at_ >= int(rows.size()); }
    bool isEmpty() const override { return rows.empty(); }
    QString displayText(const QString &field) const override
    {
        const QVariant v = value(field);
        if (!v.isValid())
            return {};
        return v.typeId() == QMetaType::Double ? Regional::formatGeneral(v.toDouble()) : v.toString();
    }
    double asFloat(const QString &field) const override { return value(field).toDouble(); }

private:
    QVariant value(const QString &field) const
    {
        if (rows.empty())
            return {};
        const int i = std::min(at_, int(rows.size()) - 1); // past the end stays on the last
        return rows[size_t(i)].value(field.toLower());
    }
    QString name_;
    int at_ = 0;
};
