// The workers panel: deleting a worker with his orders, the list's own Ctrl+Delete, the
// edit dialog left open while the operator moves in the list, and add pressed meanwhile.
#include "tests/application/WorkersFixture.h"

#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsPanel.h"

namespace {

const QString DeleteRefusal = QStringLiteral("لا يوجد تعيين للحذف");
const QString DeleteQuestion = QStringLiteral("تأكيد الحذف");
const QString FirstPost = QStringLiteral("الأسلاك المشتركة|الادارة العامة|المتصرفون|متصرف|13.0|578.0");

using WorkersPanelTest = WorkersFixture;

TEST_F(WorkersPanelTest, WithNoWorkerDeleteRefusesAndEditStartsANewWorker)
{
    runSql("emp.db", QStringLiteral("DELETE FROM records"));
    open();
    press(Form1->sBitBtn15);
    ASSERT_EQ(boxes->boxes().size(), 1); // no question asked
    EXPECT_EQ(boxes->last().text, DeleteRefusal + u'.');
    EXPECT_EQ(boxes->last().icon, BoxIcon::Error);

    press(Form1->sBitBtn14);
    EXPECT_EQ(Form1->Table2->State(), dsInsert);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->sPanel20->isVisible());
    typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
    press(Form3->sBitBtn32);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom, ") + PostColumns),
              QStringList{QStringLiteral("سعاد|") + FirstPost + QStringLiteral("|/")});
}

TEST_F(WorkersPanelTest, DeleteAnsweredNoDeletesNothing)
{
    open();
    const QStringList workers = workersFile(QStringLiteral("*"));
    const QStringList orders = ordersFile();
    boxes->answerNext(mrNo);
    press(Form1->sBitBtn15);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, DeleteQuestion);
    EXPECT_EQ(boxes->last().icon, BoxIcon::Question);
    EXPECT_EQ(boxes->last().buttons, mbYesNo);
    EXPECT_EQ(workersFile(QStringLiteral("*")), workers);
    EXPECT_EQ(ordersFile(), orders);
    EXPECT_EQ(Form1->Table2->RecordCount(), 3);
}

struct DeleteCase
{
    const char *what;
    int row;                 // the worker deleted
    const char *month;       // the orders list's month filter; nullptr: none
    QStringList workersLeft; // numbers
    QStringList ordersLeft;  // their workers' numbers
    int currentAfter;        // the worker the list shows then
    int ordersShownAfter;    // his orders in the list, under the same filter
};

void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << c.what;
}

class DeleteWorker : public WorkersFixture, public ::testing::WithParamInterface<DeleteCase>
{
};

// The demonstration orders: worker 1 in جانفي twice and فيفري, worker 2 in جانفي, worker 3
// in مارس.
TEST_P(DeleteWorker, RemovesEveryOrderOfHisWhateverTheMonthFilterShows)
{
    const DeleteCase &c = GetParam();
    open();
    ASSERT_EQ(ordersFile(), (QStringList{"1.0", "1.0", "1.0", "2.0", "3.0"}));
    clickWorker(c.row);
    if (c.month) {
        Form1->Table3->setFilter(QStringLiteral("Moin='%1*'").arg(QString::fromUtf8(c.month)));
        Form1->Table3->setFiltered(true);
    }
    boxes->answerNext(mrYes);
    press(Form1->sBitBtn15);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, DeleteQuestion);
    EXPECT_EQ(workersFile(QStringLiteral("Num")), c.workersLeft);
    EXPECT_EQ(ordersFile(), c.ordersLeft);
    EXPECT_EQ(Form1->Table2Num->AsInteger(), c.currentAfter);
    EXPECT_EQ(Form1->Table3->RecordCount(), c.ordersShownAfter);
    EXPECT_EQ(Form1->Table3->Filtered(), c.month != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Workers, DeleteWorker,
    ::testing::Values(
        DeleteCase{"AllMonths", 0, nullptr, {"2", "3"}, {"2.0", "3.0"}, 2, 1},
        DeleteCase{"OneOfHisMonthsShown", 0, "جانفي", {"2", "3"}, {"2.0", "3.0"}, 2, 1},
        DeleteCase{"NoneOfHisOrdersShown", 2, "جانفي", {"1", "2"}, {"1.0", "1.0", "1.0", "2.0"}, 2, 1},
        DeleteCase{"NothingShownInTheMiddle", 1, "فيفري", {"1", "3"}, {"1.0", "1.0", "1.0", "3.0"}, 3, 0}),
    [](const auto &param) { return std::string(param.param.what); });

struct GridDeleteCase
{
    const char *what;
    const char *account;
    const char *password;
    std::vector<int> rows; // clicked, then Ctrl+clicked
    const char *question;
    QStringList workersLeft;
};

void PrintTo(const GridDeleteCase &c, std::ostream *os)
{
    *os << c.what;
}

class GridDelete : public WorkersFixture, public ::testing::WithParamInterface<GridDeleteCase>
{
};

TEST_P(GridDelete, CtrlDeleteRemovesTheWorkersAndLeavesTheirOrders)
{
    const GridDeleteCase &c = GetParam();
    open(QString::fromLatin1(c.account), c.password);
    // The restricted account has no worker buttons, but the list still deletes.
    const bool restricted = qstrcmp(c.account, "clrk") == 0;
    EXPECT_EQ(Form1->sBitBtn15->isEnabled(), !restricted);
    EXPECT_TRUE(Form1->DBGrid1->isEnabled());
    const QStringList orders = ordersFile();

    for (size_t i = 0; i < c.rows.size(); ++i)
        clickWorker(c.rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    boxes->answerNext(mrCancel);
    QTest::keyClick(Form1->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QString::fromLatin1(c.question));
    EXPECT_EQ(boxes->last().buttons, mbOKCancel);
    EXPECT_EQ(workersFile(QStringLiteral("Num")).size(), 3);

    boxes->answerNext(mrOk);
    QTest::keyClick(Form1->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(workersFile(QStringLiteral("Num")), c.workersLeft);
    EXPECT_EQ(ordersFile(), orders);
}

INSTANTIATE_TEST_SUITE_P(
    Workers, GridDelete,
    ::testing::Values(
        GridDeleteCase{
            "OneRow", "admin", ProgramFixtureData::AdminPassword, {1}, "Delete record?", {"1", "3"}},
        GridDeleteCase{"ThreeRows",
                       "admin",
                       ProgramFixtureData::AdminPassword,
                       {0, 1, 2},
                       "Delete all selected records?",
                       {}},
        GridDeleteCase{
            "OneRowRestricted", "clrk", ProgramFixtureData::ClerkPassword, {1}, "Delete record?", {"1", "3"}},
        GridDeleteCase{"ThreeRowsRestricted",
                       "clrk",
                       ProgramFixtureData::ClerkPassword,
                       {2, 0, 1},
                       "Delete all selected records?",
                       {}}),
    [](const auto &param) { return std::string(param.param.what); });

TEST_F(WorkersPanelTest, TheModelessDialogFollowsTheWorkerChosenInTheList)
{
    open();
    press(Form1->sBitBtn14);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form3->isShownModal());
    EXPECT_TRUE(Form3->sPanel20->isVisible());
    EXPECT_EQ(Form3->DBEdit1->text(), QStringLiteral("محمد"));
    // The edit view is hidden: the name is the first control that Tab reaches.
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_EQ(Form3->focusWidget(), Form3->DBEdit1);

    // A change typed for one worker is stored when the operator moves to another.
    Form3->DBEdit1->end(false);
    typeText(Form3->DBEdit1, QStringLiteral("ي"));
    clickWorker(1);
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(workersFile(QStringLiteral("Nom_prenom")).value(0), QStringLiteral("محمدي"));
    EXPECT_EQ(Form3->DBEdit1->text(), QStringLiteral("فاطمة"));
    EXPECT_EQ(Form3->DBEdit31->text(), QStringLiteral("الأعوان الاداريون"));

    // OK then works on the worker now current.
    clickWorker(2);
    EXPECT_EQ(Form3->DBEdit1->text(), QStringLiteral("عبد القادر"));
    press(Form3->sBitBtn32);
    EXPECT_FALSE(Form3->isVisible());
    const QStringList file = workersFile(QStringLiteral("Nom_prenom, ") + PostColumns);
    EXPECT_EQ(file.value(1),
              QStringLiteral("فاطمة|الأسلاك المشتركة|الادارة العامة|الأعوان الاداريون|كاتب|8.0|379.0|"
                             "عقد غير محدد المدة بالتوقيت الكامل"));
    EXPECT_EQ(file.value(2), QStringLiteral("عبد القادر|") + FirstPost + QStringLiteral("|/"));
}

TEST_F(WorkersPanelTest, AddWhileTheDialogIsOpenModelessWorksOnTheNewWorker)
{
    open();
    const QString firstWorker = workersFile(QStringLiteral("*")).value(0);
    press(Form1->sBitBtn14);
    ASSERT_TRUE(Form3->isVisible());
    press(Form1->sBitBtn13);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Cannot make a visible window modal."));
    EXPECT_EQ(boxes->last().icon, BoxIcon::Error);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form3->isShownModal());
    EXPECT_TRUE(Form3->sPanel2->isVisible());
    EXPECT_FALSE(Form3->sPanel20->isVisible());
    EXPECT_EQ(Form1->Table2->State(), dsInsert);
    EXPECT_EQ(Form1->Table2->RecordCount(), 4);

    typeText(Form3->DBEdit1, QStringLiteral("سعاد"));
    press(Form3->sBitBtn15);
    EXPECT_TRUE(Form3->sPanel20->isVisible());
    press(Form3->sBitBtn32);
    EXPECT_FALSE(Form3->isVisible());
    const QStringList file = workersFile(QStringLiteral("Nom_prenom, ") + PostColumns);
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file.value(3), QStringLiteral("سعاد|") + FirstPost + QStringLiteral("|/"));
    EXPECT_EQ(workersFile(QStringLiteral("*")).value(0), firstWorker);
}

// An order still being entered for the worker goes with him rather than being stored
// afterwards without its worker. (The entry panel is the expenses panel's; the order is
// begun here as it begins it, by an append on the orders list.)
TEST_F(WorkersPanelTest, DeleteDropsAnOrderBeingEnteredForTheWorker)
{
    open();
    Form1->Table3->Append();
    Form1->Table3Mawdou_mission->setAsString(QStringLiteral("مهمة"));
    boxes->answerNext(mrYes);
    press(Form1->sBitBtn15);
    EXPECT_EQ(ordersFile(), (QStringList{"2.0", "3.0"}));
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
}

// A new worker not yet stored has no orders: deleting him drops him and nothing else, not
// the orders that belong to no worker.
TEST_F(WorkersPanelTest, DeletingAnUnstoredWorkerLeavesTheOrdersWithoutAWorker)
{
    runSql("ordre_mission.DB",
           QStringLiteral("INSERT INTO records (Num_o_me, Moin) VALUES ('7/2026', 'مارس')"));
    open();
    const QStringList orders = ordersFile();
    ASSERT_EQ(orders.size(), 6);
    press(Form1->sBitBtn14);
    press(Form1->sBitBtn13); // refused as modal; the dialog goes on with the new worker
    ASSERT_EQ(Form1->Table2->State(), dsInsert);
    ASSERT_EQ(Form1->Table3->RecordCount(), 1); // the order without a worker
    boxes->answerNext(mrYes);
    press(Form1->sBitBtn15);
    EXPECT_EQ(boxes->last().text, DeleteQuestion);
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_EQ(Form1->Table2->RecordCount(), 3);
    EXPECT_EQ(workersFile(QStringLiteral("Num")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ordersFile(), orders);
    Form3->Close();
}

} // namespace
