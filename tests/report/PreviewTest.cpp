// The preview window: waits until closed, pages, zooms, prints by building again,
// saves and loads; driven through its keys.
#include "report/QRBands.h"
#include "report/QRError.h"
#include "report/QRItems.h"
#include "report/QROutput.h"
#include "report/QRPreview.h"
#include "report/QRPreviewWatch.h"
#include "tests/report/MemoryDataSet.h"
#include "tests/support/PageQueries.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QToolBar>
#include <QAction>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TQRStandardPreview *openPreview()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TQRStandardPreview *>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// The paper of a PDF's first page, as Qt's writer puts it.
QString mediaBoxOf(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("/MediaBox [");
    return at < 0 ? QString() : QString::fromLatin1(bytes.mid(at + 11, bytes.indexOf(']', at) - at - 11));
}

class PreviewTest : public ::testing::Test
{
protected:
    PreviewTest()
    {
        report.Page.PaperSize = A3;
        report.Page.Orientation = poLandscape;
        auto *band = new TQRSubDetail(&report);
        band->Height = 100; // two rows a page
        band->DataSet = &data;
        auto *text = new TQRDBText(band);
        text->DataSet = &data;
        text->DataField = QStringLiteral("name");
        for (int i = 1; i <= 5; ++i)
            data.rows.push_back({{"name", QStringLiteral("row %1").arg(i)}});
    }
    MemoryDataSet data{QStringLiteral("Rows")};
    TQuickRep report;
};

TEST_F(PreviewTest, PreviewWaitsForTheWindowThatPagesPrintsAndSaves)
{
    QTemporaryDir dir;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        TQRStandardPreview *w = openPreview();
        ASSERT_NE(w, nullptr);
        auto closeAtEnd = qScopeGuard([w] { w->close(); });
        EXPECT_EQ(w->windowTitle(), "Print Preview");
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(w->isModal());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));

        ASSERT_EQ(w->pageCount(), 3);
        QTest::keyClick(w, Qt::Key_PageDown);
        QTest::keyClick(w, Qt::Key_PageDown);
        QTest::keyClick(w, Qt::Key_PageDown);
        EXPECT_EQ(w->currentPage(), 2);
        QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(w->currentPage(), 0);
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_PageUp);
        EXPECT_EQ(w->currentPage(), 1);

        const double fit = w->pixelsPerMm();
        w->action("zoom100")->trigger();
        EXPECT_NEAR(w->pixelsPerMm(), w->logicalDpiX() / 25.4, 1e-9);
        w->action("zoomToWidth")->trigger();
        const QScrollArea *area = w->findChild<QScrollArea *>();
        const int room = area->viewport()->width();
        EXPECT_LE(w->pixelsPerMm() * 420, room);      // the sheet's width fills the view
        EXPECT_GT(w->pixelsPerMm() * 420, room - 40); // but for a border and a scroll bar
        w->action("zoomToFit")->trigger();
        EXPECT_DOUBLE_EQ(w->pixelsPerMm(), fit);

        // The data changes while the window is open: the screen keeps its pages,
        // printing builds them anew.
        data.rows.push_back({{"name", QStringLiteral("row 6")}});
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("print.pdf"));
        // A paper the printer is set to is honoured: the A3 pages fit an A4 portrait sheet.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        w->printTo(printer);
        EXPECT_GT(QFileInfo(dir.filePath("print.pdf")).size(), 1000);
        EXPECT_FALSE(printedAnywhere(w->pages(), "row 6"));
        EXPECT_EQ(mediaBoxOf(dir.filePath("print.pdf")), "0 0 595.000000 842.000000");

        const QRPages shown = w->pages();
        w->saveTo(dir.filePath("saved.kvr"));
        w->loadFrom(dir.filePath("saved.kvr"));
        EXPECT_EQ(w->pages(), shown);
        EXPECT_EQ(w->currentPage(), 0);
        checked = true;
        QTest::keyClick(w, Qt::Key_Escape);
        closeAtEnd.dismiss();
    });
    report.Preview();
    EXPECT_TRUE(checked);
    EXPECT_EQ(openPreview(), nullptr);
}

