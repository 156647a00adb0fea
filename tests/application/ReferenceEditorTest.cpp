// The reference-data editor, opened from the ribbon and driven through its pages, grids,
// navigators, pickers and buttons; what it stored is read back from the table files.
#include "tests/application/ProgramFixture.h"

#include "app/MsgDlg.h"
#include "application/Unit1.h"
#include "application/Unit3.h"
#include "application/Unit8.h"
#include "application/Unit9.h"
#include "data/TTable.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "dbcontrols/TDBNavigator.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsPageControl.h"
#include "skin/TsSpeedButton.h"
#include "tests/support/Typing.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

namespace {

// The demonstration data's classification, in the order of the files.
const QString commonCorps = QStringLiteral("الأسلاك المشتركة");
const QString craftsCorps = QStringLiteral("العمال المهنيون");
const QString management = QStringLiteral("الادارة العامة");
const QString transport = QStringLiteral("النقل");
const QString drivers = QStringLiteral("سائقو السيارات");
const QString driver = QStringLiteral("سائق سيارة");

QWidget *focused() { return QApplication::focusWidget(); }

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focused(), k, modifiers); }

class ReferenceEditorTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // A drop-down ignores clicks for a double-click's time after it opens.
        doubleClickInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
        startProgram();
        logIn({}, ProgramFixtureData::AdminPassword);
    }

    void TearDown() override
    {
        QApplication::setDoubleClickInterval(doubleClickInterval);
        ProgramFixture::TearDown();
    }

    // Opens the editor with the ribbon's button and runs `work` while it is shown; an editor
    // still open afterwards is closed with its close box, which runs neither handler.
    void inEditor(const std::function<void()> &work)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            EXPECT_TRUE(Form8->isShownModal());
            if (QTest::qWaitForWindowActive(Form8))
                work();
            else
                ADD_FAILURE() << "the editor was not activated";
            if (Form8->isVisible())
                Form8->close();
        });
        QTest::mouseClick(Form1->sSpeedButton3, Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(Form8->isVisible());
    }

    static void showPage(TsTabSheet *page)
    {
        TsPageControl *pages = Form8->sPageControl2;
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page->PageIndex()).center());
        ASSERT_EQ(pages->ActivePage(), page);
    }

    static void clickCell(TDBGrid *grid, int row, int column = 0)
    {
        const QRect cell = grid->CellRect(row, column);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // A click below the rows of a grid that shows none.
    static void focusGrid(TDBGrid *grid)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->viewport()->width() / 2, 60));
        ASSERT_TRUE(grid->hasFocus());
    }

    // Opens the picker's drop-down with a click and clicks the row.
    static void chooseRow(TDBLookupComboBox *picker, int row)
    {
        QTest::mouseClick(picker, Qt::LeftButton);
        ASSERT_TRUE(picker->ListVisible());
        QAbstractItemView *view = picker->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), at);          // the operator's pointer goes there first
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        ASSERT_FALSE(picker->ListVisible());
    }

    static void choose(TDBLookupComboBox *picker, const QString &name)
    {
        const int row = picker->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        chooseRow(picker, row);
    }

    // One field of every record of a table file, in the order of creation.
    QStringList stored(const char *file, const char *field) const
    {
        TTable check;
        check.setObjectName(QStringLiteral("Check"));
        check.setDatabaseName(dataFolder());
        check.setTableName(QString::fromLatin1(file));
        check.Open();
        QStringList values;
        for (check.First(); !check.Eof(); check.Next())
            values << check.FieldByName(QString::fromLatin1(field))->AsString();
        return values;
    }

    // A table's view, one field of each record.
    static QStringList shown(TTable *table, const char *field)
    {
        QStringList values;
        for (int row = 0; row < table->RecordCount(); ++row)
            values << table->FieldByName(QString::fromLatin1(field))->textAt(row);
        return values;
    }

    int doubleClickInterval = 0;
};

