// Printing from the preview window through a real CUPS queue (cups-pdf, A4 by default):
// the dialogs show the report's paper, a paper chosen there is honoured, jobs carry
// their title, a job that does not reach the queue is reported, printing to a file
// says where it went.
#include "tests/report/CupsQueue.h"
#include "report/QRBands.h"
#include "report/QRItems.h"
#include "report/QRError.h"
#include "report/QRPreview.h"
#include "report/QRSpooler.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

CupsQueue *queue = nullptr;

// Answers the next modal dialog from inside its own event loop.
void answer(std::function<void(QDialog *)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

QString paperIn(QDialog *dialog)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    return combo ? combo->currentText() : QStringLiteral("(no paper shown)");
}

bool landscapeIn(QDialog *dialog)
{
    auto *button = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"));
    return button && button->isChecked();
}

// Opens the print dialog's page settings, runs `act` in them, and prints.
void printWithSettings(std::function<void(QDialog *)> act)
{
    answer([act = std::move(act)](QDialog *print) mutable {
        answer([act = std::move(act)](QDialog *settings) {
            act(settings);
            settings->accept();
        });
        print->findChild<QPushButton *>(QStringLiteral("properties"))->click();
        print->accept();
    });
}

class PrintQueueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        queue = new CupsQueue;
        startError = queue->start();
    }
    static void TearDownTestSuite()
    {
        queue->stop();
        delete queue;
        queue = nullptr;
    }

    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
            GTEST_SKIP() << "cups is not installed (scripts/install-deps.sh installs it)";
        // CI runs as root, where the scheduler must work; elsewhere it may be refused.
        if (!startError.isEmpty() && ::geteuid() != 0)
            GTEST_SKIP() << "the test's own print scheduler cannot be set up as this user: " << startError.toStdString();
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        ASSERT_TRUE(queue->addQueue());
        jobsBefore = queue->jobs().size();
        report.Page.PaperSize = A3;
        report.Page.Orientation = poLandscape;
        report.setObjectName(QStringLiteral("QuickRep1"));
        auto *band = new TQRSubDetail(&report);
        band->Height = 20;
        auto *label = new TQRLabel(band);
        label->Caption = QStringLiteral("page");
        window = std::make_unique<TQRStandardPreview>(&report, report.buildPages());
        window->show();
    }

    // The error box the window shows for the next print; empty when none.
    QString printAndReadTheErrorBox(std::function<void(QDialog *)> beforePrinting = {})
    {
        QString error;
        answer([&, beforePrinting](QDialog *print) {
            if (beforePrinting)
                beforePrinting(print);
            answer([&](QDialog *box) {
                error = static_cast<QMessageBox *>(box)->text();
                box->reject();
            });
            print->accept();
        });
        window->action(QStringLiteral("print"))->trigger();
        return error;
    }

    static inline QString startError;
    size_t jobsBefore = 0;
    TQuickRep report;
    std::unique_ptr<TQRStandardPreview> window;
};

TEST_F(PrintQueueTest, TheDialogsShowTheReportsPaperAndTheJobReachesTheQueueTitled)
{
    answer([](QDialog *setup) {
        EXPECT_EQ(paperIn(setup), "A3");
        EXPECT_TRUE(landscapeIn(setup));
        setup->accept();
    });
    window->action(QStringLiteral("printerSetup"))->trigger();

    report.JobTitle = QString::fromUtf8("بن علي محمد - جانفي");
    printWithSettings([](QDialog *settings) {
        EXPECT_EQ(paperIn(settings), "A3");
        EXPECT_TRUE(landscapeIn(settings));
    });
    window->action(QStringLiteral("print"))->trigger();
    const auto jobs = queue->jobs();
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    EXPECT_EQ(jobs.back().title, report.JobTitle);
    EXPECT_EQ(pdfPageSize(jobs.back().document), "1191 x 842 pts (A3)");

    // Printed without opening the page settings: the report's paper, titled by its name.
    report.JobTitle.clear();
    answer([](QDialog *print) { print->accept(); });
    window->action(QStringLiteral("print"))->trigger();
    ASSERT_EQ(queue->jobs().size(), jobsBefore + 2);
    EXPECT_EQ(queue->jobs().back().title, "QuickRep1");
    EXPECT_EQ(pdfPageSize(queue->jobs().back().document), "1191 x 842 pts (A3)");
}

