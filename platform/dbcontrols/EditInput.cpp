/*
 * Sorts a key event into a change, an inserted character or other, and checks typed text against
 * the characters a field type allows; an edit uses kindOf to decide whether a key must first ask
 * to edit, and accepts before it inserts.
 */
#include "dbcontrols/EditInput.h"

#include "regional/Regional.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace EditInput {
namespace {

bool isNumber(TFieldType type) { return type == TFieldType::ftFloat || type == TFieldType::ftCurrency; }

bool isWholeNumber(TFieldType type)
{
    return type == TFieldType::ftInteger || type == TFieldType::ftSmallint || type == TFieldType::ftWord;
}

bool isChange(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || event->matches(QKeySequence::Paste)
           || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo)
           || event->matches(QKeySequence::Redo)
           || (key == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier);
}

} // namespace

KeyKind kindOf(const QKeyEvent *event)
{
    // Change keys are tested first: paste, cut, undo and redo come with Ctrl, and the modifier
    // test below would class them as Other.
    if (isChange(event))
        return KeyKind::Change;
    const QString text = event->text();
    // Any Ctrl, Alt or Meta key counts as Other even when it carries text, so shortcuts insert
    // nothing; Shift alone passes.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return KeyKind::Other;
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    return printable ? KeyKind::Character : KeyKind::Other;
}

bool accepts(TFieldType type, const QString &text)
{
    const bool whole = isWholeNumber(type);
    if (!whole && !isNumber(type))
        return true;
    // The separator is read on each call. Example: with "," as separator a float takes "-1,5e3",
    // while an integer refuses it at "," and "e".
    const QChar decimal = Regional::settings().decimalSeparator;
    return std::all_of(text.begin(), text.end(), [whole, decimal](QChar c) {
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
            return true;
        return !whole && (c == u'E' || c == u'e' || c == decimal);
    });
}

} // namespace EditInput
