#include "dbcontrols/TDBLookupComboBox.h"

#include "dbcontrols/ControlErrors.h"
#include "dbcontrols/FieldDataLink.h"
#include "skin/ListDirection.h"
#include "data/TField.h"
#include "data/TTable.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

TDBLookupComboBox::TDBLookupComboBox(QWidget *parent)
    : QComboBox(parent),
      link_(std::make_unique<FieldDataLink>(FieldDataLink::Handlers{[this] { rebuildList(); }, {}, {}}))
{
    setEditable(false);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::popupActivated);
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

TDataSource *TDBLookupComboBox::ListSource() const { return link_->dataSource(); }

void TDBLookupComboBox::setListSource(TDataSource *source) { link_->setDataSource(source); }

void TDBLookupComboBox::setKeyField(const QString &fieldName)
{
    keyField_ = fieldName;
    link_->setFieldName(listField_.isEmpty() ? keyField_ : listField_);
}

void TDBLookupComboBox::setListField(const QString &fieldName)
{
    listField_ = fieldName;
    link_->setFieldName(listField_.isEmpty() ? keyField_ : listField_);
}

// The drop-down opens below the box (above it near the bottom of the screen), never over
// it, so that a click on the box closes it again.
// The list is made when it first opens.
void TDBLookupComboBox::showPopup()
{
    if (!listMade_) {
        ListDirection::followReadingOrder(*this);
        view()->installEventFilter(this);
        listMade_ = true;
    }
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    int top = box.bottom() + 1;
    if (const QScreen *s = screen(); s != nullptr && top + popup->height() > s->availableGeometry().bottom())
        top = std::max(s->availableGeometry().top(), box.top() - popup->height());
    popup->move(popup->x(), top);
}

// The drop-down may also close by itself (a click elsewhere), so ask its window.
bool TDBLookupComboBox::ListVisible() const { return listMade_ && view()->window()->isVisible(); }

TTable *TDBLookupComboBox::listTable() const { return link_->table(); }

TField *TDBLookupComboBox::fieldNamed(const QString &name) const
{
    TTable *table = listTable();
    if (table == nullptr || !table->Active() || name.isEmpty())
        return nullptr;
    return table->FindField(name);
}

// The list is read again after every change of the list table; a record's value may have
// been edited, the view filtered or re-ranged.
void TDBLookupComboBox::rebuildList()
{
    const TField *key = fieldNamed(keyField_);
    const TField *shown = link_->field();
    const int count = (key != nullptr && shown != nullptr) ? listTable()->RecordCount() : 0;
    QStringList keys;
    QStringList texts;
    for (int row = 0; row < count; ++row) {
        keys << key->textAt(row);
        texts << shown->displayTextAt(row);
    }
    QStringList current;
    for (int row = 0; row < QComboBox::count(); ++row)
        current << itemText(row);
    const QSignalBlocker blocker(this);
    if (keys != keys_ || texts != current) {
        keys_ = keys;
        clear();
        addItems(texts);
    }
    showChosen();
}

void TDBLookupComboBox::showChosen()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(rowOfKey());
}

QString TDBLookupComboBox::Text() const
{
    if (currentIndex() >= 0)
        return currentText();
    return keyValue_ ? chosenText_ : QString();
}

void TDBLookupComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = Text();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

int TDBLookupComboBox::rowOfKey() const { return keyValue_ ? int(keys_.indexOf(*keyValue_)) : -1; }

bool TDBLookupComboBox::choose(int row)
{
    TTable *table = listTable();
    if (table == nullptr || row < 0 || row >= keys_.size())
        return false;
    const QString key = keys_.at(row);
    // Taken now: locating may end a pending insert, which rebuilds the list.
    const QString text = itemText(row);
    // A blank key reads as empty text and is stored as null.
    const QVariant located = key.isEmpty() ? QVariant() : QVariant(key);
    try {
        if (!table->Locate(keyField_, located))
            return false;
    } catch (const Exception &error) {
        DbControls::reportError(error);
        showChosen();
        return false;
    }
    keyValue_ = key;
    chosenText_ = text;
    showChosen();
    emit keyChosen(key);
    return true;
}

void TDBLookupComboBox::chooseNeighbour(int delta)
{
    if (keys_.isEmpty())
        return;
    const int row = rowOfKey();
    if (row < 0) {
        choose(0);
        return;
    }
    const int target = std::clamp(row + delta, 0, int(keys_.size()) - 1);
    if (target != row)
        choose(target);
}

bool TDBLookupComboBox::chooseByPrefix(const QString &prefix)
{
    for (int row = 0; row < QComboBox::count(); ++row) {
        if (itemText(row).startsWith(prefix, Qt::CaseInsensitive))
            return choose(row);
    }
    return false;
}

// QComboBox has already made the clicked row current; the choice decides what stays.
void TDBLookupComboBox::popupActivated(int row)
{
    if (readOnly_ || !choose(row))
        showChosen();
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!handleClosedKey(event))
        QComboBox::keyPressEvent(event);
}

// The keys that act on the closed box; false for those left to QComboBox.
bool TDBLookupComboBox::handleClosedKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (mods == Qt::AltModifier)
            showPopup();
        else if (mods == Qt::NoModifier)
            chooseNeighbour(key == Qt::Key_Up ? -1 : 1);
        return true;
    }
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;                    // they choose nothing here
    case Qt::Key_Backspace:
        search_.clear();
        return true;
    case Qt::Key_Escape:
        search_.clear();
        return false;                   // a dialog may still close on it
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (!readOnly_)
        search_.type(text, [this](const QString &prefix) { return chooseByPrefix(prefix); });
    return true;
}

// Alt+Up and Alt+Down close the open drop-down as they open the closed one.
bool TDBLookupComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (listMade_ && watched == view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TDBLookupComboBox::wheelEvent(QWheelEvent *event) { event->ignore(); }
