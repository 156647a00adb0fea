// Data-aware controls that are not on screen: they show the field and the rows as they
// stand when they are shown, what was typed into a hidden edit is dropped as at once, and
// a table that only hidden controls show is read when it is next looked at.
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBText.h"
#include "tests/dbcontrols/ControlFixture.h"

#include <sqlite3.h>

namespace {

class HiddenControlsTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        emp = workers();
        TDataSource *empSource = source(emp);
        orderTable = orders(empSource);
        orderSource = source(orderTable);
        emp->Open();
        orderTable->Open();
        for (const char *name : {"A", "B"}) {
            emp->Append();
            emp->FieldByName("Nom_prenom")->setAsString(QString::fromLatin1(name));
            emp->Post();
            b = emp->FieldByName("Num")->AsInteger();
            for (int i = 1; i <= (name[0] == 'A' ? 3 : 1); ++i) {
                orderTable->Append();
                orderTable->FieldByName("Num_o_me")->setAsString(QStringLiteral("%1%2").arg(QChar(name[0]).toLower()).arg(i));
                orderTable->Post();
            }
        }
        emp->First();

        edit = new TDBEdit(&window);
        text = new TDBText(&window);
        grid = new TDBGrid(&window);
        grid->setGeometry(0, 40, 300, 200);
        grid->setColumns({TColumn{.FieldName = QStringLiteral("Num_o_me")}});
        for (auto *control : std::initializer_list<QWidget *>{edit, text})
            control->resize(100, 20);
        edit->setDataSource(orderSource);
        edit->setDataField(QStringLiteral("Num_o_me"));
        text->setDataSource(orderSource);
        text->setDataField(QStringLiteral("Num_o_me"));
        grid->setDataSource(orderSource);
    }

    // The rows the grid holds: the first row index that has no cell.
    int gridRows() const
    {
        int rows = 0;
        while (!grid->CellRect(rows, 0).isEmpty())
            ++rows;
        return rows;
    }

    void insertAsAnotherProgram(int worker, const char *number)
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2((folder + "/ordre_mission.DB").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray sql =
            QStringLiteral("INSERT INTO records (Num_emplo, Num_o_me) VALUES (%1, '%2')").arg(worker).arg(number).toUtf8();
        ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    TTable *emp = nullptr;
    int b = 0;                      // the second worker's number
    TTable *orderTable = nullptr;
    TDataSource *orderSource = nullptr;
    TDBEdit *edit = nullptr;
    TDBText *text = nullptr;
    TDBGrid *grid = nullptr;
};

TEST_F(HiddenControlsTest, ShowTheFieldAndTheRowsAsTheyStandWhenShown)
{
    orderTable->Next();
    emp->Next();                    // worker B: one order
    emp->Prior();                   // back to A, at its first order
    orderTable->Last();
    showWindow();
    EXPECT_EQ(edit->text(), QStringLiteral("a3"));
    EXPECT_EQ(text->text(), QStringLiteral("a3"));
    EXPECT_EQ(gridRows(), 3);

    // Hidden again: the changes meanwhile are shown when they are shown again.
    window.hide();
    emp->Next();
    window.show();
    EXPECT_EQ(edit->text(), QStringLiteral("b1"));
    EXPECT_EQ(text->text(), QStringLiteral("b1"));
    EXPECT_EQ(gridRows(), 1);
}

TEST_F(HiddenControlsTest, WhatWasTypedIsDroppedWhileHidden)
{
    showWindow();
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_X);
    ASSERT_EQ(orderTable->State(), dsEdit);
    ASSERT_TRUE(edit->Modified());
    window.hide();
    orderTable->Cancel();
    EXPECT_FALSE(edit->Modified());
    orderTable->Edit();
    orderTable->Post();             // the edit has nothing left to write
    EXPECT_EQ(orderTable->FieldByName("Num_o_me")->AsString(), QStringLiteral("a1"));
    window.show();
    EXPECT_EQ(edit->text(), QStringLiteral("a1"));
}

// Another program's order stored after the move: the table that only hidden controls
// show reads when they are shown and sees it; one that a shown control shows read at
// the move and does not.
TEST_F(HiddenControlsTest, ATableOnlyHiddenControlsShowIsReadWhenTheyAreShown)
{
    emp->Next();
    insertAsAnotherProgram(b, "b2");
    showWindow();
    EXPECT_EQ(gridRows(), 2);
    EXPECT_EQ(text->text(), QStringLiteral("b1"));

    emp->Prior();
    emp->Next();                    // read at once: the grid is on screen
    insertAsAnotherProgram(b, "b3");
    QCoreApplication::processEvents();
    EXPECT_EQ(gridRows(), 2);
}

} // namespace
