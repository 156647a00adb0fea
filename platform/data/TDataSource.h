#pragma once
// TDataSource: joins a table to its data-aware controls and to its detail tables.
//
// Notifications, in the order the table sends them:
//  - a TDataLink registered with addLink() is called directly; updateRecord() may throw
//    (a control that holds a refused number), and the exception reaches the caller of
//    the table operation (Post, Next, ...) which then stops at that step;
//  - then the Qt signals of the same name are emitted. Slots connected to them must not
//    throw: use a TDataLink where a refusal has to stop the operation.
//
// Events:
//  dataSetChanged  the view or the current record changed: open, close, a move,
//                  append/insert, post, cancel, delete, a new filter or range, emptying.
//  stateChanged    the table changed state (closed, browse, edit, insert).
//  fieldChanged    a field of the current record was written.
//  updateRecord    before a post and before a pending edit is ended: write into the
//                  fields what the control still holds.
//
// Detail tables (TTable with MasterSource = this source) are followed by the table
// itself: they end their pending edits before the master moves and apply the master's
// range after it moved, opened, posted or cancelled.

#include <QObject>
#include <QPointer>

#include <vector>

class TTable;
class TField;

class TDataLink
{
public:
    virtual ~TDataLink() = default;
    // Whether what the link serves is on screen now. A table whose links show nothing is
    // read only when it is next looked at (see TTable); a link that does not show must
    // look at its table again when it comes to show.
    virtual bool showing() const { return true; }
    virtual void dataSetChanged() {}
    virtual void stateChanged() {}
    virtual void fieldChanged(TField *) {}
    virtual void updateRecord() {}
};

class TDataSource : public QObject
{
    Q_OBJECT
public:
    explicit TDataSource(QObject *owner = nullptr);
    ~TDataSource() override;

    TTable *DataSet() const;
    void setDataSet(TTable *dataSet);

    // On by default: typing into a bound control may put the table into edit mode.
    bool AutoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    // What a control calls before it changes a field: with AutoEdit on and the table in
    // browse mode, the table's Edit (an insert on an empty view). True when the table is
    // then in edit or insert mode. Throws the table's refusal (read-only file, ...).
    bool Edit();

    // Links are not owned; a link removes itself before it goes away.
    void addLink(TDataLink *link);
    void removeLink(TDataLink *link);

    // Detail tables whose MasterSource is this source (kept by TTable).
    const std::vector<TTable *> &details() const { return details_; }

    // A control on screen is bound to it (a link that shows, or anything connected to
    // its signals).
    bool watched() const;

signals:
    void dataSetChanged();
    void stateChanged();
    void fieldChanged(TField *field);

private:
    friend class TTable;
    void notifyDataSetChanged();
    void notifyStateChanged();
    void notifyFieldChanged(TField *field);
    void notifyUpdateRecord();
    void addDetail(TTable *detail);
    void removeDetail(TTable *detail);

    QPointer<TTable> dataSet_;
    bool autoEdit_ = true;
    std::vector<TDataLink *> links_;
    std::vector<TTable *> details_;
};
