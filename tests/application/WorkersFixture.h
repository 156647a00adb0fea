#pragma once
// The workers panel of a logged-in main window and the worker dialog that it opens: the
// boxes answered by a recorder, the buttons pressed, rows clicked and pickers chosen
// through the real widgets, and the table files read back.

#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit3.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsSpeedButton.h"
#include "tests/support/DataFixture.h"
#include "tests/support/Typing.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class WorkersFixture : public ProgramFixture
{
protected:
    // The classification as the worker's fields hold it, with the contract.
    static inline const QString PostColumns =
        QStringLiteral("Silk, Cho3ba, Silk_cho, Rotba, Sinf, Istidlali, Model");

    // Starts the program over the test's folder, logs in and shows the workers panel.
    void open(const QString &account = QStringLiteral("admin"),
              const char *password = ProgramFixtureData::AdminPassword)
    {
        startProgram();
        ASSERT_NO_FATAL_FAILURE(logIn(account, password));
        press(Form1->sSpeedButton8);
    }

    // Presses a button that shows the worker dialog modally, and acts in the dialog while
    // it is up; a dialog that the actions leave open is closed, so no test hangs.
    void inModalDialog(QAbstractButton *button, const std::function<void()> &actions)
    {
        bool wasModal = false;
        QTimer::singleShot(0, [&] {
            wasModal = Form3->isShownModal();
            actions();
            if (Form3->isShownModal())
                Form3->Close();
        });
        press(button);
        EXPECT_TRUE(wasModal);
    }

    // Clicks a row of the workers' list (0: the first), with Ctrl to add it to the selection.
    static void clickWorker(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = Form1->DBGrid1->CellRect(row, 0);
        ASSERT_FALSE(cell.isEmpty()) << row;
        QTest::mouseClick(Form1->DBGrid1->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Chooses an entry of a classification picker with Up and Down, the drop-down closed.
    static void choose(TDBLookupComboBox *picker, const char *entry)
    {
        const int target = picker->findText(QString::fromUtf8(entry));
        ASSERT_GE(target, 0) << entry;
        for (int step = 0; step < 20 && picker->currentIndex() != target; ++step)
            QTest::keyClick(picker, picker->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(picker->currentIndex(), target) << entry;
    }

    // The workers file, one line per worker in the order of creation.
    QStringList workersFile(const QString &columns) const
    {
        return querySql("emp.db", QStringLiteral("SELECT %1 FROM records ORDER BY rowid").arg(columns), QStringLiteral("NULL"));
    }

    // The workers' numbers of the orders file, one line per order.
    QStringList ordersFile() const
    {
        return querySql("ordre_mission.DB", QStringLiteral("SELECT Num_emplo FROM records ORDER BY Num_o_m"), QStringLiteral("NULL"));
    }
};
