// TTable: the view (range, filter, order), moving in it, and following a master.
#include "data/TTable.h"

#include "data/FilterExpression.h"
#include "data/TDataSource.h"
#include "data/TableFile.h"

#include <algorithm>

void TTable::setCurrent(int index, bool bof, bool eof) const
{
    current_ = rows_.empty() ? -1 : index;
    bof_ = bof || rows_.empty();
    eof_ = eof || rows_.empty();
}

// Reads the view from the file: the master's range through the index, then the filter,
// evaluated here on the values read. Const because reading a view left to be read later
// changes nothing that a reader sees (see TTable.h); it may raise.
void TTable::readView(bool toFirst) const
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
    // Keeping its place: the same record, or the one now where it stood.
    const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Record &r) { return r.key == keyBefore; });
    const int kept = same != rows_.end() ? int(same - rows_.begin())
                                         : std::clamp(indexBefore, 0, std::max(int(rows_.size()) - 1, 0));
    if (stale_)
        settlePendingRanges(staleToFirst_ ? 0 : kept);
    stale_ = staleToFirst_ = staleKeptLast_ = false;
    if (toFirst || rows_.empty()) {
        setCurrent(0, true, false);
        return;
    }
    setCurrent(kept, false, false);
}

// Details that opened while this view was still to be read take the value of the record it
// stands on once read, as if both had read at once.
void TTable::settlePendingRanges(int index) const
{
    for (TTable *detail : details()) {
        if (!detail->rangePending_)
            continue;
        const TField *field = FieldByName(detail->masterFields_);
        detail->appliedRange_ = rows_.empty() ? QVariant() : rows_[size_t(index)].values[size_t(field->column_)].toVariant();
        detail->rangePending_ = false;
    }
}

// Prepared when the view is first read, then kept while the table is open.
SqlStatement &TTable::viewQuery(bool ranged) const
{
    SqlStatement *&query = ranged ? rangeQuery_ : viewQuery_;
    if (query == nullptr)
        query = &file_->viewQuery(columns_, linkColumnName_, ranged);
    return *query;
}

void TTable::ensureFresh() const
{
    if (stale_)
        readStaleView();
}

// As if read at each move of the master: at the first record when one of the moves
// changed the range, and with the flags a later move that kept it leaves.
void TTable::readStaleView() const
{
    const bool toFirst = staleToFirst_;
    const bool keptLast = staleKeptLast_;
    readView(toFirst);
    if (toFirst && keptLast)
        setCurrent(current_, false, false);
}

// A view that cannot read stops the write: written first, it would show the new record as
// if stored before its master moved.
void TTable::settleViews(const TableFile &file)
{
    for (TTable *table : file.tables())
        table->ensureFresh();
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
    return master->fieldValueAt(field, master->current_);
}

void TTable::followMaster()
{
    if (!Active())
        return;
    endPendingEdit();
    const std::optional<QVariant> range = masterValue();
    // Still pending: the master closed or was emptied before it was ever read, so the
    // value this table opened with is unknown; taken as another than this one.
    const bool changed = rangePending_ || range != appliedRange_;
    rangePending_ = false;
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
        // A step forward leaves the start, even where there is nowhere to go.
        eof_ = true;
        bof_ = rows_.empty();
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
        eof_ = rows_.empty();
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
