#pragma once
// Qt places the text of a line edit by the direction of the text itself: digits, Latin
// letters and password masks stand at the left edge of a right-to-left edit while Arabic
// stands at the right. An edit given a reading alignment shows its text there, read from
// the edit's own direction (Qt::AlignLeading: where reading starts, the right edge in a
// right-to-left window), now and after every change of direction, whatever it holds.

#include <Qt>

class QLineEdit;

namespace ReadingAlignment {

// Keeps `edit`'s text at `alignment` (AlignLeading, AlignTrailing or AlignHCenter; a
// vertical part given is kept, else the text is centred vertically).
void keep(QLineEdit *edit, Qt::Alignment alignment = Qt::AlignLeading);

} // namespace ReadingAlignment
