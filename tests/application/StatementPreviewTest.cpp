// The statement preview through its real button: the month filter of both reports, the
// rate group's captions and column, the month's total in words, the two preview windows
// one after the other, the refusals, and where the order list stands afterwards. Each
// preview window is answered once it has painted its first page, and what the reports
// built is read from its pages.
#include "tests/application/ExpensesPanelFixture.h"

#include "application/Unit1.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "controls/Edit.h"
#include "tests/support/DataFixture.h"
#include "tests/support/PageQueries.h"
#include "tests/support/PreviewWindows.h"

#include <QTest>

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

constexpr double kStatementTop = 10; // the statement's one band stands on the top margin
constexpr double kMonthTitleTop = 5;
constexpr double kMonthFirstRowTop = 5 + 30.4;
constexpr double kMonthRowHeight = 15.3;

const QString Currency = u(" دينار جزائري ");
const QStringList Group1Column = {"QRExpr3", "QRExpr4", "QRExpr7", "QRExpr9", "QRExpr11"};
const QStringList Group2Column = {"QRExpr5", "QRExpr6", "QRExpr8", "QRExpr10", "QRExpr12"};

class StatementPreviewTest : public ExpensesPanelFixture
{
protected:
    void clearOrders() { runSql("ordre_mission.DB", QStringLiteral("DELETE FROM records")); }

    // An order of the worker with its total, stored by another program while this one runs.
    void storeOrder(int worker, const char *month, const char *total, const char *subject = "مهمة")
    {
        runSql("ordre_mission.DB",
               QStringLiteral("INSERT INTO records (Num_emplo, Moin, Mawdou_mission, Adad_wajabet, Adad_mabit, Total) "
                              "VALUES (%1, '%2', '%3', 1, 1, %4)")
                   .arg(worker)
                   .arg(u(month), u(subject), QString::fromLatin1(total)));
    }

    static void press() { ExpensesPanelFixture::press(Form1->sBitBtn19); }
    static void typeMonth(const QString &text) { retype(Form1->sComboBox3, text); }

    // The program started and January previewed once, so that the captions, colours and
    // filters hold a run's values; the amount line it left.
    QString startAfterAJanuaryRun()
    {
        start();
        PreviewWindows january;
        press();
        EXPECT_EQ(january.seen().size(), 2u);
        return Form6->QRLabel62->Caption;
    }

    // The amount expressions that print black on the statement, by name.
    static QStringList blackColumn(const QRPage &page)
    {
        QStringList names;
        for (const TQRExpr *amount : amountExpressions(*Form6)) {
            const QRPrimitive *p = printedBy(page, amount, kStatementTop);
            if (p && p->font.Color == QColor(Qt::black))
                names << amount->objectName();
        }
        names.sort();
        return names;
    }

    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    static QString statementText(const PreviewWindows::Seen &statement, const TQRPrintable *item)
    {
        return textPrintedBy(statement.pages.pages.at(0), item, kStatementTop);
    }
};

