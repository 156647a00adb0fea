#include "skin/TsComboBox.h"

#include "skin/ListDirection.h"
#include "skin/ReadingAlignment.h"
#include "skin/SkinPaint.h"

#include <QCompleter>
#include <QItemDelegate>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>

TsComboBox::TsComboBox(QWidget *parent) : QComboBox(parent), SkinClient(this, QStringLiteral("COMBOBOX"))
{
    // Editable through a line edit of its own: QComboBox::setEditable would also build the
    // drop-down list at once, where otherwise it is made when first needed (the list opens,
    // or the current item changes).
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    // The text is what the operator typed, letter by letter, unless AutoComplete is set: an
    // editable QComboBox would complete it inline from the list ("ج" becoming "جانفي").
    setAutoComplete(false);
    ReadingAlignment::keep(lineEdit());
    connect(this, &QComboBox::editTextChanged, this, &TsComboBox::OnChange);
    setAttribute(Qt::WA_Hover);
    applySkin();
}

// The list is made when it first opens; its items are drawn as an editable box draws
// them (plain item drawing), whether or not the box is editable by then.
void TsComboBox::showPopup()
{
    if (!listMade_) {
        ListDirection::followReadingOrder(*this, new QItemDelegate(this));
        listMade_ = true;
    }
    QComboBox::showPopup();
}

bool TsComboBox::AutoComplete() const { return lineEdit()->completer() != nullptr; }

void TsComboBox::setAutoComplete(bool on)
{
    if (on == AutoComplete())
        return;
    if (!on) {
        lineEdit()->setCompleter(nullptr);
        return;
    }
    auto *completer = new QCompleter(model(), this);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
}

void TsComboBox::setText(const QString &text)
{
    const int index = findText(text, Qt::MatchExactly);
    setCurrentIndex(index);
    setEditText(text);
}

QStringList TsComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TsComboBox::setItems(const QStringList &items)
{
    const QString text = currentText();
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setText(text);
}

void TsComboBox::paintEvent(QPaintEvent *event)
{
    const SectionStyle *s = skinStyle();
    if (!s) {
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QPainter p(this);
    SkinLook field = s->normal;
    if (Color().isValid())
        field.color = field.color2 = Color();
    SkinPaint::background(p, rect(), *s, field);
    // The drop-down part: the button look flush with the field, a line between them.
    const bool hot = underMouse() && isEnabled();
    const int inset = s->borderWidth;
    const QRect box = arrow.adjusted(0, inset, 0, -inset);
    SkinPaint::fill(p, box, s->look(true, hot));
    const int edge = layoutDirection() == Qt::RightToLeft ? box.right() + 1 : box.left() - 1;
    p.fillRect(QRect(edge, box.top(), 1, box.height()), s->normal.border);
    if (!isEditable()) {
        // Without an edit inside, the current text is ours to draw.
        const QRect textArea = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        p.setPen(isEnabled() ? palette().color(QPalette::Text) : s->disabledText);
        p.setLayoutDirection(layoutDirection());
        p.drawText(textArea.adjusted(3, 0, -3, 0), static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                   currentText());
    }
    const QPoint c = arrow.center();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? textColour(s->hot) : s->disabledText);
    p.drawPolygon(QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2), QPoint(c.x(), c.y() + 3)}));
}
