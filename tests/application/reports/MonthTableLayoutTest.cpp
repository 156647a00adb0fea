// The month table built over real tables: title, grid, rows, totals and page breaks.
#include "application/reports/ReportTexts.h"
#include "tests/application/reports/LayoutFixture.h"
#include "tests/support/PageQueries.h"

namespace {

// The band top handed to printed() and textOf() for every item of the title band, which starts at
// the top margin of 5.
constexpr double kTitleTop = 5;
// Rows start under the 30.4-high title band, so the first row's top is 5 + 30.4 = 35.4.
constexpr double kFirstRowTop = 5 + 30.4;

// Counts the page's primitives of one kind; each comparison adds 1 when it holds and 0 otherwise.
int count(const QRPage &page, QRPrimitive::Kind kind)
{
    int n = 0;
    for (const QRPrimitive &p : page.items)
        n += p.kind == kind;
    return n;
}

TEST_F(LayoutTest, MonthTableListsTheOrdersUnderTheColumnTitles)
{
    // Two January orders and one February order; once the month is January, only the first two may
    // reach the table. Their second and third values come back as the totals: 2.5 + 3.5 = 6 and 1
    // + 2 = 3.
    SampleOrder first = order(u("جانفي"), 2.5, 1, 0, 0, 0);
    first.subject = u("تفتيش الورشة");
    tables->addOrder(first);
    tables->addOrder(order(u("جانفي"), 3.5, 2, 0, 0, 0));
    tables->addOrder(order(u("فيفري"), 9, 9, 0, 0, 0));
    tables->setMonth(u("جانفي"));
    const QRPages pages = monthTable.QuickRep1->buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    const QRPage &page = pages.pages[0];

    const QRPrimitive *month = printed(page, monthTable.QRDBTextMonth, kTitleTop);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text, u("جانفي"));
    // The box adds the offsets 10 and 5 to the field's place in the band, and its width is 397.7 −
    // 374.7 = 23.
    EXPECT_EQ(month->box, QRectF(10 + 374.7, 5 + 13.8, 397.7 - 374.7, 6.0));
    EXPECT_EQ(month->font, (TQRFont{"Arial Narrow", 14, true, false, false, Qt::black}));
    EXPECT_EQ(month->alignment, taCenter);
    EXPECT_EQ(textOf(page, monthTable.QRDBTextYear, kTitleTop), "2024");
    // The column titles are numbered 1 to 15, while ColumnTitles is indexed from 0, hence c - 1.
    for (int c = 1; c <= 15; ++c) {
        const QRPrimitive *title = printed(page, monthTable.ColumnTitles[size_t(c - 1)], kTitleTop);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, ReportTexts::monthTableColumnTitle(c));
        EXPECT_EQ(title->font.Size, 12);
    }
    EXPECT_EQ(textOf(page, monthTable.ColumnTitles[0], kTitleTop), u("سبب التنقلات"));
    EXPECT_EQ(textOf(page, monthTable.ColumnTitles[14], kTitleTop), u("ملاحظات"));

    // Each row: the subject over both lines, the journey both ways, the counts as stored.
    const auto subject = textsOn(page, u("تفتيش الورشة"));
    ASSERT_EQ(subject.size(), 1u);
    // The subject stands 0.5 below its row's top and is 14.6 high, inside a row 15.3 high.
    EXPECT_EQ(subject[0]->box.top(), kFirstRowTop + 0.5);
    EXPECT_EQ(subject[0]->box.height(), 14.6);
    EXPECT_EQ(textsOn(page, "2.5").size(), 1u);
    EXPECT_EQ(textsOn(page, "3.5").size(), 1u);
    EXPECT_EQ(textsOn(page, "-").size(), 4u);
    EXPECT_EQ(textsOn(page, Regional::formatShortDate(QDate(2024, 1, 8))).size(), 2u); // each departure, short date
    // Nine is a value of the February order only, so no text reading "9" may appear.
    EXPECT_TRUE(textsOn(page, "9").empty());         // February stays out

    // The totals band follows the two rows: 35.4 + 2 × 15.3 = 66.0.
    const double totalsTop = kFirstRowTop + 2 * 15.3;
    EXPECT_EQ(textOf(page, monthTable.QRExpr2, totalsTop), "6");
    EXPECT_EQ(textOf(page, monthTable.QRExpr1, totalsTop), "3");
    EXPECT_EQ(textOf(page, monthTable.QRLabel30, totalsTop), ReportTexts::monthTableTotalCaption());
    // The sum stands 0.5 inside its column, which begins 81.2 from the left offset of 10.
    EXPECT_EQ(printed(page, monthTable.QRExpr2, totalsTop)->box.left(), 10 + 81.2 + 0.5);
}