TEST_F(StatementPreviewTest, TheStartMonthPreviewsJanuarysStatementThenItsMissionTable)
{
    start();
    ASSERT_EQ(Form1->sComboBox3->Text(), u("جانفي")); // untouched: the list is not filtered
    PreviewWindows windows;
    press();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    ASSERT_EQ(windows.seen().size(), 2u);
    EXPECT_TRUE(PreviewWindows::open().empty());

    // The statement first, alone; its two January orders: 4 meals and 2 nights at 300 and
    // 1000 with 1200 of transport, then 3 meals and a night without transport.
    const PreviewWindows::Seen &statement = windows.seen()[0];
    EXPECT_EQ(statement.openWindows, 1);
    EXPECT_EQ(statement.jobTitle, u("حالة الأمر بالمهمة - محمد بن علي - جانفي"));
    ASSERT_EQ(statement.pages.pages.size(), 1u);
    EXPECT_EQ(statementText(statement, Form6->QRLabel62), u("ستة الاف و ثلاثمائة") + Currency);
    EXPECT_EQ(statementText(statement, Form6->QRLabel59), "300");
    EXPECT_EQ(statementText(statement, Form6->QRLabel60), "1000");
    EXPECT_EQ(statementText(statement, Form6->QRExpr5), "2.100,00");
    EXPECT_EQ(statementText(statement, Form6->QRExpr12), "6.300,00");
    EXPECT_EQ(statementText(statement, Form6->QRDBText3), u("جانفي"));
    EXPECT_EQ(blackColumn(statement.pages.pages[0]), sorted(Group2Column));

    // Then, once it has closed, the month table: the same two orders, February left out.
    const PreviewWindows::Seen &missions = windows.seen()[1];
    EXPECT_EQ(missions.openWindows, 1);
    EXPECT_EQ(missions.jobTitle, u("المهام والتنقلات - محمد بن علي - جانفي"));
    const QRPage &table = missions.pages.pages.at(0);
    EXPECT_EQ(textPrintedBy(table, Form5->QRDBTextMonth, kMonthTitleTop), u("جانفي"));
    EXPECT_FALSE(textsOn(table, u("اجتماع تنسيقي بالولاية")).empty());
    EXPECT_FALSE(textsOn(table, u("ملتقى تكويني")).empty());
    EXPECT_TRUE(textsOn(table, u("تسليم ملفات الميزانية")).empty());
    const double totalsTop = kMonthFirstRowTop + 2 * kMonthRowHeight;
    EXPECT_EQ(textPrintedBy(table, Form5->QRExpr2, totalsTop), "7");
    EXPECT_EQ(textPrintedBy(table, Form5->QRExpr1, totalsTop), "3");

    // What the run leaves: both report views filtered to the month, the list's own filter
    // untouched, the list on its last order (the worker's February order), the total as text.
    for (TTable *view : {Form5->Table1, Form6->Table1}) {
        EXPECT_EQ(view->Filter(), u("Moin='جانفي*'"));
        EXPECT_TRUE(view->Filtered());
    }
    EXPECT_FALSE(Form1->Table3->Filtered());
    EXPECT_EQ(Form1->Table3->RecNo(), Form1->Table3->RecordCount());
    EXPECT_EQ(Form1->Table3Moin->AsString(), u("فيفري"));
    EXPECT_EQ(Form1->Edit2013->Text(), "6300");
}

TEST_F(StatementPreviewTest, AnEmptyMonthIsRefusedAndTheListStandsOnItsFirstOrder)
{
    const QString words = startAfterAJanuaryRun();

    typeMonth(QString()); // the list shows all three orders again
    clickRow(2);
    ASSERT_EQ(Form1->Table3->RecNo(), 3);
    PreviewWindows windows;
    press();
    EXPECT_EQ(boxTexts(), QStringList({u("حدد الشهر لمعاينة حالة الأمر بالمهمة.")}));
    EXPECT_EQ(boxes->last().caption, QStringLiteral("Velno-Drisk"));
    EXPECT_TRUE(windows.seen().empty());
    EXPECT_EQ(Form1->Table3->RecNo(), 1);
    // Every amount white; the filters and captions as the January run left them.
    const QRPage page = Form6->QuickRep1->buildPages().pages.at(0);
    EXPECT_TRUE(blackColumn(page).isEmpty());
    EXPECT_EQ(textPrintedBy(page, Form6->QRLabel59, kStatementTop), "300");
    EXPECT_EQ(Form6->QRLabel62->Caption, words);
    EXPECT_EQ(Form5->Table1->Filter(), u("Moin='جانفي*'"));

    // A quote makes no filter: the data layer's message, nothing previewed.
    boxes->clear();
    typeMonth(u("ج'"));
    boxes->clear(); // the list's own filter refused the text as well
    press();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->last().text.contains(u("Filter expression"))) << boxes->last().text.toStdString();
    EXPECT_TRUE(windows.seen().empty());
    EXPECT_EQ(Form5->Table1->Filter(), u("Moin='جانفي*'"));
}

