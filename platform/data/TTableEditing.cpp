// TTable: appending, editing, posting, cancelling, deleting and emptying.
#include "data/TTable.h"

#include "data/TDataSource.h"
#include "data/TableFile.h"

#include <algorithm>
#include <unordered_set>


void TTable::checkCanModify() const
{
    checkActive();
    if (file_->readOnly())
        fail(QStringLiteral("Cannot modify a read-only dataset"));
}

void TTable::setState(TDataSetState state)
{
    // Setting the same state again sends no notification.
    if (state_ == state)
        return;
    state_ = state;
    notifyStateChanged();
}

void TTable::Append()
{
    checkCanModify();
    // A view left to be read is read before the pending edit ends, so current_ and rows_ are the
    // ones the insert position is taken from.
    ensureFresh();
    endPendingEdit();
    startInsert(true);
}

void TTable::Insert()
{
    checkCanModify();
    ensureFresh();
    endPendingEdit();
    startInsert(false);
}

// A blank record; in a detail the link takes the master's value, which is a change.
void TTable::startInsert(bool atEnd)
{
    // Key 0 marks the record as not yet stored, so its bookmark is 0; it holds one blank value per
    // bound column.
    pending_ = Record{0, std::vector<StoredValue>(columns_.size())};
    // Append, or an empty view (current_ -1), puts it after the last row; Insert puts it at the
    // current row, which moves down. Example: 3 rows, current 1: Append gives 3, Insert gives 1.
    pendingAt_ = atEnd || current_ < 0 ? int(rows_.size()) : current_;
    modified_ = false;
    // Without a master (nullopt) or with a blank master value, the record stays unmodified, so an
    // untouched insert is later cancelled rather than posted.
    if (const auto range = masterValue(); range && !range->isNull()) {
        const TableFile::Column *link = file_->findColumn(linkColumnName_);
        const TFieldType type = link ? link->type.type : TFieldType::ftUnknown;
        // A float or currency link is filled as a double, so it is stored as a number.
        const bool number = type == TFieldType::ftFloat || type == TFieldType::ftCurrency;
        pending_.values[size_t(linkColumn_)] = StoredValue::fromVariant(number ? QVariant(range->toDouble()) : *range);
        modified_ = true;
    }
    // Both flags clear, since the pending insert counts as a record even in an empty view.
    bof_ = eof_ = false;
    setState(dsInsert);
    notifyDataSetChanged(true);
}

// The current record is read again, so the values that a later post checks against are
// the ones stored now.
void TTable::Edit()
{
    checkCanModify();
    // An edit or insert already under way keeps its pending values.
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    ensureFresh();
    // With no record to edit, Edit starts an append instead.
    if (rows_.empty()) {
        startInsert(true);
        return;
    }
    Record &current = rows_[size_t(current_)];
    std::optional<Record> stored;
    try {
        stored = file_->read(current.key, columns_);
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    // No record under this key: another program deleted it, and the table stays in browse.
    if (!stored)
        fail(QStringLiteral("Record deleted by another user"));
    const bool changed = stored->values != current.values;
    current = *stored;
    pending_ = current;
    modified_ = false;
    setState(dsEdit);
    // Controls are told only when the stored values differ from the ones shown.
    if (changed)
        notifyDataSetChanged(false);
}

void TTable::Post()
{
    checkActive();
    // The controls write into the pending record before the state is checked.
    notifyUpdateRecord();
    if (state_ != dsEdit && state_ != dsInsert)
        fail(QStringLiteral("Dataset not in edit or insert mode"));
    postRecord();
}

// Stores the pending record in one transaction; a refusal keeps the mode and the values.
void TTable::postRecord()
{
    settleViews(*file_);
    try {
        if (state_ == dsInsert) {
            // The record comes back as stored, with its new key, and takes the place the pending
            // insert held; a throw leaves rows_, the state and the pending values as they were.
            rows_.insert(rows_.begin() + pendingAt_, file_->insert(columns_, pending_.values));
            current_ = pendingAt_;
        } else {
            // The record as read is passed as the original, so a change made by another program
            // since then is refused.
            rows_[size_t(current_)] = file_->update(columns_, rows_[size_t(current_)], pending_);
        }
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    dropPending();
    setState(dsBrowse);
    notifyDataSetChanged(true);
}

void TTable::dropPending()
{
    pending_ = {};
    pendingAt_ = -1;
    modified_ = false;
    bof_ = eof_ = rows_.empty();
}

void TTable::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    dropPending();
    setState(dsBrowse);
    notifyDataSetChanged(true);
}

void TTable::Delete()
{
    checkActive();
    // A pending insert was never stored; deleting it only drops it.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    ensureFresh();
    if (rows_.empty())
        fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // Checked after the empty test, so an empty view raises its own message even on a read-only
    // file.
    checkCanModify();
    settleViews(*file_);
    try {
        file_->remove(columns_, {rows_[size_t(current_)]});
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    rows_.erase(rows_.begin() + current_);
    dropPending();
    // The follower takes the deleted record's place, or the new last row when the last one went.
    // Example: 3 rows, index 2 deleted: min(2, 1) = 1.
    setCurrent(std::min(current_, int(rows_.size()) - 1), false, false);
    setState(dsBrowse);
    notifyDataSetChanged(true);
}

void TTable::DeleteRecords(const std::vector<TBookmark> &bookmarks)
{
    checkActive();
    endPendingEdit();
    ensureFresh();
    if (rows_.empty())
        fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    // Duplicate bookmarks count once.
    const std::unordered_set<TBookmark> chosen(bookmarks.begin(), bookmarks.end());
    const auto isChosen = [&](const Record &record) { return chosen.contains(record.key); };
    std::vector<Record> records;
    for (const Record &record : rows_)
        if (isChosen(record))
            records.push_back(record);
    // No chosen record in the view: nothing is written and nothing is notified.
    if (records.empty())
        return;
    settleViews(*file_);
    try {
        file_->remove(columns_, records);
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    // The records before the current one that go tell where it, or its follower, lands.
    const auto currentAt = rows_.begin() + current_;
    const int goneBefore = int(std::count_if(rows_.begin(), currentAt, isChosen));
    std::erase_if(rows_, isChosen);
    // Example: rows A B C D E, current D (3), B and D chosen: goneBefore 1, rows A C E, current
    // min(2, 2) = 2, which is E, D's follower.
    setCurrent(std::min(current_ - goneBefore, int(rows_.size()) - 1), false, false);
    notifyDataSetChanged(true);
}

// Every view of the file is left empty, whichever table emptied it.
void TTable::EmptyTable()
{
    std::shared_ptr<TableFile> file = file_;
    if (Active()) {
        checkCanModify();
        endPendingEdit();
    } else {
        // A closed table has no file of its own, so the file is opened by name for this call only.
        file = openFile();
        if (file->readOnly())
            fail(QStringLiteral("Cannot modify a read-only dataset"));
    }
    try {
        file->empty();
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
    // Every table attached to the file, this one included, drops its rows and any pending record,
    // since none of those records exists any more.
    for (TTable *table : file->tables())
        table->afterEmptied();
}

void TTable::afterEmptied()
{
    // Nothing is left to read, so a view still waiting to be read is marked as read.
    stale_ = staleToFirst_ = staleKeptLast_ = false;
    rows_.clear();
    dropPending();
    setCurrent(-1, true, true);
    setState(dsBrowse);
    notifyDataSetChanged(true);
}
