// The painter on a picture: where the ink falls for alignment and wrapping in a box,
// and the outputs to PNG and PDF files.
#include "report/QRError.h"
#include "report/QROutput.h"
#include "report/QRPage.h"
#include "report/QRPainter.h"
#include "report/QRTextFit.h"
#include "tests/support/InkQueries.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Checks where QRPainter puts ink and how QROutput writes files. Each text primitive is rendered
// at kPixelsPerMm through inkOf, and the tests compare its inked bounds, in millimetres, with the
// primitive's box. This covers alignment in both directions, dropping lines that do not fit, and
// QRFittedText's sequence of narrowing, then a smaller size, then an ellipsis. Other tests check
// the Arabic fallback font, PNG and PDF output with a bad path, and printing only the page range a
// printer asks for.
constexpr double kPixelsPerMm = 8;

// Every primitive here is Arial 12 point bold in black, which naturalWidth must match.
QRPrimitive text(const QString &s, QRectF box, TAlignment alignment, bool rtl)
{
    QRPrimitive p;
    p.kind = QRPrimitive::Text;
    p.text = s;
    p.box = box;
    p.font = {QStringLiteral("Arial"), 12, true, false, false, Qt::black};
    p.alignment = alignment;
    p.rightToLeft = rtl;
    return p;
}

QRectF ink(const QRPrimitive &p)
{
    return inkOf(p, kPixelsPerMm);
}

TEST(Painter, RightToLeftTextKeepsToTheEdgeItIsSetAgainst)
{
    // The program runs right to left: a painter on a printer or picture starts in that direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores the default direction even when an expectation fails, so later tests are not
    // affected.
    auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const QString arabic = QString::fromUtf8("الباب :");
    const QRectF box(10, 5, 100, 8);
    const QRectF right = ink(text(arabic, box, taRightJustify, true));
    // The box spans 10 to 110 mm, so right-justified text must start past 80 and stay within 0.2
    // mm of the right edge.
    EXPECT_GT(right.left(), 80);
    EXPECT_LE(right.right(), 110.2);
    const QRectF left = ink(text(arabic, box, taLeftJustify, true));
    EXPECT_GE(left.left(), 9.8);
    EXPECT_LT(left.right(), 40);
    const QRectF centre = ink(text(QStringLiteral("12,345.50"), box, taCenter, false));
    EXPECT_NEAR(centre.center().x(), box.center().x(), 1.0);
}

TEST(Painter, LinesThatDoNotFitTheBoxAreNotPrinted)
{
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const QRectF oneLine = ink(text(words, QRectF(10, 5, 30, 6), taLeftJustify, false));
    // A 6 mm box holds one line, so no ink may reach below 11.5 mm.
    EXPECT_LT(oneLine.bottom(), 5 + 6 + 0.5);
    const QRectF threeLines = ink(text(words, QRectF(10, 5, 30, 16), taLeftJustify, false));
    // A 16 mm box leaves room for the wrapped lines to reach past 15 mm.
    EXPECT_GT(threeLines.bottom(), 5 + 10);
    EXPECT_LT(threeLines.right(), 40.5); // wrapped inside the box
}

TEST(Painter, ATextALittleTooLongStaysWholeOnItsLine)
{
    const QString line = QStringLiteral("Total : ") + QString(40, u'.');
    const QRectF natural = ink(text(line, QRectF(10, 5, 100, 6), taLeftJustify, false));
    // A box 90% of the natural width should make the text narrower, not wrap it.
    const QRectF condensed = ink(text(line, QRectF(10, 5, natural.width() * 0.9, 6), taLeftJustify, false));
    EXPECT_LT(condensed.bottom(), 5 + 6 + 0.5);                   // no second line
    EXPECT_NEAR(condensed.width(), natural.width() * 0.9, 0.5);   // the whole line, narrowed
}

// The width of `s` on one line in the primitives' font, in millimetres.
double naturalWidth(const QString &s)
{
    QFont font(QStringLiteral("Arial"));
    // 12 pt is 12 × 25.4 / 72 ≈ 4.233 mm, set as 423 pixels so that dividing by 100 turns the
    // measure into millimetres at one-hundredth precision.
    font.setPixelSize(qRound(12 * 25.4 / 72 * 100));
    font.setBold(true);
    return QFontMetricsF(font).horizontalAdvance(s) / 100;
}

