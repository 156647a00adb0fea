#pragma once
// Logging in as the operator does: the login window up and active, Down pressed `downs`
// times in the account list, the password typed, OK pressed. True when the main window
// is then up and the login window gone. The tests and the login probe log in only so.

#include "application/Unit1.h"
#include "application/Unit9.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "tests/support/Typing.h"

#include <QTest>

inline bool logInThroughTheLoginWindow(int downs, const QString &password)
{
    Form9->Show();
    Form9->activateWindow();
    if (!QTest::qWaitForWindowActive(Form9))
        return false;
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(Form9->DBLookupComboBox1, Qt::Key_Down);
    typeText(Form9->sEdit1, password);
    QTest::mouseClick(Form9->sBitBtn32, Qt::LeftButton);
    return Form1->isVisible() && !Form9->isVisible();
}
