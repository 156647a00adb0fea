#pragma once
// TTable: a table component over one table file of a data folder.
//
// The view is what the table currently shows: the records of its file within its
// master's range and its filter, in the order of its index (link value, then creation),
// or in the file's primary order (creation) without an index. The view is read from the
// file when the table opens, moves to its first record, applies a new range or filter,
// or Refresh() is called; a post through another table of the same file is seen then.
//
// States: dsInactive (closed), dsBrowse, dsEdit, dsInsert.
//
// Ending a pending edit (before First, Last, Next, Prior, Append, Insert, Locate,
// setRecNo, setFilter, setFiltered, EmptyTable, and before a detail follows its master):
// the bound controls write what they hold (updateRecord); then a modified record is
// posted (with Post's failures) and an unmodified one cancelled; then the same runs
// down every detail table, recursively.
//
// Master/detail: with MasterSource and MasterFields set, the detail's link field is the
// first field of its index (IndexName). Its view holds the records whose link equals the
// master's current value of MasterFields; blank (NULL) when the master has no current
// record or an unposted one; every record while the master is closed. When the master
// moves, opens, posts or cancels, the detail ends its pending edit, applies the value and
// moves to its first record only when the value differs from the one applied before.
// Append and Insert fill the link field with the master's value (a change).
// A table that nothing shows (no control on screen bound to its data sources, no shown
// detail) reads its view only when it is next looked at (a field read, a move, Eof,
// IsEmpty, RecordCount, a detail asking for its master's value, ...), when it opens as
// when its master moves; a pending edit still ends at once. It then holds the same
// records, flags and current record as if it had read at once, without a query at each
// opening and each move of the master. Its hidden controls are still told of each move,
// so that they look at it again when they are shown.
//
// Bookmarks: a stored record's identity (its row id in the file). It survives re-reads of
// the view, filters and the deletion of other records, so a list of chosen records (a
// grid's selection) stays right while the view changes under it. A record not yet
// stored, and no record at all, have the bookmark 0.
//
// Messages: the ones that concern the table read "<Name>: <message>", Name being the
// component's object name. Errors are EDatabaseError (EConvertError for conversions).
// The readers (Bof, Eof, IsEmpty, RecordCount, RecNo, BookmarkAt, field values) of a view
// still to be read read it first, so they too can raise the file's errors.
//
// Files: the folder DatabaseName (resolved against the working directory) holds one
// SQLite file per TableName. All tables of one file share one connection. Every post,
// delete and emptying is one committed transaction. Before this program writes a file,
// every view of it still to be read reads; one that cannot refuses the write with its
// own error. A post or delete of a record that another program changed or deleted since
// this table read it (at Edit, or when the view was read) is refused ("Record changed by
// another user" / "Record deleted by another user"): nothing is stored or deleted, and
// the table keeps its state (an edit its pending values).

#include "data/EDatabaseError.h"
#include "data/Record.h"
#include "data/TField.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class TDataSource;
class TableFile;
class SqlStatement;
class FilterExpression;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

using TBookmark = qint64;

class TTable : public QObject
{
    Q_OBJECT
public:
    explicit TTable(QObject *owner = nullptr);
    ~TTable() override;

    // The component's name, used as the prefix of its messages.
    QString Name() const { return objectName(); }

    // Properties; set them while the table is closed.
    const QString &DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString &folder);
    const QString &TableName() const { return tableName_; }
    void setTableName(const QString &fileName);
    const QString &IndexName() const { return indexName_; }
    void setIndexName(const QString &indexName);
    TDataSource *MasterSource() const;
    void setMasterSource(TDataSource *source);
    const QString &MasterFields() const { return masterFields_; }
    void setMasterFields(const QString &fieldName);

    // Opening and closing. setActive(true) on an open table does nothing. Closing drops a
    // pending change.
    bool Active() const { return state_ != dsInactive; }
    void setActive(bool active);
    void Open() { setActive(true); }
    void Close() { setActive(false); }

    // Filter text (Field='text', Field='prefix*'); applied while Filtered is true.
    // A malformed text raises and changes nothing.
    const QString &Filter() const { return filterText_; }
    void setFilter(const QString &text);
    bool Filtered() const { return filtered_; }
    void setFiltered(bool filtered);

    TDataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    bool Bof() const;
    bool Eof() const;
    // No record in the view; a record being inserted counts as a record.
    bool IsEmpty() const;
    // Records in the view (the pending insert included) and the current one, 1-based;
    // 0 when there is none.
    int RecordCount() const;
    int RecNo() const;
    void setRecNo(int recNo);            // ends a pending edit, then moves there
    // Whether the file can be written.
    bool CanModify() const;

    void First();
    void Last();
    void Next();
    void Prior();
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Deletes every record of the file. On a closed table the file is opened by name.
    void EmptyTable();
    // Reads the view again from the file, keeping the current record when it is still there.
    void Refresh();

    // The bookmark of the record at `index` (0-based) of the view, the pending insert
    // counted (0 there, and out of range).
    TBookmark BookmarkAt(int index) const;
    // Ends a pending edit, then makes the record with this bookmark current (details
    // follow). False, without moving, when the view does not hold it.
    bool GotoBookmark(TBookmark bookmark);
    // Ends a pending edit, then deletes every listed record that the view holds, in one
    // transaction (all or none: one record changed or deleted by another program refuses
    // them all, as Delete does); bookmarks not in the view are passed over. The current
    // record stays when it was not deleted; otherwise the first record that followed it
    // becomes current, or the new last record. An empty view raises as Delete does.
    void DeleteRecords(const std::vector<TBookmark> &bookmarks);

    // Makes the first record of the view whose field equals `value` current (text
    // compared exactly, numbers by value); ends a pending edit first, and details follow.
    // False, without moving, when no record matches.
    bool Locate(const QString &fieldName, const QVariant &value);

    // Letter case ignored. FieldByName raises "<Name>: Field '%s' not found".
    TField *FindField(const QString &fieldName) const;
    TField *FieldByName(const QString &fieldName) const;
    const std::vector<TField *> &Fields() const { return fields_; }