TEST(Painter, ATextTooLongIsNarrowedThenSetSmallerThenEndsInAnEllipsis)
{
    const QString words = QString::fromUtf8("المديرية الولائية للأشغال العمومية والتجهيز والري لولاية الجزائر");
    const double natural = naturalWidth(words);
    const struct
    {
        double share; // of the text's width that the box gives
        bool narrowed;
        bool smaller;
        bool elided;
    } cases[] = {
        {1.2, false, false, false},
        {0.9, true, false, false},
        {0.5, true, true, false},
        {0.1, true, true, true},
    };
    // At 1.2 times its width the text fits. At 0.9 it is only narrowed. At 0.5 it is also set
    // smaller. At 0.1 it is ellipsized as well, while the condensing and the size stay within
    // their floors.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        const QRPrimitive p = text(words, QRectF(10, 5, natural * c.share, 5.3), taRightJustify, true);
        const QRFittedText fitted(p);
        EXPECT_EQ(fitted.condense() < 1, c.narrowed);
        EXPECT_GE(fitted.condense(), QRTextFit::kMostCondensed);
        EXPECT_EQ(fitted.pointSize() < 12, c.smaller);
        EXPECT_GE(fitted.pointSize(), QRTextFit::kSmallestSize);
        EXPECT_EQ(fitted.elided(), c.elided);
        const QString printed = fitted.lines().join(QString());
        if (c.elided) {
            ASSERT_TRUE(printed.endsWith(QRTextFit::kEllipsis));
            // chopped(1) drops the ellipsis character, and what remains must be a prefix of the
            // original words.
            EXPECT_TRUE(words.startsWith(printed.chopped(1))) << printed.toStdString();
        } else {
            EXPECT_EQ(printed, words);
        }
        // Whatever fitting was chosen, the ink must stay within 0.2 mm of the box on every side.
        const QRectF inked = ink(p);
        EXPECT_GE(inked.top(), p.box.top() - 0.2);
        EXPECT_LE(inked.bottom(), p.box.bottom() + 0.2);
        EXPECT_GE(inked.left(), p.box.left() - 0.2);
        EXPECT_LE(inked.right(), p.box.right() + 0.2);
    }
}

TEST(Painter, ArabicInTheReportsFamiliesIsSetInDejaVuSans)
{
    for (const char *family : {"Arial", "Arial Narrow"}) {
        // Laying out the text shows which font the Arabic glyphs actually fall back to for each
        // family.
        QTextLayout layout(QString::fromUtf8("الأغواط"), QFont(QString::fromLatin1(family)));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const auto runs = layout.lineAt(0).glyphRuns();
        ASSERT_FALSE(runs.isEmpty());
        for (const QGlyphRun &run : runs)
            EXPECT_EQ(run.rawFont().familyName().toStdString(), "DejaVu Sans") << family;
    }
}

TEST(Output, PngAndPdfFilesAndAClearErrorOnABadPath)
{
    QRPages pages;
    pages.pages.push_back(QRPage{{text(QStringLiteral("page one"), QRectF(10, 10, 50, 6), taLeftJustify, false)}});
    pages.pages.push_back(QRPage{});
    QTemporaryDir dir;
    // The pages keep their default paper; at 100 dpi, 420 × 297 mm is 1653.5 × 1169.3 pixels,
    // which rounds to the size checked below.
    const QStringList pngs = QROutput::renderPagesToPng(dir.path(), pages, QStringLiteral("r"), 100);
    ASSERT_EQ(pngs.size(), 2);
    EXPECT_EQ(QImage(pngs[0]).size(), QSize(1654, 1169)); // A3 landscape at 100 dpi
    QROutput::printToPdf(dir.filePath("r.pdf"), pages);
    QFile pdf(dir.filePath("r.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    try {
        // A folder that does not exist must produce EQRError naming the path, not a silent empty
        // file.
        QROutput::printToPdf(QStringLiteral("/nonexistent/folder/r.pdf"), pages);
        FAIL();
    } catch (const EQRError &e) {
        EXPECT_TRUE(e.Message().contains("/nonexistent/folder/r.pdf"));
    }
}

TEST(Output, PrintingKeepsToThePagesChosenInTheDialog)
{
    QRPages pages;
    for (int i = 1; i <= 3; ++i)
        pages.pages.push_back(QRPage{{text(QStringLiteral("page %1").arg(i), QRectF(10, 10, 50, 6), taLeftJustify, false)}});
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("range.pdf"));
    // Pages 2 to 3 of the three are asked for, so the PDF must hold two.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    QROutput::print(printer, pages);
    QFile pdf(dir.filePath("range.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Each page object is counted by "/Type /Page" followed by a newline, a carriage return or
    // '>', which leaves out the "/Type /Pages" tree node.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>"), 2);
}

} // namespace
