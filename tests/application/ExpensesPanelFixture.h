#pragma once
// The program on an Algerian machine with its main window on the expenses panel, driven
// as the operator drives it; boxes are answered and recorded.

#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "dbcontrols/TDBGrid.h"
#include "regional/Regional.h"
#include "skin/TsComboBox.h"
#include "skin/TsSpeedButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>

class ExpensesPanelFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // A decimal comma, the point groups thousands, "د.ج." before an amount.
        locale_.emplace(QLocale(QStringLiteral("ar_DZ")));
    }

    void TearDown() override
    {
        ProgramFixture::TearDown();
        locale_.reset();
    }

    // The program with its main window on the expenses panel; the first worker is current.
    void start()
    {
        startProgram();
        Form1->Show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        QTest::mouseClick(Form1->sSpeedButton1, Qt::LeftButton);
    }

    // A click on a row of the order list, from 0.
    static void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(Form1->DBGrid4->viewport(), Qt::LeftButton, modifiers,
                          Form1->DBGrid4->CellRect(row, 1).center());
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const BoxRequest &box : boxes->boxes())
            texts << box.text;
        return texts;
    }

    std::optional<Regional::Scoped> locale_;
};
