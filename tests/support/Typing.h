#pragma once
// Typing into a widget as the operator does.

#include <QString>
#include <QTest>
#include <QWidget>

// Types text one character at a time (QTest::keyClicks cannot type Arabic).
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}