TEST_F(LayoutTest, MonthTableOfAMonthWithoutOrdersHasOneEmptyRuledRow)
{
    // The only order is a March one, so January selects no orders at all.
    tables->addOrder(order(u("مارس"), 1, 1, 0, 0, 0));
    tables->setMonth(u("جانفي"));
    const QRPages pages = monthTable.QuickRep1->buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    const QRPage &page = pages.pages[0];
    // With no order there is no month value, so nothing is printed for the month, while the year
    // still shows.
    EXPECT_EQ(printed(page, monthTable.QRDBTextMonth, kTitleTop), nullptr);
    EXPECT_EQ(textOf(page, monthTable.QRDBTextYear, kTitleTop), "2024");
    // Header rules 14, the row's 16 verticals and 3 horizontals, the totals' 11.
    EXPECT_EQ(count(page, QRPrimitive::Line), 14 + 16 + 3 + 11);
    // The one empty row still takes a full row height, so the totals start at 35.4 + 15.3 = 50.7.
    const double totalsTop = kFirstRowTop + 15.3;
    EXPECT_EQ(textOf(page, monthTable.QRExpr2, totalsTop), "0");
    EXPECT_EQ(textOf(page, monthTable.QRExpr1, totalsTop), "0");
}

TEST_F(LayoutTest, ManyOrdersBreakPagesAndTheTotalsFollowTheLastRow)
{
    // Forty January orders of 1 and 0.5 each, so the totals must come to 40 and 20.
    for (int i = 1; i <= 40; ++i) {
        SampleOrder o = order(u("جانفي"), 1, 0.5, 0, 0, 0);
        o.subject = QStringLiteral("order %1").arg(i);
        tables->addOrder(o);
    }
    tables->setMonth(u("جانفي"));
    const QRPages pages = monthTable.QuickRep1->buildPages();
    // 287 mm a page: the title and 16 rows, then 18 rows, then 6 rows and the totals.
    ASSERT_EQ(pages.pages.size(), 3u);
    // The column titles belong to the title band, which prints on the first page only.
    const QString firstTitle = ReportTexts::monthTableColumnTitle(1);
    EXPECT_EQ(textsOn(pages.pages[0], firstTitle).size(), 1u);
    EXPECT_TRUE(textsOn(pages.pages[1], firstTitle).empty());
    EXPECT_TRUE(textsOn(pages.pages[2], firstTitle).empty());
    EXPECT_EQ(textsOn(pages.pages[0], "order 16").size(), 1u);
    const auto order17 = textsOn(pages.pages[1], "order 17");
    ASSERT_EQ(order17.size(), 1u);
    // Order 17 opens the second page, 0.5 below its top margin of 5.
    EXPECT_DOUBLE_EQ(order17[0]->box.top(), 5 + 0.5); // at the top margin
    const auto last = textsOn(pages.pages[2], "order 40");
    ASSERT_EQ(last.size(), 1u);
    // The last subject's top minus its 0.5 inset gives its row's top, and one row height below
    // that is the totals band.
    const double totalsTop = last[0]->box.top() - 0.5 + 15.3;
    EXPECT_EQ(textOf(pages.pages[2], monthTable.QRExpr2, totalsTop), "40");
    EXPECT_EQ(textOf(pages.pages[2], monthTable.QRExpr1, totalsTop), "20");
    EXPECT_EQ(pages, monthTable.QuickRep1->buildPages()); // a second build starts from 0 again
}

} // namespace
