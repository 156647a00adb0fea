#include "dbcontrols/TDBEdit.h"

#include "data/TField.h"
#include "dbcontrols/ControlErrors.h"
#include "dbcontrols/EditInput.h"
#include "dbcontrols/FieldDataLink.h"
#include "skin/ReadingAlignment.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int kNoLimit = 32767;         // QLineEdit's own default

} // namespace

TDBEdit::TDBEdit(QWidget *parent)
    : QLineEdit(parent),
      link_(std::make_unique<FieldDataLink>(
          FieldDataLink::Handlers{[this] { showField(); }, {}, [this] { updateRecord(); }}, this))
{
    setAcceptDrops(false);
    ReadingAlignment::keep(this);
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::textEditedByOperator);
    showField();
}

TDBEdit::~TDBEdit() = default;

TDataSource *TDBEdit::DataSource() const { return link_->dataSource(); }

void TDBEdit::setDataSource(TDataSource *source) { link_->setDataSource(source); }

QString TDBEdit::DataField() const { return link_->fieldName(); }

void TDBEdit::setDataField(const QString &fieldName) { link_->setFieldName(fieldName); }

TField *TDBEdit::Field() const { return link_->field(); }

void TDBEdit::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    showField();
}

void TDBEdit::setMaxLength(int length)
{
    maxLength_ = std::max(0, length);
    applyLimits(Field());
}

void TDBEdit::setPasswordChar(QChar c)
{
    passwordChar_ = c;
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TDBEdit::setStoredForm(StoredForm storedForm)
{
    storedForm_ = std::move(storedForm);
    showField();
}

// Shows the field as it stands; what was typed and not yet written is dropped. A
// write-only edit keeps what was typed while the table edits, and is empty otherwise.
void TDBEdit::showField()
{
    const TField *field = Field();
    const bool changeable = !readOnly_ && field != nullptr && field->CanModify();
    if (QLineEdit::isReadOnly() == changeable)
        QLineEdit::setReadOnly(!changeable);
    applyLimits(field);
    if (WriteOnly() && link_->editing())
        return;
    modified_ = false;
    textOutdated_ = !isVisible() && !WriteOnly();
    if (textOutdated_)
        return;
    const QString shown = shownText(field, changeable);
    if (shown != text())                // an unchanged text keeps the cursor where it is
        setText(shown);                 // (setText also forgets the undo history)
}

void TDBEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (textOutdated_)
        showField();
}

QString TDBEdit::shownText(const TField *field, bool changeable) const
{
    if (field == nullptr || WriteOnly())
        return {};
    return (focused_ && changeable) ? field->EditText() : field->DisplayText();
}

void TDBEdit::applyLimits(const TField *field)
{
    int limit = maxLength_ > 0 ? maxLength_ : kNoLimit;
    if (field != nullptr && field->DataType() == TFieldType::ftString && field->Size() > 0)
        limit = std::min(limit, field->Size());
    if (QLineEdit::maxLength() != limit)
        QLineEdit::setMaxLength(limit);
}

bool TDBEdit::acceptsCharacters(const QString &text) const
{
    const TField *field = Field();
    return field == nullptr || EditInput::accepts(field->DataType(), text);
}

// Asks the data source to edit; a refusal of the table is reported and refuses the key.
bool TDBEdit::startEdit()
{
    if (readOnly_ || !link_->canModify())
        return false;
    if (link_->editing())
        return true;
    try {
        return link_->edit();
    } catch (const Exception &error) {
        DbControls::reportError(error);
        return false;
    }
}

void TDBEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && modified_) {
        if (WriteOnly()) {
            setText(QString());
            modified_ = false;
        } else {
            showField();
        }
        selectAll();
        event->accept();
        return;
    }
    const EditInput::KeyKind kind = EditInput::kindOf(event);
    if (kind == EditInput::KeyKind::Character && !acceptsCharacters(event->text())) {
        beep();
        event->accept();
        return;
    }
    if (kind != EditInput::KeyKind::Other && !startEdit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Text composed by an input method (Arabic on many keyboards) obeys the same rules.
void TDBEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        if (!acceptsCharacters(committed)) {
            beep();
            event->accept();
            return;
        }
        if (!startEdit()) {
            event->accept();
            return;
        }
    }
    QLineEdit::inputMethodEvent(event);
}

// Changes that came by another way than a key (the context menu's paste) ask to edit
// afterwards; starting an insert clears the edit, so the new text is put back.
void TDBEdit::textEditedByOperator()
{
    if (!link_->editing()) {
        const QString typed = text();
        if (!startEdit()) {
            showField();
            return;
        }
        if (text() != typed)
            setText(typed);
    }
    modified_ = true;
}

void TDBEdit::focusInEvent(QFocusEvent *event)
{
    focused_ = true;
    if (!modified_)
        showField();
    QLineEdit::focusInEvent(event);
}

void TDBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup takes the focus only for a while: the text stays.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    focused_ = false;
    if (!WriteOnly() && writeOnFocusLoss())
        showField();
}

void TDBEdit::writeField()
{
    if (!modified_)
        return;
    if (TField *field = Field()) {
        if (!WriteOnly())
            field->setAsString(text());
        else if (!text().isEmpty())
            field->setAsString(storedForm_(text()));
    }
    modified_ = false;
}

bool TDBEdit::writeOnFocusLoss()
{
    try {
        writeField();
        return true;
    } catch (const Exception &error) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
        DbControls::reportError(error);
        return false;
    }
}

void TDBEdit::updateRecord()
{
    try {
        writeField();
    } catch (const Exception &) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
        throw;
    }
}

void TDBEdit::beep()
{
    QApplication::beep();
    emit beeped();
}