TEST_F(ReferenceEditorTest, FirstShowingCentredOnTheGradesPageWithTheFocusOnCancel)
{
    inEditor([&] {
        EXPECT_EQ(Form8->sPageControl2->ActivePage(), Form8->sTabSheet11.data());
        // Its two grades need no scroll bar, from the first frame on.
        EXPECT_FALSE(Form8->sDBGrid4->verticalScrollBar()->isVisible());
        EXPECT_FALSE(Form8->sDBGrid4->horizontalScrollBar()->isVisible());
        EXPECT_EQ(focused(), Form8->sBitBtn10);
        EXPECT_EQ(Form8->geometry().center(), Form9->geometry().center());
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), Form8->sBitBtn9);
        key(Qt::Key_Tab);                               // on into the active page
        EXPECT_EQ(focused(), Form8->DBLookupComboBox4.data());
    });
}

TEST_F(ReferenceEditorTest, LaterShowingsKeepThePageAndThePlace)
{
    QPoint moved;
    inEditor([&] {
        showPage(Form8->sTabSheet9);
        Form8->move(Form8->pos() + QPoint(40, 30));
        moved = Form8->pos();
        press(Form8->sBitBtn9);
    });
    inEditor([&] {
        EXPECT_EQ(Form8->sPageControl2->ActivePage(), Form8->sTabSheet9.data());
        EXPECT_EQ(Form8->pos(), moved);
    });
}

TEST_F(ReferenceEditorTest, OkWithNothingPendingClosesWithoutAMessage)
{
    const QStringList grades = stored("4rotb.DB", "Rotba");
    inEditor([&] {
        press(Form8->sBitBtn9);
        EXPECT_FALSE(Form8->isVisible());
    });
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_EQ(stored("1silk.db", "Silk"), QStringList({commonCorps, craftsCorps}));
    EXPECT_EQ(stored("4rotb.DB", "Rotba"), grades);
}

// Parameterised cases are named by their `name`.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// A navigator's new row that nobody typed in holds only its link to the level above; the
// OK stores it so, unless the grid had the focus, which drops it as the focus leaves.
struct UntouchedInsertCase
{
    const char *name;
    bool gridFocused;
    QStringList branches;
    QStringList links;
};

void PrintTo(const UntouchedInsertCase &c, std::ostream *os) { *os << c.name; }

class UntouchedInsert : public ReferenceEditorTest, public ::testing::WithParamInterface<UntouchedInsertCase>
{
};

TEST_P(UntouchedInsert, IsStoredByOkUnlessTheFocusedGridDroppedIt)
{
    const UntouchedInsertCase &c = GetParam();
    inEditor([&] {
        showPage(Form8->sTabSheet9);
        choose(Form8->DBLookupComboBox1, craftsCorps);
        if (c.gridFocused)
            clickCell(Form8->sDBGrid2, 0);
        QTest::mouseClick(Form8->sDBNavigator2->Button(nbInsert), Qt::LeftButton);
        EXPECT_EQ(Form3->Table2->State(), dsInsert);
        press(Form8->sBitBtn9);
        EXPECT_FALSE(Form8->isVisible());
    });
    EXPECT_EQ(stored("2cho.DB", "Choba"), c.branches);
    EXPECT_EQ(stored("2cho.DB", "N_sl"), c.links);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceEditor, UntouchedInsert,
    ::testing::Values(UntouchedInsertCase{"gridNeverFocused", false, {management, transport, ""}, {"1", "2", "2"}},
                      UntouchedInsertCase{"gridFocused", true, {management, transport}, {"1", "2"}}),
    caseName<UntouchedInsertCase>);

// A corps renamed on the first page and a branch renamed on the second, both unstored: OK
// stores both; cancel drops the corps but stores the branch, since cancelling the corps
// first settles the level below it.
struct BothChangedCase
{
    const char *name;
    bool ok;
    QStringList corps;
};

void PrintTo(const BothChangedCase &c, std::ostream *os) { *os << c.name; }

class CorpsAndBranchChanged : public ReferenceEditorTest, public ::testing::WithParamInterface<BothChangedCase>
{
};

