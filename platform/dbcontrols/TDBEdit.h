#pragma once
// TDBEdit: a one-line edit bound to a field of its data source's table.
//
// It shows the field's display text, and while it has the focus and the field can be
// changed, the field's edit text (money: fixed point with the currency decimals, no
// symbol). A key that would change the text (a printable character, Backspace, Delete,
// paste, cut, Shift+Insert, undo, redo) first asks the data source to edit, which puts the
// table into edit mode, or starts an insert on an empty view; when that is impossible (a
// read-only edit, a read-only field, a table that cannot be written) the key is refused.
// A text field takes at most its Size characters; a number or money field takes only
// "+", "-", the digits, "E", "e" and the regional decimal separator, and drops any other
// character with a beep. Esc puts the field's value back.
//
// What was typed is written into the field (as text) when the focus leaves the edit for
// another control and whenever the table posts or ends its pending edit. A refused text
// keeps the focus in the edit with the text selected: on focus loss the error goes to
// DbControls::reportError; before a post it is raised, so the table operation stops.
//
// The text stands where reading starts (at the right in a right-to-left window), numbers
// and Latin letters included.
//
// While the edit is hidden it leaves its text as it was and shows the field as it then
// stands when it is shown (laying out a text nobody sees is the costly part of following
// a table); what was typed is dropped at once all the same. A write-only edit keeps no
// such delay.
//
// A write-only edit (one given a stored form, for secrets) never shows the field's value:
// it holds only what the operator typed, masked if a PasswordChar is set. It writes the
// stored form of that text (a one-way hash, for instance) when the table posts or ends its
// pending edit, never on focus loss, and writes nothing while it is empty, since an empty
// edit cannot tell "nothing typed" from "erased". What was typed stays while the table is
// in edit or insert mode (a hidden edit keeps it too) and is cleared, undo history and
// all, as soon as the table leaves that mode; Esc clears it.

#include <QLineEdit>

#include <functional>
#include <memory>

class FieldDataLink;
class TDataSource;
class TField;

class TDBEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);
    ~TDBEdit() override;

    TDataSource *DataSource() const;
    void setDataSource(TDataSource *source);
    QString DataField() const;
    void setDataField(const QString &fieldName);
    // The bound field, or null when unbound, closed or not found.
    TField *Field() const;

    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // 0: a text field's Size, no limit for other fields; otherwise at most this many.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // A non-null character hides what is typed.
    QChar PasswordChar() const { return passwordChar_; }
    void setPasswordChar(QChar c);

    using StoredForm = std::function<QString(const QString &typed)>;
    bool WriteOnly() const { return bool(storedForm_); }
    // Makes the edit write-only, writing storedForm(typed); an empty function ends that.
    void setStoredForm(StoredForm storedForm);

    // The text differs from the field's value by what the operator typed.
    bool Modified() const { return modified_; }
    // Writes what was typed into the field now, as before a post: a refused text raises
    // and the focus stays in the edit with the text selected.
    void UpdateRecord() { updateRecord(); }

signals:
    // A character was refused with a beep.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool acceptsCharacters(const QString &text) const;
    bool startEdit();
    void textEditedByOperator();
    void showField();
    QString shownText(const TField *field, bool changeable) const;
    void applyLimits(const TField *field);
    void writeField();
    bool writeOnFocusLoss();
    void updateRecord();
    void beep();

    std::unique_ptr<FieldDataLink> link_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    QChar passwordChar_;
    StoredForm storedForm_;
    bool modified_ = false;
    bool focused_ = false;
    bool textOutdated_ = false;     // hidden since the field changed
};
