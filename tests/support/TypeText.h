#pragma once
// Typing as the operator does, one character at a time (QTest::keyClicks takes no Arabic).

#include <QString>
#include <QTest>
#include <QWidget>

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}
