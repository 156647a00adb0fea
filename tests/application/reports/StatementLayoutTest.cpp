// The expense statement built over real tables: items in place, sums, colours.
#include "report/QRFile.h"
#include "tests/application/reports/LayoutFixture.h"

#include <QFileInfo>

namespace {

// Every item of the statement is looked up with this band top.
constexpr double kTop = 10; // the summary band stands on the top margin: the sub-details are 0 high

TEST_F(LayoutTest, StatementItemsStandWhereTheLayoutPutsThem)
{
    // No order is added, so the items checked here are labels and header fields rather than sums.
    tables->setMonth(u("جانفي"));
    const QRPages pages = statement.QuickRep1->buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    // The sheet is 420 by 297, the A3 size in landscape.
    EXPECT_EQ(pages.paperSize, QSizeF(420, 297));
    const QRPage &page = pages.pages[0];

    const QRPrimitive *title = printed(page, statement.QRLabel1, kTop);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, u("الجمهورية الجزائرية الديمقراطية الشعبية"));
    // The left edge is the offset 10 plus 132.3, and the width is 196.1 − 132.3 = 63.8.
    EXPECT_EQ(title->box, QRectF(10 + 132.3, 10 + 5.3, 196.1 - 132.3, 5.3));
    EXPECT_EQ(title->font, (TQRFont{"Arial", 12, true, false, false, Qt::black}));
    EXPECT_EQ(title->alignment, taRightJustify);
    EXPECT_TRUE(title->rightToLeft);

    EXPECT_EQ(textOf(page, statement.QRLabel2, kTop), u("ولايــــــــــــــــة :"));
    EXPECT_EQ(textOf(page, statement.QRDBText8, kTop), u("الجزائر"));
    EXPECT_EQ(textOf(page, statement.QRDBText17, kTop), u("بن علي"));
    // Unlike the Arial title, this field is printed in the narrow face.
    EXPECT_EQ(printed(page, statement.QRDBText17, kTop)->font.Name, "Arial Narrow");
    EXPECT_EQ(textOf(page, statement.QRDBText7, kTop), "2024");
    EXPECT_EQ(printed(page, statement.QRDBText7, kTop)->alignment, taLeftJustify);

    const QRPrimitive *section = printed(page, statement.QRLabel19, kTop);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->font.Size, 14);
    // The section heading sits 17.5 in from the left offset of 10.
    EXPECT_EQ(section->box.left(), 10 + 17.5);
    const QRPrimitive *summary = printed(page, statement.QRLabel34, kTop);
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->font.Underline && summary->font.Bold);
    EXPECT_EQ(summary->alignment, taCenter);
    // QRLabel56 shows that not every heading is bold.
    EXPECT_FALSE(printed(page, statement.QRLabel56, kTop)->font.Bold);
    EXPECT_EQ(printed(page, statement.QRLabel33, kTop)->alignment, taLeftJustify);

    // The amount line: on the scroll-bar colour, 16 point, centred.
    const QRPrimitive *words = printed(page, statement.QRLabel62, kTop);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, "QRLabel62");
    EXPECT_EQ(words->font, (TQRFont{"Arial Narrow", 16, true, false, false, Qt::black}));
    EXPECT_EQ(words->box, QRectF(10 + 203.2, 10 + 141.8, 383.4 - 203.2, 6.6));
    // The background is expected as the primitive just before the label in page.items, so the two
    // must be emitted in that order.
    const QRPrimitive &fill = *(words - 1);
    EXPECT_EQ(fill.kind, QRPrimitive::Rect);
    EXPECT_TRUE(fill.brush.Filled);
    EXPECT_EQ(fill.brush.Color, QRColors::scrollBar());

    // The three frames.
    std::vector<QRectF> frames;
    // Only outlined rectangles count as frames, and they are compared in the order they were
    // printed.
    for (const QRPrimitive &p : page.items)
        if (p.kind == QRPrimitive::Rect && p.outlined)
            frames.push_back(p.box);
    ASSERT_EQ(frames.size(), 3u);
    // The first two frames are the two page halves, each running from 12.6 to 285.5 down; the
    // third lies inside the first.
    EXPECT_EQ(frames[0], QRectF(QPointF(12.6, 12.6), QPointF(208.8, 285.5)));
    EXPECT_EQ(frames[1], QRectF(QPointF(211.1, 12.6), QPointF(407.2, 285.5)));
    EXPECT_EQ(frames[2], QRectF(QPointF(15.3, 52.3), QPointF(206.1, 92.4)));
}

