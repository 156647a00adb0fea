#pragma once
// The link of a single-field control (an edit, a text) to its data source: it finds the
// field by name (again whenever the table may have rebuilt its fields: a table drops and
// rebuilds its own fields on close and open) and tells its control about the changes
// that concern it.
//
// Given the control's widget, the link shows only while that widget is on screen: a
// table that only hidden controls show is read when it is next looked at (see TTable),
// and the control must show the field again when it is shown.

#include "data/TDataSource.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TField;
class TTable;

class FieldDataLink : public TDataLink
{
public:
    struct Handlers
    {
        std::function<void()> recordChanged;   // the view, the record or the field changed
        std::function<void()> stateChanged;    // the table changed state
        std::function<void()> updateRecord;    // write what the control holds; may throw
    };

    explicit FieldDataLink(Handlers handlers, const QWidget *control = nullptr);
    ~FieldDataLink() override;
    FieldDataLink(const FieldDataLink &) = delete;
    FieldDataLink &operator=(const FieldDataLink &) = delete;

    TDataSource *dataSource() const { return source_; }
    void setDataSource(TDataSource *source);
    const QString &fieldName() const { return fieldName_; }
    void setFieldName(const QString &name);

    TTable *table() const;
    // The bound field of the open table; null when unbound, closed or not found.
    TField *field() const;
    // The table is in edit or insert mode.
    bool editing() const;
    // The field may be changed, now or after an edit.
    bool canModify() const;
    // Asks the data source to edit (an insert on an empty view); true when the table is
    // then in edit or insert mode. Throws the table's refusal.
    bool edit();

    bool showing() const override;

private:
    void dataSetChanged() override;
    void stateChanged() override;
    void fieldChanged(TField *field) override;
    void updateRecord() override;
    static void call(const std::function<void()> &handler);

    Handlers handlers_;
    const QWidget *control_;
    QPointer<TDataSource> source_;
    QString fieldName_;
    mutable QPointer<TField> found_;    // the field last found, while it stays the table's
};