private:
    friend class TField;
    friend class TDataSource;

    [[noreturn]] void fail(const QString &message) const;
    void checkActive() const;
    void checkInactive() const;
    void checkCanModify() const;
    std::shared_ptr<TableFile> openFile() const;
    void openTable();
    void leaveUnread();
    bool watched() const;
    void closeTable();
    void releaseFile();
    void bindFields();
    void createDefaultFields();
    void deleteFields();

    // Stored values of the current record and of a record of the view, and the checked
    // write into the pending record.
    const Record *recordAt(int index) const;
    QVariant fieldValue(const TField *field) const;
    QVariant fieldValueAt(const TField *field, int index) const;
    void setFieldValue(TField *field, const QVariant &value);

    void endPendingEdit();
    void startInsert(bool atEnd);
    void postRecord();
    void dropPending();
    void readView(bool toFirst) const;
    void settlePendingRanges(int index) const;
    SqlStatement &viewQuery(bool ranged) const;
    // Reads the view now when a move of the master left it to be read later.
    void ensureFresh() const;
    void readStaleView() const;
    // Before this program writes the file: every view of it still to be read reads now,
    // so that it shows the file as it stood when its master moved; its error stops the write.
    static void settleViews(const TableFile &file);
    TField *filterField() const;
    void setCurrent(int index, bool bof, bool eof) const;
    void followMaster();
    std::optional<QVariant> masterValue() const;    // nullopt: no open master (all records)
    void afterEmptied();
    void setState(TDataSetState state);

    void addSource(TDataSource *source);
    void removeSource(TDataSource *source);
    std::vector<TTable *> details() const;
    void notifyDataSetChanged(bool detailsFollow);
    void notifyStateChanged();
    void notifyFieldChanged(TField *field);
    void notifyUpdateRecord();

    QString databaseName_;
    QString tableName_;
    QString indexName_;
    QPointer<TDataSource> masterSource_;
    QString masterFields_;
    QString filterText_;
    std::unique_ptr<FilterExpression> filter_;
    bool filtered_ = false;

    std::shared_ptr<TableFile> file_;
    // What reading the view fills in; mutable, since a reader may read a view left to be
    // read later (the records, flags and current record are then what they would have been).
    mutable SqlStatement *viewQuery_ = nullptr;     // prepared at the first read, owned by the file
    mutable SqlStatement *rangeQuery_ = nullptr;
    std::vector<TField *> fields_;
    std::vector<QString> columns_;       // the bound file columns, one per field
    int linkColumn_ = -1;                // index into columns_ of the detail's link field
    QString linkColumnName_;
    mutable std::vector<Record> rows_;
    mutable int current_ = -1;
    mutable bool bof_ = true;
    mutable bool eof_ = true;
    TDataSetState state_ = dsInactive;
    Record pending_;
    int pendingAt_ = -1;                 // where a pending insert sits in the view
    bool modified_ = false;
    bool defaultFields_ = false;
    mutable std::optional<QVariant> appliedRange_;
    mutable bool stale_ = false;         // the view is to be read again before it is looked at
    mutable bool staleToFirst_ = false;  // a move of the master changed its range
    mutable bool staleKeptLast_ = false; // the last move kept it
    mutable bool rangePending_ = false;  // opened before its master was read: the range is the
                                         // value of the record the master stands on once read
    std::vector<TDataSource *> sources_;
};