TEST_F(PrintQueueTest, APaperAndOrientationChosenInTheDialogsAreHonoured)
{
    printWithSettings([](QDialog *settings) {
        auto *combo = settings->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("A4")));
        settings->findChild<QRadioButton *>(QStringLiteral("portrait"))->click();
    });
    window->action(QStringLiteral("print"))->trigger();
    ASSERT_EQ(queue->jobs().size(), jobsBefore + 1);
    EXPECT_EQ(pdfPageSize(queue->jobs().back().document), "595 x 842 pts (A4)");

    // The choice stays for the next print and shows in the printer set-up.
    answer([](QDialog *setup) {
        EXPECT_EQ(paperIn(setup), "A4");
        EXPECT_FALSE(landscapeIn(setup));
        setup->reject();
    });
    window->action(QStringLiteral("printerSetup"))->trigger();
}

TEST_F(PrintQueueTest, AJobThatCannotReachTheQueueIsReportedInTheErrorBox)
{
    ASSERT_TRUE(queue->admin(QStringLiteral("cupsreject"), {CupsQueue::kName}));
    EXPECT_TRUE(printAndReadTheErrorBox().contains("does not accept jobs"));
    ASSERT_TRUE(queue->admin(QStringLiteral("cupsaccept"), {CupsQueue::kName}));

    // The printer goes away between the dialog and the print; no job reaches the
    // scheduler under any queue, nor its spool.
    QStringList spooledBefore;
    size_t jobsBeforeAnywhere = 0;
    const QString error = printAndReadTheErrorBox([&](QDialog *) {
        ASSERT_TRUE(queue->admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), CupsQueue::kName}));
        spooledBefore = queue->spooledDocuments();
        jobsBeforeAnywhere = queue->jobs(QString()).size();
    });
    EXPECT_TRUE(error.contains(QStringLiteral("The printer %1 is not available").arg(CupsQueue::kName)))
        << error.toStdString();
    EXPECT_EQ(queue->jobs(QString()).size(), jobsBeforeAnywhere);
    EXPECT_EQ(queue->spooledDocuments(), spooledBefore);
}

// The queue is there and accepts jobs, but refuses this one (its owner's quota is spent):
// the refusal is reported, never taken for a print.
TEST_F(PrintQueueTest, AJobTheQueueRefusesIsReportedInTheErrorBox)
{
    answer([](QDialog *print) { print->accept(); });
    window->action(QStringLiteral("print"))->trigger();
    ASSERT_EQ(queue->jobs().size(), jobsBefore + 1);
    ASSERT_TRUE(queue->admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), CupsQueue::kName, QStringLiteral("-o"),
                                                         QStringLiteral("job-quota-period=86400"), QStringLiteral("-o"),
                                                         QStringLiteral("job-k-limit=1")}));
    const QStringList spooledBefore = queue->spooledDocuments();
    const QString error = printAndReadTheErrorBox();
    EXPECT_TRUE(error.contains(QStringLiteral("The report did not reach the printer %1").arg(CupsQueue::kName)))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Quota limit reached"))) << error.toStdString();
    EXPECT_EQ(queue->jobs().size(), jobsBefore + 1);
    EXPECT_EQ(queue->spooledDocuments(), spooledBefore);
}

// Once the queue is checked, only the spooler's taking a job counts as printed: with no
// submission since, the print is not taken for done.
TEST_F(PrintQueueTest, WithoutASubmissionSinceTheQueueCheckNothingCountsAsPrinted)
{
    QPrinter printer;
    printer.setPrinterName(CupsQueue::kName);
    ASSERT_NO_THROW(QRSpooler::checkQueue(printer));
    EXPECT_THROW(QRSpooler::checkSubmitted(printer), EQRError);
}

TEST_F(PrintQueueTest, PrintingToAFileSaysWhereTheFileWent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.pdf"));
    QString told;
    answer([&](QDialog *print) {
        auto *printers = print->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        print->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(path);
        answer([&](QDialog *box) {
            told = static_cast<QMessageBox *>(box)->text();
            box->accept();
        });
        print->accept();
    });
    window->action(QStringLiteral("print"))->trigger();
    EXPECT_TRUE(told.contains(path)) << told.toStdString();
    EXPECT_EQ(pdfPageSize(path), "1191 x 842 pts (A3)");
    EXPECT_EQ(queue->jobs().size(), jobsBefore);
}

} // namespace