TEST_F(LayoutTest, StatementSumsTheMonthsOrdersInBothColumns)
{
    // The January amounts sum to 12000.125 + 345.375 = 12345.5, 900 and 1500. The February order
    // must add nothing to them.
    tables->addOrder(order(u("جانفي"), 2.5, 1, 12000.125, 900, 0));
    tables->addOrder(order(u("جانفي"), 1.25, 0.5, 345.375, 0, 1500));
    tables->addOrder(order(u("فيفري"), 100, 100, 99999, 99999, 99999)); // another month
    tables->setMonth(u("جانفي"));
    const QRPage page = statement.QuickRep1->buildPages().pages[0];
    EXPECT_EQ(textOf(page, statement.QRExpr1, kTop), "4"); // 3.75 meals
    EXPECT_EQ(textOf(page, statement.QRExpr2, kTop), "2"); // 1.5 nights
    // Each amount is printed twice, so the expressions are checked in pairs.
    for (const TQRExpr *e : {statement.QRExpr3, statement.QRExpr5})
        EXPECT_EQ(textOf(page, e, kTop), "12,345.50");
    for (const TQRExpr *e : {statement.QRExpr4, statement.QRExpr6})
        EXPECT_EQ(textOf(page, e, kTop), "900.00");
    for (const TQRExpr *e : {statement.QRExpr9, statement.QRExpr10})
        EXPECT_EQ(textOf(page, e, kTop), "1,500.00");
    // The grand total is 12345.50 + 900 + 1500 = 14745.50, printed in four places.
    for (const TQRExpr *e : {statement.QRExpr7, statement.QRExpr8, statement.QRExpr11, statement.QRExpr12})
        EXPECT_EQ(textOf(page, e, kTop), "14,745.50");
    EXPECT_EQ(textOf(page, statement.QRDBText3, kTop), u("جانفي")); // the view's last order

    // While algeria lives, numbers follow ar_DZ: a dot groups the thousands and a comma marks the
    // decimals, as the expectations show.
    Regional::Scoped algeria{QLocale(QStringLiteral("ar_DZ"))};
    const QRPage local = statement.QuickRep1->buildPages().pages[0];
    EXPECT_EQ(textOf(local, statement.QRExpr3, kTop), "12.345,50");
    EXPECT_EQ(textOf(local, statement.QRExpr11, kTop), "14.745,50");
}

TEST_F(LayoutTest, OnlyTheWorkersRateGroupColumnIsBlack)
{
    tables->addOrder(order(u("جانفي"), 1, 1, 100, 200, 300));
    tables->setMonth(u("جانفي"));
    // For each group, every amount is first made white and then only that group's amounts black.
    // Each printed amount is then checked against the group's column, which is 34.2 wide from
    // visibleLeft.
    for (int group : {1, 2}) {
        for (TQRExpr *e : amountExpressions(statement))
            e->Font.Color = Qt::white;
        for (TQRExpr *e : rateGroupExpressions(statement, group))
            e->Font.Color = Qt::black;
        const QRPage page = statement.QuickRep1->buildPages().pages[0];
        // Group 1's column starts at 247.1 and group 2's at 213.2.
        const double visibleLeft = group == 1 ? 10 + 237.1 : 10 + 203.2;
        int black = 0;
        for (const TQRExpr *e : amountExpressions(statement)) {
            const QRPrimitive *p = printed(page, e, kTop);
            ASSERT_NE(p, nullptr);
            // The 1e-9 tolerance lets a left edge computed in floating point count as lying on
            // visibleLeft.
            const bool inColumn = p->box.left() >= visibleLeft - 1e-9 && p->box.right() <= visibleLeft + 34.2;
            EXPECT_EQ(p->font.Color, inColumn ? QColor(Qt::black) : QColor(Qt::white)) << e->objectName().toStdString();
            black += p->font.Color == Qt::black;
        }
        // Exactly five amounts fall in each group's column.
        EXPECT_EQ(black, 5);
        EXPECT_EQ(printed(page, statement.QRExpr1, kTop)->font.Color, QColor(Qt::black));
    }
}

TEST_F(LayoutTest, AMonthWithoutOrdersPrintsZerosAndNoMonth)
{
    tables->addOrder(order(u("مارس"), 3, 3, 3, 3, 3));
    tables->setMonth(u("جانفي"));
    // The caption is set by hand, so the label must print it unchanged even though the month has
    // no orders.
    statement.QRLabel62->Caption = u(" دينار جزائري ");
    const QRPages pages = statement.QuickRep1->buildPages();
    ASSERT_EQ(pages.pages.size(), 1u);
    const QRPage &page = pages.pages[0];
    EXPECT_EQ(textOf(page, statement.QRExpr1, kTop), "0");
    EXPECT_EQ(textOf(page, statement.QRExpr2, kTop), "0");
    for (const TQRExpr *e : amountExpressions(statement))
        EXPECT_EQ(textOf(page, e, kTop), "0.00");
    EXPECT_EQ(printed(page, statement.QRDBText3, kTop), nullptr); // the month field prints nothing
    EXPECT_EQ(textOf(page, statement.QRLabel62, kTop), u(" دينار جزائري "));
    // Only the first 11 characters of the caption are compared.
    EXPECT_EQ(textOf(page, statement.QRLabel55, kTop).left(11), u("بحوالة رقم "));
}

TEST_F(LayoutTest, APreviewThenAPrintShowTheSameSumsAndSavedPagesLoadBack)
{
    tables->addOrder(order(u("جانفي"), 2, 1, 1000.5, 2000.25, 300));
    tables->setMonth(u("جانفي"));
    // The two builds stand for a preview and a print; equal results show that nothing carries over
    // from one build to the next.
    const QRPages preview = statement.QuickRep1->buildPages();
    const QRPages print = statement.QuickRep1->buildPages();
    EXPECT_EQ(preview, print);
    // 1000.5 + 2000.25 + 300 = 3300.75.
    EXPECT_EQ(textOf(print.pages[0], statement.QRExpr7, kTop), "3,300.75");
    // Pages saved to bytes and read back must compare equal to the ones built.
    EXPECT_EQ(QRFile::fromBytes(QRFile::toBytes(preview)), preview);
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    statement.QuickRep1->printToPdf(pdf);
    // The size check only shows that a file with real content was written.
    EXPECT_GT(QFileInfo(pdf).size(), 10000);
}

} // namespace
