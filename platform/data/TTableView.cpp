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
    if (rangePending_) {
        appliedRange_ = masterValue();
        rangePending_ = false;
    }
    const qint64 keyBefore = current_ >= 0 ? rows_[size_t(current_)].key : 0;
    const int indexBefore = current_;
    try {
        rows_ = file_->select(viewQuery(appliedRange_.has_value()), columns_.size(), appliedRange_);
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    if (filtered_ && filter_) {
        const TField *field = filterField();
        std::erase_if(rows_, [&](const Record &record) {
            return !filter_->matches(field->textOf(record.values[size_t(field->column_)].toVariant()));
        });
    }
    stale_ = staleToFirst_ = staleKeptLast_ = false;
    if (toFirst || rows_.empty()) {
        setCurrent(0, true, false);
        return;
    }
    const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Record &r) { return r.key == keyBefore; });
    const int index = same != rows_.end() ? int(same - rows_.begin()) : std::min(indexBefore, int(rows_.size()) - 1);
    setCurrent(std::max(index, 0), false, false);
}

// Prepared when the view is first read, then kept while the table is open.
SqlStatement &TTable::viewQuery(bool ranged)
{
    SqlStatement *&query = ranged ? rangeQuery_ : viewQuery_;
    if (query == nullptr)
        query = &file_->viewQuery(columns_, linkColumnName_, ranged);
    return *query;
}

// Tables are never const objects; a const reader may have to read the view first.
void TTable::ensureFresh() const
{
    if (stale_)
        const_cast<TTable *>(this)->readStaleView();
}

// As if read at each move of the master: at the first record when one of the moves
// changed the range, and with the flags a later move that kept it leaves.
void TTable::readStaleView()
{
    const bool toFirst = staleToFirst_;
    const bool keptLast = staleKeptLast_;
    readView(toFirst);
    if (toFirst && keptLast)
        setCurrent(current_, false, false);
}

void TTable::settleViews(const TableFile &file)
{
    for (TTable *table : file.tables()) {
        try {
            table->ensureFresh();
        } catch (const EDatabaseError &) {
            // Left to be read later: its own reader will meet the error.
        }
    }
}

bool TTable::Bof() const
{
    ensureFresh();
    return bof_;
}

bool TTable::Eof() const
{
    ensureFresh();
    return eof_;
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
    master->ensureFresh();
    if (master->state_ == dsInsert || master->current_ < 0)
        return QVariant();
    const TField *field = master->FieldByName(masterFields_);
    const QVariant value = master->fieldValueAt(field, master->current_);
    // The link column of a number file holds doubles; ranges compare by value anyway.
    return value;
}

// The master's value on its first record: where it stood when this table opened unread.
std::optional<QVariant> TTable::masterValueAtFirst() const
{
    const TDataSource *source = masterSource_.data();
    const TTable *master = source ? source->DataSet() : nullptr;
    if (master == nullptr || !master->Active())
        return masterValue();
    master->ensureFresh();
    if (master->rows_.empty())
        return QVariant();
    const TField *field = master->FieldByName(masterFields_);
    return master->rows_.front().values[size_t(field->column_)].toVariant();
}

void TTable::followMaster()
{
    if (!Active())
        return;
    endPendingEdit();
    if (rangePending_) {
        appliedRange_ = masterValueAtFirst();
        rangePending_ = false;
    }
    const std::optional<QVariant> range = masterValue();
    const bool changed = range != appliedRange_;
    appliedRange_ = range;
    if (!watched()) {
        // Nothing on screen shows it: the view is read when it is next looked at. Hidden
        // controls are still told, so that they look again when they are shown.
        stale_ = true;
        staleToFirst_ = staleToFirst_ || changed;
        staleKeptLast_ = !changed;
        notifyDataSetChanged(false);
        return;
    }
    ensureFresh();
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
    ensureFresh();
    endPendingEdit();
    setCurrent(int(rows_.size()) - 1, false, true);
    notifyDataSetChanged(true);
}

void TTable::Next()
{
    checkActive();
    ensureFresh();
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
    ensureFresh();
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
    ensureFresh();
    endPendingEdit();
    if (rows_.empty())
        return;
    setCurrent(std::clamp(recNo, 1, int(rows_.size())) - 1, false, false);
    notifyDataSetChanged(true);
}

void TTable::Refresh()
{
    checkActive();
    ensureFresh();
    endPendingEdit();
    readView(false);
    notifyDataSetChanged(true);
}

TBookmark TTable::BookmarkAt(int index) const
{
    ensureFresh();
    const Record *record = state_ == dsInactive ? nullptr : recordAt(index);
    return record ? record->key : 0;
}

bool TTable::GotoBookmark(TBookmark bookmark)
{
    checkActive();
    ensureFresh();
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
    ensureFresh();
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
