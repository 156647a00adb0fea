#pragma once
// Typing as the operator types: one character at a time, Arabic included (QTest::keyClicks
// stops at the first character outside Latin-1).

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Replaces what an entry (an edit, or an editable combo's edit) holds: a click into it,
// all of it selected, then the new text typed, or the selection deleted when it is empty.
inline void retype(QWidget *entry, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(entry))
        entry = combo->lineEdit();
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(entry, Qt::Key_Delete);
    else
        typeText(entry, text);
}