TEST_F(StatementPreviewTest, APrefixOfTwoMonthsCoversTheOrdersOfBoth)
{
    clearOrders();
    storeOrder(1, "جوان", "100", "مهمة جوان");
    storeOrder(1, "جانفي", "1000", "مهمة جانفي");
    storeOrder(1, "جويلية", "250.5", "مهمة جويلية");
    storeOrder(1, "مارس", "7", "مهمة مارس");
    storeOrder(2, "جوان", "40", "مهمة عامل آخر");
    start();
    typeMonth(u("جو")); // the list too keeps جوان and جويلية
    PreviewWindows windows;
    press();
    ASSERT_EQ(windows.seen().size(), 2u);
    const PreviewWindows::Seen &statement = windows.seen()[0];
    EXPECT_EQ(statementText(statement, Form6->QRLabel62), u("ثلاثمائة و خمسون") + Currency + u("و خمسون سنتيم"));
    EXPECT_EQ(statementText(statement, Form6->QRExpr12), "0,00"); // the orders carry a total only
    EXPECT_EQ(statementText(statement, Form6->QRDBText3), u("جويلية")); // the view's last order
    const QRPages &table = windows.seen()[1].pages;
    for (const char *subject : {"مهمة جوان", "مهمة جويلية"})
        EXPECT_TRUE(printedAnywhere(table, u(subject))) << subject;
    for (const char *subject : {"مهمة جانفي", "مهمة مارس", "مهمة عامل آخر"})
        EXPECT_FALSE(printedAnywhere(table, u(subject))) << subject;
    EXPECT_EQ(Form1->Edit2013->Text(), "350,5");
    EXPECT_EQ(Form1->Table3Moin->AsString(), u("جويلية")); // the last order of the filtered list
}

TEST_F(StatementPreviewTest, AMonthWithoutOrdersPrintsZerosAndTheCurrencyAlone)
{
    start();
    typeMonth(u("ديسمبر"));
    PreviewWindows windows;
    press();
    ASSERT_EQ(windows.seen().size(), 2u);
    const PreviewWindows::Seen &statement = windows.seen()[0];
    EXPECT_EQ(statementText(statement, Form6->QRLabel62), Currency);
    EXPECT_EQ(statementText(statement, Form6->QRExpr1), "0");
    EXPECT_EQ(statementText(statement, Form6->QRExpr12), "0,00");
    EXPECT_EQ(printedBy(statement.pages.pages[0], Form6->QRDBText3, kStatementTop), nullptr); // no month
    const QRPage &table = windows.seen()[1].pages.pages.at(0);
    EXPECT_EQ(printedBy(table, Form5->QRDBTextMonth, kMonthTitleTop), nullptr);
    EXPECT_FALSE(printedAnywhere(windows.seen()[1].pages, u("اجتماع تنسيقي بالولاية")));
    const double totalsTop = kMonthFirstRowTop + kMonthRowHeight; // one empty ruled row
    EXPECT_EQ(textPrintedBy(table, Form5->QRExpr2, totalsTop), "0");
    EXPECT_EQ(textPrintedBy(table, Form5->QRExpr1, totalsTop), "0");
    EXPECT_EQ(Form1->Edit2013->Text(), "0");
}

