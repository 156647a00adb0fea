#pragma once
// TDBLookupComboBox: a list of one field's values over the records of the list table's
// view, in view order. Choosing a value locates the first record holding it in the list
// table, which becomes current (and so moves the table's details); the box shows the
// chosen value, and nothing until one is chosen. The value stays shown when the list
// no longer holds it (the list table follows another master record, the record was
// renamed): the box shows the last choice, the list what the table holds now.
//
// Choosing: a click or Enter in the open drop-down; typing with the drop-down closed
// (the first record whose value begins with the collected characters, letter case
// ignored; see IncrementalSearch); Up or Down with the drop-down closed (the record
// after or before the chosen one; the first record when nothing is chosen). Since a
// choice locates the first equal value, Up and Down cannot get past the second of two
// equal neighbours. Alt+Up, Alt+Down or a click on the box opens and closes the
// drop-down. With ReadOnly the drop-down still opens, but only Up and Down choose.
//
// The list is kept by the list table's data source: KeyField and ListField name fields of
// that table (ListField defaults to KeyField); the key is located by its text, so KeyField
// is a text field. A refusal of the list table (its pending
// edit cannot be posted) goes to DbControls::reportError and nothing is chosen.

#include "dbcontrols/IncrementalSearch.h"

#include <QComboBox>
#include <QStringList>

#include <memory>
#include <optional>

class FieldDataLink;
class TDataSource;
class TField;
class TTable;

class TDBLookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget *parent = nullptr);
    ~TDBLookupComboBox() override;

    TDataSource *ListSource() const;
    void setListSource(TDataSource *source);
    const QString &KeyField() const { return keyField_; }
    void setKeyField(const QString &fieldName);
    const QString &ListField() const { return listField_; }
    void setListField(const QString &fieldName);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The chosen key, as text; nothing until a choice is made.
    const std::optional<QString> &KeyValue() const { return keyValue_; }
    // What the box shows.
    QString Text() const;

    // The drop-down is open.
    bool ListVisible() const;
    void DropDown() { showPopup(); }
    void CloseUp() { hidePopup(); }
    void showPopup() override;

    // Replaces the clock of the incremental search (milliseconds); tests step it by hand.
    void setSearchClock(IncrementalSearch::Clock clock) { search_.setClock(std::move(clock)); }

signals:
    // A key was chosen and located in the list table.
    void keyChosen(const QString &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TTable *listTable() const;
    TField *fieldNamed(const QString &name) const;
    void rebuildList();
    void showChosen();
    int rowOfKey() const;
    bool choose(int row);
    void chooseNeighbour(int delta);
    bool chooseByPrefix(const QString &prefix);
    void popupActivated(int row);
    bool handleClosedKey(QKeyEvent *event);

    std::unique_ptr<FieldDataLink> link_;   // bound to the listed field
    QString keyField_;
    QString listField_;
    bool readOnly_ = false;
    bool listMade_ = false;             // the drop-down has been opened once
    std::optional<QString> keyValue_;
    QString chosenText_;                // the listed text of the last choice
    QStringList keys_;                  // the key of each listed record, in view order
    IncrementalSearch search_;
};
