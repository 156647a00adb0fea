#pragma once
// A drop-down list that reads in its control's direction. The list's items are drawn by a
// painter, which takes no direction from the widget: right to left they would stand at the
// left. This keeps the box's own item drawing and gives it the list's direction.
//
// A box makes its list when it is first asked for it, which costs more than the box
// itself: call this as the list is about to open (from showPopup); calling it again does
// nothing.

class QAbstractItemDelegate;
class QComboBox;

namespace ListDirection {

// Keeps the item drawing that Qt gives the box's list as the box now is.
void followReadingOrder(QComboBox &combo);
// Draws the items through `drawn` (the box takes it as a child).
void followReadingOrder(QComboBox &combo, QAbstractItemDelegate *drawn);

} // namespace ListDirection
