// TTable: properties, opening and closing, fields, notifications.
#include "data/TTable.h"

#include "data/FilterExpression.h"
#include "data/TDataSource.h"
#include "data/TableFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

TTable::TTable(QObject *owner) : QObject(owner) {}

TTable::~TTable()
{
    if (file_)
        file_->detach(this);
    if (TDataSource *master = masterSource_.data())
        master->removeDetail(this);
    // Fields go first, while the table they reach is still whole.
    deleteFields();
}

void TTable::deleteFields()
{
    const std::vector<TField *> fields = std::move(fields_);
    for (TField *field : fields) {
        field->table_ = nullptr;
        delete field;
    }
}

void TTable::fail(const QString &message) const
{
    throw EDatabaseError(Name().isEmpty() ? message : QStringLiteral("%1: %2").arg(Name(), message));
}

void TTable::checkActive() const
{
    if (state_ == dsInactive)
        fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TTable::checkInactive() const
{
    if (state_ != dsInactive)
        fail(QStringLiteral("Cannot perform this operation on an open dataset"));
}

void TTable::setDatabaseName(const QString &folder)
{
    checkInactive();
    databaseName_ = folder;
}

void TTable::setTableName(const QString &fileName)
{
    checkInactive();
    tableName_ = fileName;
}

void TTable::setIndexName(const QString &indexName)
{
    checkInactive();
    indexName_ = indexName;
}

TDataSource *TTable::MasterSource() const { return masterSource_.data(); }

void TTable::setMasterSource(TDataSource *source)
{
    if (TDataSource *previous = masterSource_.data())
        previous->removeDetail(this);
    masterSource_ = source;
    if (source != nullptr)
        source->addDetail(this);
}

void TTable::setMasterFields(const QString &fieldName) { masterFields_ = fieldName; }

void TTable::setActive(bool active)
{
    if (active == Active())
        return;
    if (active)
        openTable();
    else
        closeTable();
}

// The file named by DatabaseName and TableName, shared with the tables that have it open.
std::shared_ptr<TableFile> TTable::openFile() const
{
    if (!QFileInfo(databaseName_).isDir())
        fail(QStringLiteral("Data folder '%1' does not exist").arg(databaseName_));
    try {
        return TableFile::open(QDir(databaseName_).filePath(tableName_));
    } catch (const EDatabaseError &error) {
        fail(error.Message());
    }
}

void TTable::openTable()
{
    file_ = openFile();
    // A table that fails to open leaves nothing behind: it joins its file's views last.
    try {
        bindFields();
        if (filtered_ && filter_)
            filterField();
        state_ = dsBrowse;
        if (watched()) {
            appliedRange_ = masterValue();
            readView(true);
        } else {
            leaveUnread();
        }
        file_->attach(this);
    } catch (...) {
        state_ = dsInactive;
        releaseFile();
        throw;
    }
    notifyStateChanged();
    notifyDataSetChanged(true);
}

// A view that nothing shows yet is read when it is first looked at, on its first record.
// When the master itself is still unread, the value is taken when the master reads, from
// the record it then stands on: the one it would stand on now, had it read at once.
void TTable::leaveUnread()
{
    stale_ = staleToFirst_ = true;
    staleKeptLast_ = false;
    const TDataSource *source = masterSource_.data();
    const TTable *master = source ? source->DataSet() : nullptr;
    rangePending_ = master != nullptr && master->Active() && master->stale_ && !linkColumnName_.isEmpty();
    if (!rangePending_)
        appliedRange_ = masterValue();
}

// Something shows the table (a control, a grid, a report's link) or follows it.
bool TTable::watched() const
{
    for (const TDataSource *source : sources_) {
        if (source->watched())
            return true;
        for (const TTable *detail : source->details())
            if (detail->Active() && detail->watched())
                return true;
    }
    return false;
}

void TTable::releaseFile()
{
    if (file_)
        file_->detach(this);
    viewQuery_ = rangeQuery_ = nullptr;
    file_.reset();
    columns_.clear();
    linkColumn_ = -1;
    linkColumnName_.clear();
    if (defaultFields_) {
        deleteFields();
        defaultFields_ = false;
    }
}

void TTable::closeTable()
{
    stale_ = staleToFirst_ = staleKeptLast_ = rangePending_ = false;
    rows_.clear();
    current_ = -1;
    pendingAt_ = -1;
    pending_ = {};
    modified_ = false;
    bof_ = eof_ = true;
    state_ = dsInactive;
    releaseFile();
    notifyStateChanged();
    notifyDataSetChanged(true);
}

// Each declared field finds its column by name and type family; the link column of the
// index is read too, declared or not.
void TTable::bindFields()
{
    if (fields_.empty())
        createDefaultFields();
    for (TField *field : fields_) {
        const TableFile::Column *column = file_->findColumn(field->FieldName());
        if (column == nullptr)
            fail(QStringLiteral("Field '%1' not found").arg(field->FieldName()));
        if (!FieldTypes::compatible(field->DataType(), column->type.type))
            fail(QStringLiteral("Type mismatch for field '%1', expecting: %2 actual: %3")
                     .arg(field->FieldName(), FieldTypes::name(field->DataType()),
                          FieldTypes::name(column->type.type)));
        field->column_ = int(columns_.size());
        columns_.push_back(column->name);
    }
    if (indexName_.isEmpty())
        return;
    const auto first = file_->indexFirstColumn(indexName_);
    if (!first)
        fail(QStringLiteral("Index '%1' does not exist in table file '%2'").arg(indexName_, tableName_));
    linkColumnName_ = *first;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(linkColumnName_, Qt::CaseInsensitive) == 0)
            linkColumn_ = int(i);
    if (linkColumn_ < 0) {
        linkColumn_ = int(columns_.size());
        columns_.push_back(linkColumnName_);
    }
}

