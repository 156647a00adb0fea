#pragma once
// A drop-down list that reads in its control's direction. The list's items are drawn by a
// painter, which takes no direction from the widget: right to left they would stand at the
// left. This keeps the box's own item drawing and gives it the list's direction.

class QComboBox;

namespace ListDirection {

void followReadingOrder(QComboBox &combo);

} // namespace ListDirection
