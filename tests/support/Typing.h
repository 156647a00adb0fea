#pragma once
// Typing as the operator types: one character at a time, Arabic included (QTest::keyClicks
// stops at the first character outside Latin-1).

#include <QString>
#include <QTest>
#include <QWidget>

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}