TEST_P(CorpsAndBranchChanged, OkStoresBothCancelOnlyTheBranch)
{
    const BothChangedCase &c = GetParam();
    inEditor([&] {
        showPage(Form8->sTabSheet8);
        clickCell(Form8->sDBGrid1, 0);
        typeText(focused(), "C1");
        showPage(Form8->sTabSheet9);
        clickCell(Form8->sDBGrid2, 0);
        typeText(focused(), "B1");
        EXPECT_EQ(Form3->Table1->State(), dsEdit);
        EXPECT_EQ(Form3->Table2->State(), dsEdit);
        press(c.ok ? Form8->sBitBtn9 : Form8->sBitBtn10);
        EXPECT_FALSE(Form8->isVisible());
    });
    EXPECT_EQ(stored("1silk.db", "Silk"), c.corps);
    EXPECT_EQ(stored("2cho.DB", "Choba"), QStringList({"B1", transport}));
    for (TTable *table : {Form3->Table1, Form3->Table2, Form3->Table3, Form3->Table4})
        EXPECT_EQ(table->State(), dsBrowse) << table->Name().toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ReferenceEditor, CorpsAndBranchChanged,
                         ::testing::Values(BothChangedCase{"ok", true, {"C1", craftsCorps}},
                                           BothChangedCase{"cancel", false, {commonCorps, craftsCorps}}),
                         caseName<BothChangedCase>);

TEST_F(ReferenceEditorTest, ChoosingInAPickerStoresTheChangedLowerRowFirst)
{
    inEditor([&] {
        clickCell(Form8->sDBGrid4, 0, 1);
        typeText(focused(), "15");
        EXPECT_EQ(Form3->Table4->State(), dsEdit);
        choose(Form8->DBLookupComboBox4, craftsCorps);
        EXPECT_EQ(stored("4rotb.DB", "Sinf"), QStringList({"15", "14", "7", "8", "5"}));
        // Every level below follows: the grid lists the grades of the new corps' first
        // corps of its first branch; the lower pickers list that branch and its corps.
        EXPECT_EQ(shown(Form3->Table4, "Rotba"), QStringList({driver}));
        EXPECT_EQ(Form8->DBLookupComboBox5->itemText(0), transport);
        EXPECT_EQ(Form8->DBLookupComboBox6->itemText(0), drivers);
        EXPECT_EQ(Form8->DBLookupComboBox4->Text(), craftsCorps);
        EXPECT_EQ(Form8->DBLookupComboBox5->Text(), "");
        press(Form8->sBitBtn10);
    });
}

TEST_F(ReferenceEditorTest, TwoCorpsOfOneNameChooseTheFirst)
{
    runSql("1silk.db", QStringLiteral("INSERT INTO records (Silk) VALUES ('%1')").arg(commonCorps));
    runSql("2cho.DB", QStringLiteral("INSERT INTO records (Choba, N_sl) VALUES ('B3', 3)"));
    Form3->Table1->Refresh();
    inEditor([&] {
        showPage(Form8->sTabSheet9);
        ASSERT_EQ(Form8->DBLookupComboBox1->count(), 3);
        choose(Form8->DBLookupComboBox1, craftsCorps);
        chooseRow(Form8->DBLookupComboBox1, 2);         // the second of the two
        EXPECT_EQ(Form3->Table1N->AsInteger(), 1);
        EXPECT_EQ(shown(Form3->Table2, "Choba"), QStringList({management}));
        EXPECT_EQ(Form8->DBLookupComboBox1->Text(), commonCorps);
    });
}

