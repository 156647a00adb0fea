#include "controls/DateTimePicker.h"

TDateTimePicker::TDateTimePicker(QWidget *parent) : QDateEdit(parent)
{
    setLayoutDirection(Qt::LeftToRight);
    setCalendarPopup(true);
}

// A date edit would walk its sections with Tab before leaving.
bool TDateTimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }
