// The expenses panel driven through its real controls: adding, modifying, confirming with
// the computation, cancelling, deleting and filtering the current worker's orders, each
// result read back from ordre_mission.DB.
#include "tests/application/ExpensesPanelFixture.h"

#include "application/Unit1.h"
#include "controls/CheckBox.h"
#include "controls/DateTimePicker.h"
#include "controls/Label.h"
#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBText.h"
#include "regional/Regional.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QString AdministrativeCar = QStringLiteral("سيارة ادارية");
const QString Ambulance = QStringLiteral("سيارة اسعاف");
const QString PrivateCar = QStringLiteral("سيارة خاصة");
const QString AllMeans = QStringLiteral("جميع الوسائل");

class ExpensesTest : public ExpensesPanelFixture
{
protected:
    void SetUp() override
    {
        ExpensesPanelFixture::SetUp();
        // Each test stores the orders it needs; the demo workers (1, 2, 3) stay.
        runSql("ordre_mission.DB", QStringLiteral("DELETE FROM records"));
    }

    // An order stored before the program starts.
    void storeOrder(int worker, const char *number, const char *month, const char *percent = "NULL")
    {
        runSql("ordre_mission.DB",
               QStringLiteral("INSERT INTO records (Num_emplo, Num_o_me, Moin, Mawdou_mission, TAKHFID) "
                              "VALUES (%1, '%2', '%3', 'subject %2', %4)")
                   .arg(worker)
                   .arg(QString::fromLatin1(number), QString::fromUtf8(month), QString::fromLatin1(percent)));
    }

    QStringList stored(const char *columns) const
    {
        return querySql("ordre_mission.DB",
                        QStringLiteral("SELECT %1 FROM records ORDER BY Num_o_m").arg(QString::fromLatin1(columns)));
    }

    QString lastStored(const char *columns) const
    {
        const QStringList rows = stored(columns);
        return rows.isEmpty() ? QString() : rows.last();
    }

    static void tick(bool ticked)
    {
        if (Form1->CheckBox1->Checked() != ticked)
            QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    }

    // Whether a control's own visibility is on (it shows whenever its panel does).
    static bool shown(const QWidget *control) { return !control->isHidden(); }

    static bool entryMode() { return Form1->sPanel18->isVisible() && !Form1->sPanel15->isVisible(); }
    static bool listMode() { return Form1->sPanel15->isVisible() && !Form1->sPanel18->isVisible(); }

    // The months of the orders in the list, in its order.
    static QStringList listedMonths()
    {
        QStringList months;
        for (int i = 0; i < Form1->Table3->RecordCount(); ++i)
            months << Form1->Table3Moin->textAt(i);
        return months;
    }
};

TEST_F(ExpensesTest, WorkedExampleAndItsTieAreStored)
{
    // The first worker (category 14) is in group 2: meal rate 150, lodging rate 300.
    runSql("soci.db", QStringLiteral("UPDATE records SET B = 10, C = 11, C_d = 150, C_d1 = 300"));
    start();
    press(Form1->sBitBtn7);
    retype(Form1->sComboBox1, PrivateCar);
    retype(Form1->DBEdit3, QStringLiteral("1000"));
    retype(Form1->DBEdit1, QStringLiteral("3"));
    retype(Form1->DBEdit2, QStringLiteral("2"));
    press(Form1->sBitBtn17);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(lastStored("Wassila_nakle, Tot_tran, Tot_akl, Tot_iwa, Total"),
              PrivateCar + QStringLiteral("|1000|450|600|2050"));
    // The details strip shows the amounts in the regional currency format.
    EXPECT_EQ(Form1->DBText15->text(), QStringLiteral("د.ج.450,00"));
    EXPECT_EQ(Form1->DBText12->text(), QStringLiteral("د.ج.2.050,00"));

    // The box ticked and 50 typed.
    press(Form1->sBitBtn10);
    tick(true);
    retype(Form1->DBEdit10, QStringLiteral("50"));
    press(Form1->sBitBtn17);
    EXPECT_EQ(lastStored("TAKHFID, Tot_tran, Tot_akl, Tot_iwa, Total"), QStringLiteral("50.0|1000|225|300|1525"));

    // The administrative car, without a reduction.
    press(Form1->sBitBtn10);
    tick(false);
    retype(Form1->sComboBox1, AdministrativeCar);
    press(Form1->sBitBtn17);
    EXPECT_EQ(lastStored("Wassila_nakle, TAKHFID, Tot_tran, Tot_akl, Tot_iwa, Total"),
              AdministrativeCar + QStringLiteral("|0.0|0|450|600|1050"));

    // The tie: 33.3333 × 1 meal × 50 / 100 = 16.66665, stored as 16.6666.
    Form1->Table1->Edit();
    Form1->Table1C_d->setAsString(QStringLiteral("33,3333"));
    Form1->Table1->Post();
    press(Form1->sBitBtn7);
    retype(Form1->DBEdit1, QStringLiteral("1"));
    tick(true);
    retype(Form1->DBEdit10, QStringLiteral("50"));
    press(Form1->sBitBtn17);
    EXPECT_EQ(lastStored("Adad_wajabet, TAKHFID, Tot_akl, Tot_iwa, Total"),
              QStringLiteral("1.0|50.0|16.6666|0|16.6666"));
    EXPECT_EQ(stored("Num_o_m").size(), 2);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

TEST_F(ExpensesTest, AmountsFollowTheRateGroupCountsAndPercent)
{
    struct Case
    {
        const char *name;
        double c, b;          // lowest category of group 2, highest of group 1
        const char *category; // the worker's Sinf as written; "" leaves it empty
        const char *meals, *nights;
        bool ticked;
        const char *percent;  // typed while ticked
        const char *stored;   // Tot_akl|Tot_iwa|Total
    };
    // Group 1: meal 150, lodging 300. Group 2: meal 33.3333, lodging 1000.
    const Case cases[] = {
        {"no reduction", 11, 10, "5", "3", "2", false, "", "450|600|1050"},
        {"50", 11, 10, "5", "3", "2", true, "50", "225|300|525"},
        {"12.5 reads 12", 11, 10, "5", "3", "2", true, "12,5", "54|72|126"},
        {"13.5 reads 14", 11, 10, "5", "3", "2", true, "13,5", "63|84|147"},
        {"0.4 reads 0: full amounts", 11, 10, "5", "3", "2", true, "0,4", "450|600|1050"},
        {"ticked with the percent empty", 11, 10, "5", "3", "2", true, "", "450|600|1050"},
        {"2.5 meals count 2, 3.5 nights 4", 11, 10, "5", "2,5", "3,5", false, "", "300|1200|1500"},
        {"empty category reads 0: group 1", 11, 10, "", "3", "2", false, "", "450|600|1050"},
        {"category equal to C: group 2", 11, 10, "11", "3", "2", false, "", "99.9999|2000|2099.9999"},
        {"category equal to B: group 1", 11, 10, "10", "3", "2", false, "", "450|600|1050"},
        {"category 10.5 reads 10", 11, 10, "10,5", "3", "2", false, "", "450|600|1050"},
        {"a gap between the ranges: below C", 13, 10, "12", "3", "2", false, "", "450|600|1050"},
        {"overlapping ranges, from C to B: group 2", 11, 15, "13", "3", "2", false, "",
         "99.9999|2000|2099.9999"},
        {"overlapping ranges: below C", 11, 15, "10", "3", "2", false, "", "450|600|1050"},
        {"overlapping ranges: above B", 11, 15, "16", "3", "2", false, "", "99.9999|2000|2099.9999"},
        {"negative counts", 11, 10, "5", "-2", "-1", false, "", "-300|-300|-600"},
        {"the tie", 11, 10, "14", "1", "", true, "50", "16.6666|0|16.6666"},
    };
    start();
    Form1->Table1->Edit();
    Form1->Table1A_b->setAsString(QStringLiteral("150"));
    Form1->Table1A_b1->setAsString(QStringLiteral("300"));
    Form1->Table1C_d->setAsString(QStringLiteral("33,3333"));
    Form1->Table1C_d1->setAsString(QStringLiteral("1000"));
    Form1->Table1->Post();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form1->Table1->Edit();
        Form1->Table1C->setAsFloat(c.c);
        Form1->Table1B->setAsFloat(c.b);
        Form1->Table1->Post();
        Form1->Table2->Edit();
        Form1->Table2Sinf->setAsString(QString::fromUtf8(c.category));
        Form1->Table2->Post();

        press(Form1->sBitBtn7);
        retype(Form1->DBEdit1, QString::fromUtf8(c.meals));
        retype(Form1->DBEdit2, QString::fromUtf8(c.nights));
        tick(c.ticked);
        if (c.ticked)
            retype(Form1->DBEdit10, QString::fromUtf8(c.percent));
        press(Form1->sBitBtn17);
        EXPECT_EQ(lastStored("Tot_akl, Tot_iwa, Total"), QString::fromUtf8(c.stored));
        EXPECT_TRUE(listMode());
    }
    EXPECT_EQ(stored("Num_o_m").size(), static_cast<qsizetype>(std::size(cases)));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

TEST_F(ExpensesTest, TransportRuleForEachMeans)
{
    struct Case
    {
        QString means;
        bool amountShown;
        const char *stored; // Tot_tran|Total
    };
    const Case cases[] = {
        {AdministrativeCar, false, "0|0"},  // an amount typed earlier under another means is dropped
        {Ambulance, false, "700|700"},      // hidden, but the amount typed earlier is kept
        {PrivateCar, true, "700|700"},
        {AllMeans, true, "700|700"},
        {QStringLiteral("قطار"), true, "700|700"},
        {AdministrativeCar + u' ', true, "700|700"}, // a trailing blank makes another means
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.means.toStdString());
        press(Form1->sBitBtn7);
        retype(Form1->sComboBox1, PrivateCar);
        ASSERT_TRUE(shown(Form1->DBEdit3));
        retype(Form1->DBEdit3, QStringLiteral("700"));
        retype(Form1->sComboBox1, c.means);
        EXPECT_EQ(shown(Form1->DBEdit3), c.amountShown);
        EXPECT_EQ(shown(Form1->Label5), c.amountShown);
        press(Form1->sBitBtn17);
        EXPECT_EQ(lastStored("Wassila_nakle"), c.means);
        EXPECT_EQ(lastStored("Tot_tran, Total"), QString::fromLatin1(c.stored));
        // OK closes the amount entry; its caption stays as it was, and so does the means
        // for the next order.
        EXPECT_FALSE(shown(Form1->DBEdit3));
        EXPECT_EQ(shown(Form1->Label5), c.amountShown);
        press(Form1->sBitBtn7);
        EXPECT_EQ(Form1->sComboBox1->Text(), c.means);
        EXPECT_FALSE(shown(Form1->DBEdit3));
        EXPECT_EQ(shown(Form1->Label5), c.amountShown);
        // A change of the entry month applies the rule again.
        retype(Form1->sComboBox2, QStringLiteral("فيفري"));
        EXPECT_EQ(shown(Form1->DBEdit3), c.amountShown);
        press(Form1->sBitBtn16);
    }
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

TEST_F(ExpensesTest, FirstAddAfterStartStoresThePanelsStartState)
{
    start();
    EXPECT_TRUE(listMode());
    EXPECT_EQ(Form1->sComboBox2->Text(), QStringLiteral("جانفي"));
    EXPECT_EQ(Form1->sComboBox2->currentIndex(), -1);
    EXPECT_EQ(Form1->sComboBox3->Text(), QStringLiteral("جانفي"));
    EXPECT_EQ(Form1->sComboBox3->currentIndex(), -1);
    EXPECT_EQ(Form1->sComboBox1->Text(), AdministrativeCar);
    EXPECT_EQ(Form1->sComboBox1->currentIndex(), -1);
    EXPECT_FALSE(Form1->Table3->Filtered());
    for (TDateTimePicker *picker : {Form1->DateTimePicker1, Form1->DateTimePicker2}) {
        EXPECT_EQ(picker->Date(), QDate(2013, 5, 20));
        EXPECT_EQ(picker->layoutDirection(), Qt::LeftToRight); // 20/5/2013, not 2013/5/20
        EXPECT_EQ(picker->text(), QStringLiteral("20/5/2013"));
    }

    press(Form1->sBitBtn7);
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(Form1->Table3->State(), dsInsert);
    // The focus leaves the hidden button for the entry panel, not for the list, whose
    // leaving would drop the untouched new order.
    EXPECT_TRUE(Form1->sPanel18->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    for (QWidget *hidden : std::initializer_list<QWidget *>{Form1->DBEdit3, Form1->Label5, Form1->DBEdit10, Form1->Label15})
        EXPECT_FALSE(shown(hidden)) << hidden->objectName().toStdString();
    press(Form1->sBitBtn17);
    EXPECT_TRUE(listMode());
    EXPECT_EQ(stored("Num_emplo, Moin, Date_d_allez, Date_d_router, Wassila_nakle, TAKHFID, Tot_tran, Total"),
              QStringList({QStringLiteral("1.0|جانفي|2013-05-20|2013-05-20|سيارة ادارية||0|0")}));
    EXPECT_EQ(Form1->DBText7->text(), QStringLiteral("20/5/2013"));
}

TEST_F(ExpensesTest, MonthFilterKeepsTheMonthsBeginningWithTheText)
{
    storeOrder(1, "1", "جانفي");
    storeOrder(1, "2", "جوان");
    storeOrder(1, "3", "جويلية");
    storeOrder(1, "4", "مارس");
    storeOrder(2, "5", "جانفي");
    start();
    const QStringList all = {QStringLiteral("جانفي"), QStringLiteral("جوان"), QStringLiteral("جويلية"),
                             QStringLiteral("مارس")};
    EXPECT_EQ(listedMonths(), all); // the combo reads جانفي, but no filter yet

    retype(Form1->sComboBox3, QString());
    EXPECT_EQ(listedMonths(), all);
    clickRow(3);
    typeText(Form1->sComboBox3->lineEdit(), QStringLiteral("ج"));
    EXPECT_EQ(listedMonths(), QStringList({QStringLiteral("جانفي"), QStringLiteral("جوان"), QStringLiteral("جويلية")}));
    EXPECT_EQ(Form1->Table3->RecNo(), 1);

    clickRow(2);
    typeText(Form1->sComboBox3->lineEdit(), QStringLiteral("وان"));
    EXPECT_EQ(listedMonths(), QStringList({QStringLiteral("جوان")})); // not جويلية
    EXPECT_EQ(Form1->Table3->RecNo(), 1);

    // The filter belongs to the list, not to the worker.
    retype(Form1->sComboBox3, QStringLiteral("ج"));
    Form1->Table2->Next();
    EXPECT_EQ(listedMonths(), QStringList({QStringLiteral("جانفي")}));
    Form1->Table2->First();

    // A quote makes no expression: the data layer's message, the filter and list as they were.
    clickRow(1);
    typeText(Form1->sComboBox3->lineEdit(), QStringLiteral("'"));
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Table3: Filter expression")))
        << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon, BoxIcon::Error);
    EXPECT_EQ(Form1->Table3->Filter(), QStringLiteral("Moin='ج*'"));
    EXPECT_EQ(listedMonths(), QStringList({QStringLiteral("جانفي"), QStringLiteral("جوان"), QStringLiteral("جويلية")}));
    EXPECT_EQ(Form1->Table3->RecNo(), 2);

    retype(Form1->sComboBox3, QString());
    EXPECT_FALSE(Form1->Table3->Filtered());
    EXPECT_EQ(listedMonths(), all);
    EXPECT_EQ(Form1->Table3->RecNo(), 1);
}

TEST_F(ExpensesTest, DeleteAsksAndRefusesAnEmptyList)
{
    storeOrder(1, "1", "جانفي");
    storeOrder(1, "2", "فيفري");
    start();
    // The filter hides every order of the worker, though the worker has orders.
    retype(Form1->sComboBox3, QStringLiteral("أوت"));
    press(Form1->sBitBtn12);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("لا يوجد تعيين للحذف."));
    EXPECT_EQ(boxes->last().caption, QStringLiteral("Velno-Drisk"));
    EXPECT_EQ(stored("Num_o_me"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(listMode());

    retype(Form1->sComboBox3, QString());
    clickRow(1);
    boxes->clear();
    boxes->answerNext(mrNo);
    press(Form1->sBitBtn12);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("تأكيد الحذف"));
    EXPECT_EQ(boxes->last().icon, BoxIcon::Question);
    EXPECT_EQ(boxes->last().buttons, mbYesNo);
    EXPECT_EQ(stored("Num_o_me"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));

    boxes->answerNext(mrYes);
    press(Form1->sBitBtn12);
    EXPECT_EQ(stored("Num_o_me"), QStringList({QStringLiteral("1")}));
}

TEST_F(ExpensesTest, CtrlDeleteDeletesTheSelectedOrdersAfterTheGridsQuestion)
{
    for (const char *number : {"1", "2", "3", "4"})
        storeOrder(1, number, "جانفي");
    start();
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    clickRow(3, Qt::ControlModifier);
    boxes->answerNext(mrOk);
    QTest::keyClick(Form1->DBGrid4, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("Delete all selected records?")}));
    EXPECT_EQ(boxes->last().buttons, mbOKCancel);
    EXPECT_EQ(stored("Num_o_me"), QStringList({QStringLiteral("3")}));
}

// One order chosen: the grid's own question for one record; the restricted account
// deletes through the list as well.
class OrderListDelete : public ExpensesTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(OrderListDelete, CtrlDeleteOnOneOrderAsksForOneRecord)
{
    const QString account = QString::fromLatin1(GetParam());
    for (const char *number : {"1", "2", "3"})
        storeOrder(1, number, "جانفي");
    startProgram();
    ASSERT_NO_FATAL_FAILURE(logIn(account, account == QStringLiteral("clrk") ? ProgramFixtureData::ClerkPassword
                                                                              : ProgramFixtureData::AdminPassword));
    EXPECT_EQ(Form1->sSpeedButton10->isEnabled(), account != QStringLiteral("clrk")); // the account's window
    QTest::mouseClick(Form1->sSpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(Form1->DBGrid4->isVisible());
    clickRow(1);

    boxes->answerNext(mrCancel);
    QTest::keyClick(Form1->DBGrid4, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("Delete record?")}));
    EXPECT_EQ(boxes->last().buttons, mbOKCancel);
    EXPECT_EQ(stored("Num_o_me"), QStringList({"1", "2", "3"}));

    boxes->answerNext(mrOk);
    QTest::keyClick(Form1->DBGrid4, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Delete record?"));
    EXPECT_EQ(stored("Num_o_me"), QStringList({"1", "3"}));
}

INSTANTIATE_TEST_SUITE_P(Accounts, OrderListDelete, ::testing::Values("admin", "clrk"),
                         [](const auto &param) { return std::string(param.param); });

TEST_F(ExpensesTest, ModifyTicksTheBoxByTheOrdersPercent)
{
    struct Case
    {
        const char *percent; // as stored
        bool ticked;
        const char *shown;   // the reduction entry while ticked; the percent while unticked
    };
    const Case cases[] = {{"25", true, "25"}, {"0.4", true, "0,4"}, {"NULL", false, "0"}, {"0", false, "0"},
                          {"-5", false, "0"}};
    for (const Case &c : cases)
        storeOrder(1, "1", "جانفي", c.percent);
    start();
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        clickRow(row++);
        press(Form1->sBitBtn10);
        EXPECT_TRUE(entryMode());
        EXPECT_EQ(Form1->Table3->State(), dsEdit);
        EXPECT_EQ(Form1->CheckBox1->Checked(), c.ticked);
        EXPECT_EQ(shown(Form1->DBEdit10), c.ticked);
        EXPECT_EQ(shown(Form1->Label15), c.ticked);
        EXPECT_EQ(c.ticked ? Form1->DBEdit10->text() : Form1->Table3TAKHFID->AsString(), QString::fromLatin1(c.shown));
        press(Form1->sBitBtn16);
        EXPECT_TRUE(listMode());
    }
    // Cancel put every percent back.
    EXPECT_EQ(stored("TAKHFID"), QStringList({"25.0", "0.4", "", "0.0", "-5.0"}));

    // 0.4 ticks the box, but reads 0 as a whole number: OK computes the full amounts.
    clickRow(1);
    press(Form1->sBitBtn10);
    retype(Form1->DBEdit1, QStringLiteral("2"));
    press(Form1->sBitBtn17);
    EXPECT_EQ(stored("TAKHFID, Tot_akl").at(1), QStringLiteral("0.4|600")); // group 2 meal rate 300

    // With no order in the list, Modify starts a new one, the box unticked and the percent 0.
    retype(Form1->sComboBox3, QStringLiteral("أوت"));
    press(Form1->sBitBtn10);
    EXPECT_EQ(Form1->Table3->State(), dsInsert);
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_EQ(Form1->Table3TAKHFID->AsString(), QStringLiteral("0"));
    press(Form1->sBitBtn16);
    EXPECT_EQ(stored("TAKHFID").size(), 5);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

// The reduction box's handler runs inside Modify: an error there is shown once and stops
// Modify before the entry panel opens. (A percent field that refuses writes stands for any
// failure of that step.)
TEST_F(ExpensesTest, AnErrorOfTheReductionBoxStopsModify)
{
    storeOrder(1, "1", "جانفي", "25");
    storeOrder(1, "2", "جانفي");
    start();
    clickRow(0);
    press(Form1->sBitBtn10);
    press(Form1->sBitBtn16);
    ASSERT_TRUE(Form1->CheckBox1->Checked());
    Form1->Table3TAKHFID->setReadOnly(true);
    clickRow(1);
    press(Form1->sBitBtn10);
    Form1->Table3TAKHFID->setReadOnly(false);
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("Field 'TAKHFID' cannot be modified.")}));
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_FALSE(shown(Form1->DBEdit10));
    EXPECT_TRUE(listMode());
    Form1->Table3->Cancel();
}

TEST_F(ExpensesTest, CancelDropsANewOrderAndRestoresAModifiedOne)
{
    storeOrder(1, "1", "جانفي");
    start();
    press(Form1->sBitBtn7);
    retype(Form1->DBEdit9, QStringLiteral("مهمة"));
    press(Form1->sBitBtn16);
    EXPECT_TRUE(listMode());
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    press(Form1->sBitBtn10);
    retype(Form1->DBEdit9, QStringLiteral("تغيير"));
    retype(Form1->sComboBox2, QStringLiteral("ماي"));
    press(Form1->sBitBtn16);
    EXPECT_EQ(stored("Moin, Mawdou_mission"), QStringList({QStringLiteral("جانفي|subject 1")}));
    // The panel keeps its month for the next entry.
    EXPECT_EQ(Form1->sComboBox2->Text(), QStringLiteral("ماي"));
}

// In entry mode the list and the workers stay usable; moving ends the pending order the
// data layer's way, without what OK would have written, and the entry panel stays open.
TEST_F(ExpensesTest, MovingWhileEnteringEndsTheOrderTheDataLayersWay)
{
    storeOrder(1, "1", "جانفي");
    start();
    press(Form1->sBitBtn7);
    retype(Form1->DBEdit9, QStringLiteral("مهمة جديدة"));
    clickRow(0);
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(stored("Num_emplo, Moin, Mawdou_mission, Date_d_allez, Tot_akl, Total"),
              QStringList({QStringLiteral("1.0|جانفي|subject 1|||"), QStringLiteral("1.0||مهمة جديدة|||")}));

    // Typing now edits the order that became current, and OK completes it.
    retype(Form1->DBEdit5, QStringLiteral("ورقلة"));
    EXPECT_EQ(Form1->Table3->State(), dsEdit);
    press(Form1->sBitBtn17);
    EXPECT_TRUE(listMode());
    EXPECT_EQ(stored("Dahab, Date_d_allez, Wassila_nakle, Total").first(),
              QStringLiteral("ورقلة|2013-05-20|سيارة ادارية|0"));

    // Another worker: the new order is stored with what it holds, its worker at least.
    press(Form1->sBitBtn7);
    Form1->Table2->Next();
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(lastStored("Num_emplo, Moin, Mawdou_mission"), QStringLiteral("1.0||"));
    EXPECT_EQ(stored("Num_o_m").size(), 3);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

TEST_F(ExpensesTest, EscAndLeavingTheListDropTheNewOrder)
{
    storeOrder(1, "1", "جانفي");
    start();
    // Esc in the list cancels the order, typed into or not.
    press(Form1->sBitBtn7);
    retype(Form1->DBEdit9, QStringLiteral("مهمة"));
    Form1->DBGrid4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->DBGrid4, Qt::Key_Escape);
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_TRUE(entryMode());

    // An untouched new order goes when the focus leaves the list.
    press(Form1->sBitBtn16);
    press(Form1->sBitBtn7);
    Form1->DBGrid4->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(Form1->DBEdit5, Qt::LeftButton);
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(stored("Num_o_me"), QStringList({QStringLiteral("1")}));
}

TEST_F(ExpensesTest, FailingPostKeepsEntryModeWithWhatOkWrote)
{
    runSql("soci.db", QStringLiteral("UPDATE records SET B = 10, C = 11, C_d = 150, C_d1 = 300"));
    storeOrder(1, "1", "جانفي");
    start();
    press(Form1->sBitBtn10);
    retype(Form1->DBEdit1, QStringLiteral("2"));
    retype(Form1->sComboBox2, QStringLiteral("مارس"));
    // Another program changes the order meanwhile.
    runSql("ordre_mission.DB", QStringLiteral("UPDATE records SET Mawdou_mission = 'elsewhere'"));
    press(Form1->sBitBtn17);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Table3: "))) << boxes->last().text.toStdString();
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(Form1->Table3->State(), dsEdit);
    EXPECT_EQ(Form1->Table3Moin->AsString(), QStringLiteral("مارس"));
    EXPECT_EQ(Form1->Table3Tot_akl->AsString(), QStringLiteral("300"));
    EXPECT_EQ(Form1->Table3Total->AsString(), QStringLiteral("300"));
    EXPECT_EQ(stored("Moin, Mawdou_mission, Tot_akl"), QStringList({QStringLiteral("جانفي|elsewhere|")}));
    press(Form1->sBitBtn16);
    EXPECT_TRUE(listMode());
}

TEST_F(ExpensesTest, ReductionBox)
{
    storeOrder(1, "1", "جانفي", "25");
    storeOrder(1, "2", "جانفي", "10");
    start();
    // Ticked by Modify; moving in the list ends the unchanged edit; unticking while
    // browsing hides the entry, then cannot write 0: the percent keeps its value.
    clickRow(0);
    press(Form1->sBitBtn10);
    EXPECT_TRUE(shown(Form1->DBEdit10));
    clickRow(1);
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    tick(false);
    EXPECT_FALSE(shown(Form1->DBEdit10));
    EXPECT_FALSE(shown(Form1->Label15));
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("Table3: Dataset not in edit or insert mode.")}));
    EXPECT_EQ(stored("TAKHFID"), QStringList({QStringLiteral("25.0"), QStringLiteral("10.0")}));

    // Unticking while entering sets the percent to 0.
    press(Form1->sBitBtn16);
    clickRow(1);
    press(Form1->sBitBtn10);
    EXPECT_TRUE(Form1->CheckBox1->Checked());
    tick(false);
    press(Form1->sBitBtn17);
    EXPECT_EQ(stored("TAKHFID").at(1), QStringLiteral("0.0"));

    // The tick lasts: a new order starts with the entry shown and no percent.
    press(Form1->sBitBtn7);
    tick(true);
    press(Form1->sBitBtn16);
    press(Form1->sBitBtn7);
    EXPECT_TRUE(Form1->CheckBox1->Checked());
    EXPECT_TRUE(shown(Form1->DBEdit10));
    EXPECT_TRUE(Form1->DBEdit10->text().isEmpty());
    press(Form1->sBitBtn16);
}

TEST_F(ExpensesTest, PanelSwitchingKeepsAnOpenEntry)
{
    start();
    press(Form1->sBitBtn7);
    QTest::mouseClick(Form1->sSpeedButton2, Qt::LeftButton);
    QTest::mouseClick(Form1->sSpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(entryMode());
    EXPECT_EQ(Form1->Table3->State(), dsInsert);
}

TEST_F(ExpensesTest, TabWalksTheEntryPanelInItsOrder)
{
    start();
    press(Form1->sBitBtn7);
    auto walk = [](int steps) {
        QList<QWidget *> visited;
        Form1->DBEdit5->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        return visited;
    };
    auto owners = [](const QList<QWidget *> &chain, const QList<QWidget *> &visited) {
        QList<QWidget *> found;
        for (QWidget *focus : visited) {
            QWidget *owner = nullptr;
            for (QWidget *w : chain)
                if (w == focus || w->isAncestorOf(focus))
                    owner = w;
            found << owner;
        }
        return found;
    };
    const QList<QWidget *> full = {Form1->DateTimePicker1, Form1->DBEdit7,   Form1->DBEdit4,    Form1->DateTimePicker2,
                                   Form1->DBEdit8,         Form1->DBEdit9,   Form1->DBEdit3,    Form1->sComboBox1,
                                   Form1->DBEdit1,         Form1->DBEdit2,   Form1->sBitBtn16,  Form1->sBitBtn17,
                                   Form1->sComboBox2,      Form1->DBEdit6,   Form1->CheckBox1,  Form1->DBEdit10};
    // Hidden entries are passed over.
    QList<QWidget *> short_ = full;
    short_.removeAll(Form1->DBEdit3);
    short_.removeAll(Form1->DBEdit10);
    EXPECT_EQ(owners(full, walk(short_.size())), short_);

    retype(Form1->sComboBox1, PrivateCar);
    tick(true);
    EXPECT_EQ(owners(full, walk(full.size())), full);
    press(Form1->sBitBtn16);
}

} // namespace
