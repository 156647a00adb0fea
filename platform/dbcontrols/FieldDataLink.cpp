/*
 * Links one control to one field by name: the data source calls the overridden link methods, which
 * forward to the control's optional handlers, and field() looks the name up lazily, keeping the
 * result in a guarded pointer that turns null when that field is destroyed.
 */
#include "dbcontrols/FieldDataLink.h"

#include "data/TField.h"
#include "data/TTable.h"

#include <QWidget>

#include <utility>

FieldDataLink::FieldDataLink(Handlers handlers, const QWidget *control)
    : handlers_(std::move(handlers)), control_(control)
{
}

FieldDataLink::~FieldDataLink()
{
    // Unregistering stops the source from calling a destroyed link; a source already destroyed has
    // left source_ null.
    if (source_)
        source_->removeLink(this);
}

void FieldDataLink::setDataSource(TDataSource *source)
{
    if (source_ == source)
        return;
    if (source_)
        source_->removeLink(this);
    source_ = source;
    if (source_)
        source_->addLink(this);
    // Any change of source redraws the control, since its field now comes from another table.
    call(handlers_.recordChanged);
}

void FieldDataLink::setFieldName(const QString &name)
{
    fieldName_ = name;
    found_.clear();
    call(handlers_.recordChanged);
}

TTable *FieldDataLink::table() const { return source_ ? source_->DataSet() : nullptr; }

// Found again only when the table no longer holds the one found before (fields are
// only ever added after those of the same name, so the first match stays the first).
TField *FieldDataLink::field() const
{
    TTable *t = table();
    if (t == nullptr || !t->Active() || fieldName_.isEmpty())
        return nullptr;
    TField *found = found_.data();
    // A cached field that is gone, or that belongs to another table, is looked up again; a name
    // that is not found caches null and is retried on the next call.
    if (found == nullptr || found->DataSet() != t) {
        found = t->FindField(fieldName_);
        found_ = found;
    }
    return found;
}

bool FieldDataLink::editing() const
{
    const TTable *t = table();
    return t != nullptr && (t->State() == dsEdit || t->State() == dsInsert);
}

bool FieldDataLink::canModify() const
{
    const TField *f = field();
    return f != nullptr && f->CanModify();
}

bool FieldDataLink::edit() { return canModify() && source_->Edit(); }

bool FieldDataLink::showing() const { return control_ == nullptr || control_->isVisible(); }

void FieldDataLink::dataSetChanged() { call(handlers_.recordChanged); }

void FieldDataLink::stateChanged() { call(handlers_.stateChanged); }

void FieldDataLink::fieldChanged(TField *changed)
{
    // Null means the whole record changed; otherwise only a change of this link's own field
    // redraws the control.
    if (changed == nullptr || changed == field())
        call(handlers_.recordChanged);
}

void FieldDataLink::updateRecord() { call(handlers_.updateRecord); }

void FieldDataLink::call(const std::function<void()> &handler)
{
    if (handler)
        handler();
}
