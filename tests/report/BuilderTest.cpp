// Building pages: band order, page breaking, print-if-empty and the sums per build.
#include "report/QRBands.h"
#include "report/QRItems.h"
#include "report/QRPage.h"
#include "tests/report/MemoryDataSet.h"
#include "tests/support/PageQueries.h"

#include <gtest/gtest.h>

namespace {

// A small list: a title with a column title, one row per record, a totals band.
class BuilderTest : public ::testing::Test
{
protected:
    // A3 landscape with 5 mm margins leaves 287 mm of usable height. The title is 30 mm, each row
    // 15 mm and the summary 9 mm.
    BuilderTest()
    {
        report.Page.PaperSize = A3;
        report.Page.Orientation = poLandscape;
        report.Page.TopMargin = report.Page.BottomMargin = 5;
        title = new TQRBand(&report, rbTitle);
        title->Height = 30;
        auto *heading = new TQRLabel(title);
        heading->Caption = QStringLiteral("Heading");
        detail = new TQRSubDetail(&report);
        detail->Height = 15;
        detail->DataSet = &data;
        detail->Master = &report;
        auto *name = new TQRDBText(detail);
        name->DataSet = &data;
        name->DataField = QStringLiteral("Name");
        name->SetBounds(10, 1, 50, 5);
        summary = new TQRBand(&report, rbSummary);
        summary->Height = 9;
        total = new TQRExpr(summary);
        total->SetExpression(QStringLiteral("FormatNumeric('##,###,##0', SUM(ROWS.count))"));
        // The sum is tied to the detail band, so it grows once per printed row.
        total->Master = detail;
    }
    void addRows(int n)
    {
        for (int i = 1; i <= n; ++i)
            data.rows.push_back({{"name", QStringLiteral("row %1").arg(i)}, {"count", 1.5}});
    }

