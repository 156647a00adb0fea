#include "TDBEdit.h"

#include "ControlErrors.h"
#include "FieldDataLink.h"
#include "Regional.h"
#include "TField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool isNumber(TFieldType type) { return type == TFieldType::ftFloat || type == TFieldType::ftCurrency; }

bool isWholeNumber(TFieldType type)
{
    return type == TFieldType::ftInteger || type == TFieldType::ftSmallint || type == TFieldType::ftWord;
}

bool isValidNumberChar(QChar c, bool whole)
{
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    return !whole && (c == u'E' || c == u'e' || c == Regional::settings().decimalSeparator);
}

constexpr int kNoLimit = 32767;         // QLineEdit's own default

} // namespace

TDBEdit::TDBEdit(QWidget *parent)
    : QLineEdit(parent),
      link_(std::make_unique<FieldDataLink>(
          FieldDataLink::Handlers{[this] { showField(); }, {}, [this] { updateRecord(); }}))
{
    setAcceptDrops(false);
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

// Shows the field as it stands; what was typed and not yet written is dropped.
void TDBEdit::showField()
{
    const TField *field = Field();
    const bool changeable = !readOnly_ && field != nullptr && field->CanModify();
    QLineEdit::setReadOnly(!changeable);
    applyLimits(field);
    QString shown;
    if (field != nullptr)
        shown = (focused_ && changeable) ? field->EditText() : field->DisplayText();
    if (shown != text())                // an unchanged text keeps the cursor where it is
        setText(shown);
    modified_ = false;
}

void TDBEdit::applyLimits(const TField *field)
{
    int limit = maxLength_ > 0 ? maxLength_ : kNoLimit;
    if (field != nullptr && field->DataType() == TFieldType::ftString && field->Size() > 0)
        limit = std::min(limit, field->Size());
    QLineEdit::setMaxLength(limit);
}

TDBEdit::KeyKind TDBEdit::kindOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo)
        || event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier))
        return KeyKind::Change;
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return KeyKind::Other;
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    return printable ? KeyKind::Character : KeyKind::Other;
}

bool TDBEdit::acceptsCharacters(const QString &text) const
{
    const TField *field = Field();
    if (field == nullptr)
        return true;
    const TFieldType type = field->DataType();
    if (!isNumber(type) && !isWholeNumber(type))
        return true;
    const bool whole = isWholeNumber(type);
    return std::all_of(text.begin(), text.end(), [whole](QChar c) { return isValidNumberChar(c, whole); });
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
        showField();
        selectAll();
        event->accept();
        return;
    }
    const KeyKind kind = kindOf(event);
    if (kind == KeyKind::Character && !acceptsCharacters(event->text())) {
        beep();
        event->accept();
        return;
    }
    if (kind != KeyKind::Other && !startEdit()) {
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
    if (writeOnFocusLoss())
        showField();
}

void TDBEdit::writeField()
{
    if (!modified_)
        return;
    if (TField *field = Field())
        field->setAsString(text());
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