// A table that declares no field shows every column of its file.
void TTable::createDefaultFields()
{
    defaultFields_ = true;
    for (const TableFile::Column &column : file_->columns())
        createField(this, column.name, column.type.type, column.type.size > 0 ? column.type.size : 0x3fffffff);
}

TField *TTable::FindField(const QString &fieldName) const
{
    for (TField *field : fields_)
        if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field;
    return nullptr;
}

TField *TTable::FieldByName(const QString &fieldName) const
{
    TField *field = FindField(fieldName);
    if (field == nullptr)
        fail(QStringLiteral("Field '%1' not found").arg(fieldName));
    return field;
}

bool TTable::CanModify() const { return Active() && !file_->readOnly(); }

bool TTable::IsEmpty() const
{
    ensureFresh();
    return state_ != dsInsert && rows_.empty();
}

int TTable::RecordCount() const
{
    ensureFresh();
    return int(rows_.size()) + (state_ == dsInsert ? 1 : 0);
}

int TTable::RecNo() const
{
    ensureFresh();
    return state_ == dsInsert ? pendingAt_ + 1 : current_ + 1;
}

// The record at a position of the view, the pending insert included.
const Record *TTable::recordAt(int index) const
{
    ensureFresh();
    if (state_ == dsInsert) {
        if (index == pendingAt_)
            return &pending_;
        if (index > pendingAt_)
            --index;
    }
    return index >= 0 && index < int(rows_.size()) ? &rows_[size_t(index)] : nullptr;
}

QVariant TTable::fieldValue(const TField *field) const
{
    if (field->column_ < 0 || state_ == dsInactive)
        return {};
    ensureFresh();
    if (state_ == dsEdit || state_ == dsInsert)
        return pending_.values[size_t(field->column_)].toVariant();
    return current_ >= 0 ? rows_[size_t(current_)].values[size_t(field->column_)].toVariant() : QVariant();
}

QVariant TTable::fieldValueAt(const TField *field, int index) const
{
    if (field->column_ < 0 || state_ == dsInactive)
        return {};
    const Record *record = recordAt(index);
    return record ? record->values[size_t(field->column_)].toVariant() : QVariant();
}

void TTable::setFieldValue(TField *field, const QVariant &value)
{
    if (state_ != dsEdit && state_ != dsInsert)
        fail(QStringLiteral("Dataset not in edit or insert mode"));
    pending_.values[size_t(field->column_)] = StoredValue::fromVariant(value);
    modified_ = true;
    notifyFieldChanged(field);
}

void TTable::addSource(TDataSource *source)
{
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void TTable::removeSource(TDataSource *source) { std::erase(sources_, source); }

std::vector<TTable *> TTable::details() const
{
    std::vector<TTable *> all;
    for (TDataSource *source : sources_)
        all.insert(all.end(), source->details().begin(), source->details().end());
    return all;
}

// Controls first, then the detail tables follow when the current record may be another.
// A detail that cannot end its pending edit keeps it; the others follow all the same, and
// the first refusal then reaches the caller.
void TTable::notifyDataSetChanged(bool detailsFollow)
{
    for (TDataSource *source : std::vector<TDataSource *>(sources_))
        source->notifyDataSetChanged();
    if (!detailsFollow)
        return;
    std::exception_ptr refusal;
    for (TTable *detail : details()) {
        try {
            detail->followMaster();
        } catch (...) {
            if (!refusal)
                refusal = std::current_exception();
        }
    }
    if (refusal)
        std::rethrow_exception(refusal);
}

void TTable::notifyStateChanged()
{
    for (TDataSource *source : std::vector<TDataSource *>(sources_))
        source->notifyStateChanged();
}

void TTable::notifyFieldChanged(TField *field)
{
    for (TDataSource *source : std::vector<TDataSource *>(sources_))
        source->notifyFieldChanged(field);
}

void TTable::notifyUpdateRecord()
{
    for (TDataSource *source : std::vector<TDataSource *>(sources_))
        source->notifyUpdateRecord();
}