TEST_F(StatementPreviewTest, TheRateGroupChoosesTheCaptionsAndTheBlackColumn)
{
    struct Case
    {
        const char *name;
        const char *category; // the worker's Sinf as typed; "" leaves it empty
        double c, b;
        const char *mealRate1, *lodgingRate1, *mealRate2, *lodgingRate2; // "" leaves a rate empty
        QStringList column;
        const char *caption59, *caption60;
    };
    const Case cases[] = {
        {"below C: group 1", "10", 11, 10, "87,5", "", "150", "300", Group1Column, "87,5", ""},
        {"C itself: group 2", "11", 11, 10, "87,5", "", "150", "2000,25", Group2Column, "150", "2000,25"},
        {"empty category reads 0: group 1", "", 1, 0, "250", "800", "300", "1000", Group1Column, "250", "800"},
        {"10.5 reads 10: group 1", "10,5", 11, 10, "250", "800", "300", "1000", Group1Column, "250", "800"},
        {"overlapping ranges, from C to B: group 2", "12", 11, 15, "250", "800", "", "1000", Group2Column, "",
         "1000"},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form1->Table1->Edit();
        Form1->Table1C->setAsFloat(c.c);
        Form1->Table1B->setAsFloat(c.b);
        Form1->Table1A_b->setAsString(u(c.mealRate1));
        Form1->Table1A_b1->setAsString(u(c.lodgingRate1));
        Form1->Table1C_d->setAsString(u(c.mealRate2));
        Form1->Table1C_d1->setAsString(u(c.lodgingRate2));
        Form1->Table1->Post();
        Form1->Table2->Edit();
        Form1->Table2Sinf->setAsString(u(c.category));
        Form1->Table2->Post();

        PreviewWindows windows;
        press();
        ASSERT_EQ(windows.seen().size(), 2u);
        const PreviewWindows::Seen &statement = windows.seen()[0];
        EXPECT_EQ(blackColumn(statement.pages.pages.at(0)), sorted(c.column));
        EXPECT_EQ(statementText(statement, Form6->QRLabel59), u(c.caption59));
        EXPECT_EQ(statementText(statement, Form6->QRLabel60), u(c.caption60));
        EXPECT_EQ(statementText(statement, Form6->QRExpr1), "7"); // the counts always print
    }
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

// With no worker at all the run goes on: the person fields print nothing, the job names
// no worker, and the empty category reads 0, in group 1 whenever C is at least 1.
TEST_F(StatementPreviewTest, WithNoWorkerThePersonIsBlankAndTheCategoryReadsZero)
{
    runSql("emp.db", QStringLiteral("DELETE FROM records"));
    start();
    ASSERT_TRUE(Form1->Table2->IsEmpty());
    for (const auto &[c, column, meal] : {std::tuple{1, Group1Column, "250"}, {0, Group2Column, "300"}}) {
        SCOPED_TRACE(c);
        Form1->Table1->Edit();
        Form1->Table1C->setAsFloat(c);
        Form1->Table1A_b->setAsString(u("250"));
        Form1->Table1C_d->setAsString(u("300"));
        Form1->Table1->Post();
        PreviewWindows windows;
        press();
        EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
        ASSERT_EQ(windows.seen().size(), 2u);
        const PreviewWindows::Seen &statement = windows.seen()[0];
        EXPECT_EQ(statement.jobTitle, u("حالة الأمر بالمهمة - جانفي"));
        for (const TQRPrintable *person : std::initializer_list<const TQRPrintable *>{
                 Form6->QRDBText17, Form6->QRDBText6, Form6->QRDBText1, Form6->QRDBText2, Form6->QRDBText5})
            EXPECT_EQ(statementText(statement, person), QString()) << person->objectName().toStdString();
        EXPECT_EQ(blackColumn(statement.pages.pages.at(0)), sorted(column));
        EXPECT_EQ(statementText(statement, Form6->QRLabel59), u(meal));
        EXPECT_EQ(statementText(statement, Form6->QRLabel62), Currency);
    }
}

TEST_F(StatementPreviewTest, TheTotalInWordsWithItsCentimes)
{
    struct Case
    {
        const char *name;
        const char *first, *second; // the totals of the month's two orders
        const char *edit;           // the total as text
        const char *line;           // the amount line
    };
    const Case cases[] = {
        {"whole", "1000", "500", "1500", "الف و خمسمائة دينار جزائري "},
        {"half a dinar", "1000.25", "500.25", "1500,5", "الف و خمسمائة دينار جزائري و خمسون سنتيم"},
        {"exact to the ten-thousandth", "0.1", "0.2", "0,3", " دينار جزائري و ثلاثون سنتيم"},
        {"a centime, halves to even", "0.0149", "0.0001", "0,015", " دينار جزائري و أثنان سنتيم"},
        {"half a centime to the even 0", "2", "0.005", "2,005", "أثنان دينار جزائري "},
        {"0.995 makes a whole dinar", "0.995", "0", "0,995", "واحد دينار جزائري "},
        {"999,999,999.995 has no words", "999999999.995", "0", "999999999,995", " دينار جزائري "},
        {"1,000,000,000", "600000000", "400000000", "1000000000", " دينار جزائري "},
        {"2,147,483,647", "2147483647", "0", "2147483647", " دينار جزائري "},
        {"negative", "-20", "4.5", "-15,5", " دينار جزائري "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearOrders();
        storeOrder(1, "جانفي", c.first);
        storeOrder(1, "جانفي", c.second);
        storeOrder(1, "فيفري", "1"); // another month stays out
        if (!Form1)
            start();
        PreviewWindows windows;
        press();
        ASSERT_EQ(windows.seen().size(), 2u) << boxTexts().join(u'\n').toStdString();
        EXPECT_EQ(statementText(windows.seen()[0], Form6->QRLabel62), u(c.line));
        EXPECT_EQ(Form1->Edit2013->Text(), u(c.edit));
    }
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
}

TEST_F(StatementPreviewTest, ATotalBeyondTheWholeNumbersStopsBeforeThePreview)
{
    const QString words = startAfterAJanuaryRun();
    for (const auto &[total, text] : {std::pair{"2147483648", "2147483648"}, {"2147483648.5", "2147483648,5"}}) {
        SCOPED_TRACE(total);
        boxes->clear();
        clearOrders();
        storeOrder(2, "جانفي", total); // the second worker, in rate group 1
        storeOrder(2, "مارس", "1");
        Form1->Table2->Last();
        Form1->Table2->Prior();
        PreviewWindows windows;
        press();
        EXPECT_EQ(boxTexts(), QStringList({u("'%1' is not a valid integer value.").arg(u(text))}));
        EXPECT_TRUE(windows.seen().empty());
        // The filters, the captions and the colours are set; the words are the last run's.
        EXPECT_EQ(Form1->Edit2013->Text(), u(text));
        EXPECT_EQ(Form6->QRLabel62->Caption, words);
        EXPECT_EQ(Form6->QRLabel59->Caption, "250");
        const QRPage page = Form6->QuickRep1->buildPages().pages.at(0);
        EXPECT_EQ(blackColumn(page), sorted(Group1Column));
        EXPECT_EQ(Form1->Table3Moin->AsString(), u("مارس")); // the list on its last order
        EXPECT_EQ(Form1->Table3->RecNo(), Form1->Table3->RecordCount());
    }
}

// The preview window is not modal: the operator chooses another worker while the
// statement is open. The statement keeps the pages it showed; the month table that
// follows lists the orders of the worker now current, under the run's month filter, and
// its job names that worker.
TEST_F(StatementPreviewTest, AWorkerChosenWhileTheStatementIsOpenIsTheMonthTables)
{
    start();
    PreviewWindows windows([](TQRStandardPreview *, int index) {
        if (index == 0)
            Form1->Table2->Next(); // فاطمة زروقي, with one January order
        return PreviewWindows::Close;
    });
    press();
    ASSERT_EQ(windows.seen().size(), 2u);
    EXPECT_TRUE(printedAnywhere(windows.seen()[0].pages, u("محمد")));
    const PreviewWindows::Seen &missions = windows.seen()[1];
    EXPECT_EQ(missions.jobTitle, u("المهام والتنقلات - فاطمة زروقي - جانفي"));
    EXPECT_TRUE(printedAnywhere(missions.pages, u("ايداع البريد الاداري")));
    EXPECT_FALSE(printedAnywhere(missions.pages, u("اجتماع تنسيقي بالولاية")));
    // Printing the statement now would build it for her as well, and say so.
    Form6->QuickRep1->buildPages();
    EXPECT_EQ(Form6->QuickRep1->printJobTitle(), u("حالة الأمر بالمهمة - فاطمة زروقي - جانفي"));
}

// A second press while the statement's window is open runs the command again with windows
// of its own; each run goes on when its own window closes, in whichever order the
// operator closes them.
TEST_F(StatementPreviewTest, ASecondPressWhileAWindowIsOpenRunsAgainOnItsOwn)
{
    start();
    for (const bool firstRunClosesFirst : {true, false}) {
        SCOPED_TRACE(firstRunClosesFirst ? "the first statement closed first" : "the second run ends first");
        QPointer<TQRStandardPreview> firstStatement;
        QPointer<TQRStandardPreview> secondStatement;
        PreviewWindows windows([&](TQRStandardPreview *window, int index) {
            switch (index) {
            case 0: // the first run's statement, January: press again for February
                firstStatement = window;
                typeMonth(u("فيفري"));
                press(); // returns when the second run is over
                return PreviewWindows::Close;
            case 1: // the second run's statement
                secondStatement = window;
                if (firstRunClosesFirst && firstStatement) {
                    firstStatement->close();
                    return PreviewWindows::KeepOpen;
                }
                return PreviewWindows::Close;
            case 2: // with the other run's statement still open: the month table of the run closed first
                if (firstRunClosesFirst && secondStatement)
                    secondStatement->close();
                return PreviewWindows::Close;
            default:
                return PreviewWindows::Close;
            }
        });
        typeMonth(u("جانفي"));
        press();
        EXPECT_FALSE(windows.stuck());
        EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
        ASSERT_EQ(windows.seen().size(), 4u);
        EXPECT_TRUE(PreviewWindows::open().empty());
        const auto &seen = windows.seen();
        EXPECT_EQ(seen[0].jobTitle, u("حالة الأمر بالمهمة - محمد بن علي - جانفي"));
        EXPECT_EQ(seen[1].jobTitle, u("حالة الأمر بالمهمة - محمد بن علي - فيفري"));
        EXPECT_EQ(seen[1].openWindows, 2);
        // Both month tables follow the report views as they stand: the second run's month.
        for (std::size_t i : {2u, 3u})
            EXPECT_EQ(seen[i].jobTitle, u("المهام والتنقلات - محمد بن علي - فيفري"));
        // The month table of the run whose statement closed first opens while the other
        // statement is still open; the other one's follows when that statement closes.
        EXPECT_EQ(seen[2].openWindows, 2);
        EXPECT_EQ(seen[3].openWindows, 1);
        EXPECT_TRUE(printedAnywhere(seen[0].pages, u("ستة الاف و ثلاثمائة") + Currency));
        EXPECT_TRUE(printedAnywhere(seen[1].pages, u("الف و مائة") + Currency)); // 2 meals at 300, 500 transport
    }
}

// While the application ends, the wait ends at once: no month table follows, no window stays.
TEST_F(StatementPreviewTest, EndingTheProgramEndsTheWait)
{
    start();
    PreviewWindows windows([](TQRStandardPreview *, int) {
        Form1->sBitBtn32->click(); // the main window's close button
        return PreviewWindows::KeepOpen;
    });
    press();
    EXPECT_EQ(windows.seen().size(), 1u);
    EXPECT_TRUE(PreviewWindows::open().empty());
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