    // en_US is pinned for each test's lifetime, so the totals' number format does not depend on
    // the machine.
    Regional::Scoped pin{QLocale(QStringLiteral("en_US"))};
    MemoryDataSet data{QStringLiteral("Rows")};
    TQuickRep report;
    TQRBand *title = nullptr;
    TQRSubDetail *detail = nullptr;
    TQRBand *summary = nullptr;
    TQRExpr *total = nullptr;
};

// (287 - 30) / 15 fits 17 rows on the first page and 287 / 15 fits 19 on each later page, leaving
// rows 37 to 40 and the summary for page three.
TEST_F(BuilderTest, ManyRowsBreakPagesWithTitleOnTheFirstOnly)
{
    addRows(40);
    const QRPages pages = report.buildPages();
    // 287 mm between the margins: 30 of title and 17 rows, then 19 rows a page.
    ASSERT_EQ(pages.pages.size(), 3u);
    EXPECT_EQ(textsOn(pages.pages[0], "Heading").size(), 1u);
    EXPECT_TRUE(textsOn(pages.pages[1], "Heading").empty());
    EXPECT_EQ(textsOn(pages.pages[0], "row 17").size(), 1u);
    const auto row18 = textsOn(pages.pages[1], "row 18");
    ASSERT_EQ(row18.size(), 1u);
    // 5 is the top margin and 1 is the text's offset inside its band.
    EXPECT_DOUBLE_EQ(row18[0]->box.top(), 5 + 1); // at the top margin
    const auto last = textsOn(pages.pages[2], "row 40");
    const auto sum = textsOn(pages.pages[2], "60");
    ASSERT_EQ(last.size(), 1u);
    ASSERT_EQ(sum.size(), 1u);
    // The last row's band starts 1 mm above its text; adding the 15 mm of the row gives the
    // summary's top, where the sum sits at offset 0.
    EXPECT_DOUBLE_EQ(sum[0]->box.top(), last[0]->box.top() - 1 + 15); // right after the last row
}

TEST_F(BuilderTest, TotalsMoveToANewPageWhenTheyDoNotFit)
{
    // The second page holds 19 * 15 = 285 mm, which leaves 2 mm; the 9 mm summary does not fit
    // there, so it starts page three at the top margin.
    addRows(36); // 17 + 19 rows fill two pages exactly up to 2 mm from the bottom
    const QRPages pages = report.buildPages();
    ASSERT_EQ(pages.pages.size(), 3u);
    const auto sum = textsOn(pages.pages[2], "54");
    ASSERT_EQ(sum.size(), 1u);
    EXPECT_DOUBLE_EQ(sum[0]->box.top(), 5);
}

// With no rows, the detail band still prints once with its line, and the sum prints 0.
TEST_F(BuilderTest, EmptyViewPrintsOneEmptyRowAndZero)
{
    auto *rule = new TQRShape(detail);
    rule->Shape = qrsHorLine;
    const QRPages pages = report.buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    int lines = 0;
    for (const QRPrimitive &p : pages.pages[0].items)
        lines += p.kind == QRPrimitive::Line;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(textsOn(pages.pages[0], "0").size(), 1u);
    // Turning PrintIfEmpty off drops that empty row, and its line with it.
    detail->PrintIfEmpty = false;
    lines = 0;
    const QRPages again = report.buildPages();
    for (const QRPrimitive &p : again.pages[0].items)
        lines += p.kind == QRPrimitive::Line;
    EXPECT_EQ(lines, 0);
}

TEST_F(BuilderTest, EveryBuildStartsTheSumsAtZero)
{
    addRows(3);
    const QRPages first = report.buildPages();
    const QRPages second = report.buildPages();
    // 4.5 is formatted without decimals as 5. Two equal builds and two calls to firstCalls show
    // that each build rewinds the data and starts the sum at zero; a carried sum would print 9.
    EXPECT_EQ(textsOn(first.pages[0], "5").size(), 1u); // 4.5 rounds to 5
    EXPECT_EQ(first, second);
    EXPECT_EQ(data.firstCalls, 2);
}

// A 300 mm summary cannot fit in the 282 mm left by a 10 mm top margin, yet it still prints once
// on the single page. The two rows sum to 3.
TEST_F(BuilderTest, ABandTallerThanThePageStillPrintsOnAnEmptyPage)
{
    summary->Height = 300;
    report.Page.TopMargin = 10;
    title->Height = 0;
    detail->Height = 0;
    addRows(2);
    const QRPages pages = report.buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(textsOn(pages.pages[0], "3").size(), 1u);
}

TEST_F(BuilderTest, TextItemsCarryTheirLook)
{
    auto *label = new TQRLabel(summary);
    label->Caption = QStringLiteral("Total");
    label->SetBounds(100, 2, 40, 5);
    label->Font = {QStringLiteral("Arial Narrow"), 14, true, true, false, Qt::blue};
    label->Alignment = taRightJustify;
    label->BiDiMode = bdRightToLeft;
    label->Transparent = false;
    label->Color = QColor(200, 200, 200);
    const QRPage page = report.buildPages().pages[0];
    const auto texts = textsOn(page, "Total");
    ASSERT_EQ(texts.size(), 1u);
    const QRPrimitive &t = *texts[0];
    // 110 is the 10 mm left margin plus the item's left of 100. 52 is 5 of margin, 30 of title, 15
    // for the empty detail row that prints with no data, and the item's top of 2.
    EXPECT_EQ(t.box, QRectF(110, 5 + 30 + 15 + 2, 40, 5)); // left margin 10, after title and the empty row
    EXPECT_EQ(t.font.Name, "Arial Narrow");
    EXPECT_TRUE(t.font.Bold && t.font.Underline);
    EXPECT_EQ(t.font.Color, QColor(Qt::blue));
    EXPECT_EQ(t.alignment, taRightJustify);
    EXPECT_TRUE(t.rightToLeft);
    // The fill comes just before its text in the page's items, so the item one place before the
    // text is its background.
    const QRPrimitive &fill = *(texts[0] - 1); // the background goes under the text
    EXPECT_EQ(fill.kind, QRPrimitive::Rect);
    EXPECT_EQ(fill.box, t.box);
    EXPECT_TRUE(fill.brush.Filled && !fill.outlined);
    EXPECT_EQ(fill.brush.Color, QColor(200, 200, 200));
}

} // namespace
