#pragma once
// A date picker: a date edit with a drop-down calendar. The form gives the date format
// (the regional short date).
//
// It always reads left to right: a date edit in a right-to-left window shows its
// sections reversed (20/05/2013 turns into 2013/05/20). Tab and Shift+Tab leave the
// picker; the arrow keys move between its day, month and year.

#include <QDateEdit>
#include <QDateTime>

class TDateTimePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget *parent);

    QDate Date() const { return date(); }
    void setDate(const QDate &date) { QDateEdit::setDate(date); }
    // The date and time it holds; a date picker holds midnight.
    QDateTime DateTime() const { return dateTime(); }

protected:
    bool focusNextPrevChild(bool next) override;
};