// A deleted row goes alone: the rows below it stay in their files, under no parent.
TEST_F(ReferenceEditorTest, DeletingARowLeavesItsChildrenUnshown)
{
    inEditor([&] {
        showPage(Form8->sTabSheet8);
        clickCell(Form8->sDBGrid1, 0);
        boxes->answerNext(mrCancel);
        QTest::mouseClick(Form8->sDBNavigator1->Button(nbDelete), Qt::LeftButton);
        EXPECT_EQ(stored("1silk.db", "Silk").size(), 2);
        boxes->answerNext(mrOk);
        QTest::mouseClick(Form8->sDBNavigator1->Button(nbDelete), Qt::LeftButton);
        EXPECT_EQ(stored("1silk.db", "Silk"), QStringList({craftsCorps}));

        showPage(Form8->sTabSheet11);
        clickCell(Form8->sDBGrid4, 0);
        boxes->answerNext(mrOk);
        key(Qt::Key_Delete, Qt::ControlModifier);
        press(Form8->sBitBtn9);
    });
    QStringList texts;
    for (const BoxRequest &box : boxes->boxes())
        texts << box.text;
    EXPECT_EQ(texts, QStringList({"Delete record?", "Delete record?", "Delete record?"}));
    EXPECT_EQ(stored("2cho.DB", "Choba"), QStringList({management, transport}));
    EXPECT_EQ(stored("4rotb.DB", "Rotba").size(), 4);
    // Whatever corps stands current, the orphans are not shown.
    QStringList branchesShown;
    for (Form3->Table1->First(); !Form3->Table1->Eof(); Form3->Table1->Next())
        branchesShown << shown(Form3->Table2, "Choba");
    EXPECT_EQ(branchesShown, QStringList({transport}));
    EXPECT_EQ(shown(Form3->Table4, "Rotba"), QStringList());
}

TEST_F(ReferenceEditorTest, RenamingChangesNoSavedWorker)
{
    const char *const workerFields[] = {"Silk", "Cho3ba", "Silk_cho", "Rotba", "Sinf", "Istidlali"};
    std::vector<QStringList> workers;
    for (const char *field : workerFields)
        workers.push_back(stored("emp.db", field));
    inEditor([&] {
        showPage(Form8->sTabSheet8);
        clickCell(Form8->sDBGrid1, 0);
        typeText(focused(), "C1");
        showPage(Form8->sTabSheet9);
        clickCell(Form8->sDBGrid2, 0);
        typeText(focused(), "B1");
        showPage(Form8->sTabSheet10);
        clickCell(Form8->sDBGrid3, 0);
        typeText(focused(), "S1");
        showPage(Form8->sTabSheet11);
        clickCell(Form8->sDBGrid4, 0);
        typeText(focused(), "G1");
        key(Qt::Key_Tab);
        typeText(focused(), "20");
        key(Qt::Key_Tab);
        typeText(focused(), "999");
        press(Form8->sBitBtn9);
    });
    EXPECT_EQ(stored("1silk.db", "Silk").first(), "C1");
    EXPECT_EQ(stored("2cho.DB", "Choba").first(), "B1");
    EXPECT_EQ(stored("3slk.DB", "Silk").first(), "S1");
    EXPECT_EQ(stored("4rotb.DB", "Rotba").first(), "G1");
    EXPECT_EQ(stored("4rotb.DB", "Sinf").first(), "20");
    EXPECT_EQ(stored("4rotb.DB", "Istidlali").first(), "999");
    for (size_t i = 0; i < std::size(workerFields); ++i)
        EXPECT_EQ(stored("emp.db", workerFields[i]), workers[i]) << workerFields[i];
}

TEST_F(ReferenceEditorTest, RefusedNumberKeepsTheEditorOpen)
{
    inEditor([&] {
        clickCell(Form8->sDBGrid4, 0, 1);
        typeText(focused(), "1-2");
        press(Form8->sBitBtn9);
        EXPECT_TRUE(Form8->isVisible());
        ASSERT_FALSE(boxes->boxes().isEmpty());
        EXPECT_EQ(boxes->last().text, QStringLiteral("'1-2' is not a valid floating point value for field 'Sinf'"));
        EXPECT_EQ(Form3->Table4->State(), dsEdit);
        EXPECT_TRUE(Form8->sDBGrid4->EditorMode());
        press(Form8->sBitBtn10);
        EXPECT_FALSE(Form8->isVisible());
    });
    EXPECT_EQ(stored("4rotb.DB", "Sinf").first(), "13");
}