TEST_F(PreviewTest, ALoadedReportPrintsWhatItShows)
{
    QTemporaryDir dir;
    TQRStandardPreview first(&report, report.buildPages());
    first.saveTo(dir.filePath("r.kvr"));
    TQRStandardPreview w(&report, report.buildPages());
    data.rows.clear();
    w.loadFrom(dir.filePath("r.kvr"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("p.pdf"));
    printer.setPageLayout(QROutput::pageLayout(w.pages())); // as the window's own printer starts
    w.printTo(printer); // would build one empty page from the report now
    EXPECT_TRUE(printedAnywhere(w.pages(), "row 5"));
    EXPECT_EQ(mediaBoxOf(dir.filePath("p.pdf")), "0 0 1191.000000 842.000000");
}

TEST_F(PreviewTest, ARefusedFileLeavesTheWindowAsItWas)
{
    QTemporaryDir dir;
    TQRStandardPreview w(&report, report.buildPages());
    w.saveTo(dir.filePath("r.kvr"));
    QFile file(dir.filePath("r.kvr"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 0x20);
    file.seek(0);
    file.write(bytes);
    file.close();
    w.showPage(1);
    const QRPages shown = w.pages();
    EXPECT_THROW(w.loadFrom(dir.filePath("r.kvr")), EQRError);
    EXPECT_EQ(w.pages(), shown);
    EXPECT_EQ(w.currentPage(), 1);
}

// Restored from maximized, the window is one to work in: most of the screen, its commands
// all on the tool bar when the screen is wide enough for them, the page no thumbnail.
TEST_F(PreviewTest, RestoredTheWindowIsUsable)
{
    TQRStandardPreview w(&report, report.buildPages());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_FALSE(w.windowState() & Qt::WindowMaximized);
    const QRect area = w.screen()->availableGeometry();
    EXPECT_GE(w.width(), area.width() * 4 / 5);
    EXPECT_GE(w.height(), area.height() * 4 / 5);
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    const QToolBar *bar = w.findChild<QToolBar *>();
    ASSERT_NE(bar, nullptr);
    if (bar->sizeHint().width() <= area.width()) {
        for (QAction *command : bar->actions()) {
            if (!command->isSeparator()) {
                EXPECT_TRUE(bar->widgetForAction(command)->isVisible()) << command->objectName().toStdString();
            }
        }
    }
    // The whole A3 sheet at least half the window's height.
    EXPECT_GE(w.pixelsPerMm() * 297, w.height() / 2.0);
}

// The file dialog's answer without a suffix is saved as a report file, which the open
// dialog's filter shows; a suffix typed is kept.
TEST_F(PreviewTest, SavingAddsTheReportSuffixWhenNoneIsTyped)
{
    QTemporaryDir dir;
    TQRStandardPreview w(&report, report.buildPages());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const auto &[typed, saved] : {std::pair{"statement", "statement.kvr"}, {"month.kvr", "month.kvr"},
                                       {"copy.old", "copy.old"}}) {
        bool answered = false;
        QTimer::singleShot(0, [&, name = QString::fromLatin1(typed)] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(dir.filePath(name));
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
            answered = true;
        });
        w.action("save")->trigger();
        EXPECT_TRUE(answered);
        EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromLatin1(saved))).isFile()) << saved;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("statement")));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.kvr")}, QDir::Files).size(), 2);
}


// A caller that waits in its own way gets the window at once, shown as Preview shows it.
TEST_F(PreviewTest, ShowPreviewReturnsTheShownWindowAtOnce)
{
    const std::unique_ptr<TQRStandardPreview> w = report.ShowPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->pageCount(), 3);
    EXPECT_EQ(openPreview(), w.get());
}

// What the caller sets in BeforePrint follows the data of each build: the preview's and a
// later print's, whose job carries the title set then.
TEST_F(PreviewTest, BeforePrintRunsBeforeEveryBuild)
{
    QTemporaryDir dir;
    int builds = 0;
    report.BeforePrint = [&](TQuickRep *sender) {
        ++builds;
        sender->JobTitle = QStringLiteral("%1 rows").arg(data.rows.size());
    };
    TQRStandardPreview w(&report, report.buildPages());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(w.jobTitle(), "5 rows");
    data.rows.push_back({{"name", QStringLiteral("row 6")}});
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    w.printTo(printer);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(printer.docName(), "6 rows");
}


// Each window is seen once, after its first paint, from the loop its preview waits in.
TEST_F(PreviewTest, TheWatchSeesEachWindowOnceFromTheWaitingLoop)
{
    std::vector<int> pageCounts;
    QRPreviewWatch watch([&](TQRStandardPreview *w) {
        pageCounts.push_back(w->pageCount());
        w->repaint(); // painted again: not seen again
        QTimer::singleShot(20, w, &QWidget::close);
    });
    report.Preview();
    data.rows.pop_back();
    report.Preview();
    EXPECT_EQ(pageCounts, (std::vector<int>{3, 2}));
}

} // namespace
