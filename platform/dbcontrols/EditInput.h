#pragma once
// What a key does to a data-aware edit, and which characters a field's edit takes.

#include "data/FieldType.h"

#include <QString>

class QKeyEvent;

namespace EditInput {

enum class KeyKind {
    Other,      // moves, selects, copies: changes nothing
    Character,  // a printable character to insert
    Change,     // Backspace, Delete, paste, cut, Shift+Insert, undo, redo
};

KeyKind kindOf(const QKeyEvent *event);

// Number and money fields take "+", "-", the digits 0 to 9, "E", "e" and the regional
// decimal separator; whole-number fields only the signs and digits; others anything.
bool accepts(TFieldType type, const QString &text);

} // namespace EditInput