// Closed pages are gone for the run, with everything on them; the pages left keep
// working, and with none left the editor opens with its two buttons.
TEST_F(ReferenceEditorTest, ClosedPagesStayClosedForTheRun)
{
    inEditor([&] {
        TsPageControl *pages = Form8->sPageControl2;
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->closeButtonRect(0).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(pages->PageCount(), 3);
        EXPECT_TRUE(Form8->sDBGrid1.isNull());
        EXPECT_EQ(pages->ActivePage(), Form8->sTabSheet11.data());
        clickCell(Form8->sDBGrid4, 0);
        typeText(focused(), "G1");
        press(Form8->sBitBtn9);
    });
    EXPECT_EQ(stored("4rotb.DB", "Rotba").first(), "G1");
    inEditor([&] {
        TsPageControl *pages = Form8->sPageControl2;
        EXPECT_EQ(pages->PageCount(), 3);
        while (pages->PageCount() > 0)
            QTest::mouseClick(pages, Qt::LeftButton, {}, pages->closeButtonRect(pages->PageCount() - 1).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Form8->sTabSheet11.isNull());
        EXPECT_TRUE(Form8->DBLookupComboBox6.isNull());
        press(Form8->sBitBtn9);
    });
    inEditor([&] {
        EXPECT_EQ(Form8->sPageControl2->PageCount(), 0);
        EXPECT_TRUE(Form8->sBitBtn9->isVisible());
        EXPECT_TRUE(Form8->sBitBtn10->isVisible());
        press(Form8->sBitBtn10);
        EXPECT_FALSE(Form8->isVisible());
    });
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// What the editor adds, down the four levels, is what the worker dialog's tables offer:
// their lookup lists hold the new rows and their current rows are the ones last picked.
TEST_F(ReferenceEditorTest, NewRowsReachTheWorkerDialogsTables)
{
    inEditor([&] {
        showPage(Form8->sTabSheet8);
        clickCell(Form8->sDBGrid1, 1);
        key(Qt::Key_Down);                              // past the last row: a new one
        typeText(focused(), "C3");
        showPage(Form8->sTabSheet9);
        choose(Form8->DBLookupComboBox1, "C3");
        EXPECT_EQ(Form3->Table2->RecordCount(), 0);
        focusGrid(Form8->sDBGrid2);
        typeText(focused(), "B3");                      // an empty level: typing starts a row
        showPage(Form8->sTabSheet10);
        choose(Form8->DBLookupComboBox2, "C3");
        choose(Form8->DBLookupComboBox3, "B3");
        focusGrid(Form8->sDBGrid3);
        typeText(focused(), "S3");
        showPage(Form8->sTabSheet11);
        choose(Form8->DBLookupComboBox4, "C3");
        choose(Form8->DBLookupComboBox5, "B3");
        choose(Form8->DBLookupComboBox6, "S3");
        focusGrid(Form8->sDBGrid4);
        typeText(focused(), "G3");
        key(Qt::Key_Tab);
        typeText(focused(), "11");
        key(Qt::Key_Tab);
        typeText(focused(), "501");
        press(Form8->sBitBtn9);
    });
    EXPECT_EQ(stored("1silk.db", "Silk"), QStringList({commonCorps, craftsCorps, "C3"}));
    EXPECT_EQ(stored("2cho.DB", "N_sl").last(), "3");
    EXPECT_EQ(stored("3slk.DB", "N_cho").last(), "3");
    EXPECT_EQ(stored("4rotb.DB", "N_silk").last(), "4");

    EXPECT_EQ(Form3->Table1Silk->AsString(), "C3");
    EXPECT_EQ(Form3->Table2Choba->AsString(), "B3");
    EXPECT_EQ(Form3->Table3Silk->AsString(), "S3");
    EXPECT_EQ(Form3->Table4Rotba->AsString(), "G3");
    EXPECT_EQ(Form3->Table4Sinf->AsString(), "11");
    EXPECT_EQ(Form3->Table4Istidlali->AsString(), "501");
    // A lookup list over the worker dialog's corps, as its corps picker lists them.
    TDBLookupComboBox corpsList;
    corpsList.setListSource(Form3->DataSource1);
    corpsList.setKeyField(QStringLiteral("Silk"));
    EXPECT_GE(corpsList.findText("C3"), 0);
}

} // namespace
