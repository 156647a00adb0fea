// TTable: the view (range, filter, order), moving in it, and following a master.
#include "data/TTable.h"

#include "data/FilterExpression.h"
#include "data/TDataSource.h"
#include "data/TableFile.h"

#include <algorithm>

void TTable::setCurrent(int index, bool bof, bool eof)
{
    current_ = rows_.empty() ? -1 : index;
    bof_ = bof || rows_.empty();
    eof_ = eof || rows_.empty();
}

// Reads the view from the file: the master's range through the index, then the filter,
// evaluated here on the values read.
void TTable::readView(bool toFirst)
{
    const qint64 keyBefore = current_ >= 0 ? rows_[size_t(current_)].key : 0;
    const int indexBefore = current_;
    try {
        rows_ = file_->select(appliedRange_ ? *rangeQuery_ : *viewQuery_, columns_.size(), appliedRange_);
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    if (filtered_ && filter_) {
        const TField *field = filterField();
        std::erase_if(rows_, [&](const Record &record) {
            return !filter_->matches(field->textOf(record.values[size_t(field->column_)].toVariant()));
        });
    }
    if (toFirst || rows_.empty()) {
        setCurrent(0, true, false);
        return;
    }
    const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Record &r) { return r.key == keyBefore; });
    const int index = same != rows_.end() ? int(same - rows_.begin()) : std::min(indexBefore, int(rows_.size()) - 1);
    setCurrent(std::max(index, 0), false, false);
}

TField *TTable::filterField() const { return FieldByName(filter_->fieldName()); }

// The master's value for the range: nothing (every record) without an open master;
// blank when the master has no stored current record.
std::optional<QVariant> TTable::masterValue() const
{
    const TDataSource *source = masterSource_.data();
    const TTable *master = source ? source->DataSet() : nullptr;
    if (master == nullptr || linkColumnName_.isEmpty() || !master->Active())
        return std::nullopt;
    if (master->state_ == dsInsert || master->current_ < 0)
        return QVariant();
    const TField *field = master->FieldByName(masterFields_);
    const QVariant value = master->fieldValueAt(field, master->current_);
    // The link column of a number file holds doubles; ranges compare by value anyway.
    return value;
}

void TTable::followMaster()
{
    if (!Active())
        return;
    endPendingEdit();
    const std::optional<QVariant> range = masterValue();
    const bool changed = range != appliedRange_;
    appliedRange_ = range;
    readView(changed);
    notifyDataSetChanged(true);
}

void TTable::endPendingEdit()
{
    if (state_ == dsEdit || state_ == dsInsert) {
        notifyUpdateRecord();
        if (modified_)
            postRecord();
        else
            Cancel();
    }
    for (TTable *detail : details())
        detail->endPendingEdit();
}

void TTable::First()
{
    checkActive();
    endPendingEdit();
    readView(true);
    notifyDataSetChanged(true);
}

void TTable::Last()
{
    checkActive();
    endPendingEdit();
    setCurrent(int(rows_.size()) - 1, false, true);
    notifyDataSetChanged(true);
}

void TTable::Next()
{
    checkActive();
    endPendingEdit();
    if (current_ + 1 >= int(rows_.size())) {
        eof_ = true;
        return;
    }
    setCurrent(current_ + 1, false, false);
    notifyDataSetChanged(true);
}

void TTable::Prior()
{
    checkActive();
    endPendingEdit();
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    setCurrent(current_ - 1, false, false);
    notifyDataSetChanged(true);
}

void TTable::setRecNo(int recNo)
{
    checkActive();
    endPendingEdit();
    if (rows_.empty())
        return;
    setCurrent(std::clamp(recNo, 1, int(rows_.size())) - 1, false, false);
    notifyDataSetChanged(true);
}

void TTable::Refresh()
{
    checkActive();
    endPendingEdit();
    readView(false);
    notifyDataSetChanged(true);
}

TBookmark TTable::BookmarkAt(int index) const
{
    const Record *record = state_ == dsInactive ? nullptr : recordAt(index);
    return record ? record->key : 0;
}

bool TTable::GotoBookmark(TBookmark bookmark)
{
    checkActive();
    endPendingEdit();
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Record &r) { return r.key == bookmark; });
    if (bookmark == 0 || found == rows_.end())
        return false;
    setCurrent(int(found - rows_.begin()), false, false);
    notifyDataSetChanged(true);
    return true;
}

bool TTable::Locate(const QString &fieldName, const QVariant &value)
{
    checkActive();
    const TField *field = FieldByName(fieldName);
    endPendingEdit();
    const bool number = field->DataType() != TFieldType::ftString && field->DataType() != TFieldType::ftDate
                        && field->DataType() != TFieldType::ftMemo;
    const auto equal = [&](const QVariant &stored) {
        if (stored.isNull() || value.isNull())
            return stored.isNull() && value.isNull();
        if (!number)
            return stored.toString() == value.toString();
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        return ok && stored.toDouble() == wanted;
    };
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (equal(rows_[i].values[size_t(field->column_)].toVariant())) {
            setCurrent(int(i), false, false);
            notifyDataSetChanged(true);
            return true;
        }
    }
    return false;
}

// The text is parsed first: a malformed one raises and leaves filter and view as they were.
void TTable::setFilter(const QString &text)
{
    std::unique_ptr<FilterExpression> parsed;
    if (!text.trimmed().isEmpty()) {
        try {
            parsed = std::make_unique<FilterExpression>(FilterExpression::parse(text));
        } catch (const EDatabaseError &error) {
            fail(error.Message());
        }
        if (Active() && filtered_)
            FieldByName(parsed->fieldName());
    }
    if (Active())
        endPendingEdit();
    filterText_ = text;
    filter_ = std::move(parsed);
    if (Active() && filtered_) {
        readView(true);
        notifyDataSetChanged(true);
    }
}

void TTable::setFiltered(bool filtered)
{
    if (Active()) {
        if (filtered && filter_)
            filterField();
        endPendingEdit();
    }
    filtered_ = filtered;
    if (Active()) {
        readView(true);
        notifyDataSetChanged(true);
    }
}
