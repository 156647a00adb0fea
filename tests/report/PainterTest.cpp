// The painter on a picture: where the ink falls for alignment and wrapping in a box,
// and the outputs to PNG and PDF files.
#include "report/QRError.h"
#include "report/QROutput.h"
#include "report/QRPage.h"
#include "report/QRPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kPixelsPerMm = 8;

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

// The bounds of the dark pixels, in millimetres.
QRectF ink(const QRPrimitive &p)
{
    QImage image(int(120 * kPixelsPerMm), int(40 * kPixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QRPainter::paintPage(painter, QRPage{{p}}, kPixelsPerMm);
    }
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return {bounds.x() / kPixelsPerMm, bounds.y() / kPixelsPerMm, bounds.width() / kPixelsPerMm,
            bounds.height() / kPixelsPerMm};
}

TEST(Painter, RightToLeftTextKeepsToTheEdgeItIsSetAgainst)
{
    // The program runs right to left: a painter on a printer or picture starts in that direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const QString arabic = QString::fromUtf8("الباب :");
    const QRectF box(10, 5, 100, 8);
    const QRectF right = ink(text(arabic, box, taRightJustify, true));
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
    EXPECT_LT(oneLine.bottom(), 5 + 6 + 0.5);
    const QRectF threeLines = ink(text(words, QRectF(10, 5, 30, 16), taLeftJustify, false));
    EXPECT_GT(threeLines.bottom(), 5 + 10);
    EXPECT_LT(threeLines.right(), 40.5); // wrapped inside the box
}

TEST(Painter, ATextALittleTooLongStaysWholeOnItsLine)
{
    const QString line = QStringLiteral("Total : ") + QString(40, u'.');
    const QRectF natural = ink(text(line, QRectF(10, 5, 100, 6), taLeftJustify, false));
    const QRectF condensed = ink(text(line, QRectF(10, 5, natural.width() * 0.9, 6), taLeftJustify, false));
    EXPECT_LT(condensed.bottom(), 5 + 6 + 0.5);                   // no second line
    EXPECT_NEAR(condensed.width(), natural.width() * 0.9, 0.5);   // the whole line, narrowed
}

TEST(Output, PngAndPdfFilesAndAClearErrorOnABadPath)
{
    QRPages pages;
    pages.pages.push_back(QRPage{{text(QStringLiteral("page one"), QRectF(10, 10, 50, 6), taLeftJustify, false)}});
    pages.pages.push_back(QRPage{});
    QTemporaryDir dir;
    const QStringList pngs = QROutput::renderPagesToPng(dir.path(), pages, QStringLiteral("r"), 100);
    ASSERT_EQ(pngs.size(), 2);
    EXPECT_EQ(QImage(pngs[0]).size(), QSize(1654, 1169)); // A3 landscape at 100 dpi
    QROutput::printToPdf(dir.filePath("r.pdf"), pages);
    QFile pdf(dir.filePath("r.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    try {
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
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    QROutput::print(printer, pages);
    QFile pdf(dir.filePath("range.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>"), 2);
}

} // namespace
