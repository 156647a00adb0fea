#pragma once
// Logging in as the operator does: the login window up and active, Down pressed `downs`
// times in the account list, the password typed, OK pressed. True when the main window
// is then up.

#include "application/Unit1.h"
#include "application/Unit9.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"

#include <QTest>

inline bool logInThroughTheLoginWindow(int downs, const QString &password)
{
    Form9->Show();
    if (!QTest::qWaitForWindowActive(Form9))
        return false;
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(Form9->DBLookupComboBox1, Qt::Key_Down);
    Form9->sEdit1->setText(password);
    QTest::mouseClick(Form9->sBitBtn32, Qt::LeftButton);
    return Form1->isVisible() && !Form9->isVisible();
}
