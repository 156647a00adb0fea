// korvat-snapshot <outdir>: renders every window of the program, on a demonstration
// data folder of its own, to PNG files for review.
#include "Application.h"
#include "DataFolderCreate.h"
#include "LongestValues.h"
#include "QROutput.h"
#include "QRPreview.h"
#include "Regional.h"
#include "ReportTables.h"
#include "Startup.h"
#include "StringTool.h"
#include "TTable.h"
#include "TsPageControl.h"
#include "TsSkinManager.h"
#include "TsSpeedButton.h"
#include "TsTrackBar.h"
#include "Unit1.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit9.h"
#include "Workplace.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void save(QWidget *window, const QString &folder, const QString &name)
{
    // Let page fades and repaints finish before the grab.
    QEventLoop settle;
    QTimer::singleShot(250, &settle, &QEventLoop::quit);
    settle.exec();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!window->grab().save(path))
        std::fprintf(stderr, "korvat-snapshot: cannot write %s\n", qPrintable(path));
}

void snapshotMainWindow(const QString &out)
{
    Form1->Show();
    Form1->Timer1Timer();
    const struct
    {
        TsSpeedButton *button;
        const char *name;
    } panels[] = {{Form1->sSpeedButton2, "main-home"}, {Form1->sSpeedButton8, "main-workers"},
                  {Form1->sSpeedButton1, "main-expenses"}};
    for (const auto &panel : panels) {
        panel.button->click();
        save(Form1, out, QString::fromLatin1(panel.name));
    }
    Form1->sSpeedButton2->click();
    const struct
    {
        TsTabSheet *page;
        const char *name;
    } pages[] = {{Form1->sTabSheet1, "main-page-appearance"}, {Form1->sTabSheet4, "main-page-information"},
                 {Form1->sTabSheet2, "main-page-menu"}};
    for (const auto &page : pages) {
        Form1->sPageControl1->setActivePage(page.page);
        save(Form1, out, QString::fromLatin1(page.name));
    }
}

// The main window in each skin as the default manager's, then recoloured.
void snapshotSkins(const QString &out)
{
    const QString original = Form1->sSkinManager1->SkinName();
    for (const char *skin : {"Acryl", "AutumnSky", "AlterMetro", "Aluminium", "DarkMetro", "Air"}) {
        Form1->sSkinManager1->setSkinName(QString::fromLatin1(skin));
        save(Form1, out, QStringLiteral("skin-") + QString::fromLatin1(skin));
    }
    Form1->sSkinManager1->setSkinName(original);
    Form1->sPageControl1->setActivePage(Form1->sTabSheet1);
    Form1->sTrackBar1->setPosition(150);
    Form1->sTrackBar2->setPosition(-40);
    save(Form1, out, QStringLiteral("skin-hue150-saturation-40"));
    Form1->sTrackBar1->setPosition(0);
    Form1->sTrackBar2->setPosition(0);
}

// Both reports for the demo's first worker and January, with the rate group's captions,
// colours and amount in words set as the statement preview sets them.
void snapshotReports(const QString &out)
{
    const QString filter = QStringLiteral("Moin='%1*'").arg(QStringLiteral("جانفي"));
    for (TTable *orders : {Form5->Table1, Form6->Table1}) {
        orders->setFilter(filter);
        orders->setFiltered(true);
    }
    const bool group1 = Form1->Table2Sinf->AsInteger() < Form1->Table1C->AsInteger();
    Form6->QRLabel59->Caption = (group1 ? Form1->Table1A_b : Form1->Table1C_d)->AsString();
    Form6->QRLabel60->Caption = (group1 ? Form1->Table1A_b1 : Form1->Table1C_d1)->AsString();
    for (TQRExpr *expression : amountExpressions(*Form6))
        expression->Font.Color = Qt::white;
    for (TQRExpr *expression : rateGroupExpressions(*Form6, group1 ? 1 : 2))
        expression->Font.Color = Qt::black;
    Money total;
    for (Form6->Table1->First(); !Form6->Table1->Eof(); Form6->Table1->Next())
        total += Form6->Table1Total->AsCurrency();
    // The demo's months add up to whole dinars, which the amount line needs.
    const QString words = total.count() % 10000 == 0
        ? StringTool::NumberToWords(static_cast<qint32>(total.count() / 10000)) : QString();
    Form6->QRLabel62->Caption = words + QStringLiteral(" دينار جزائري ");
    Form6->QuickRep1->renderPagesToPng(out + QStringLiteral("/report-statement"));
    Form6->QuickRep1->printToPdf(out + QStringLiteral("/report-statement.pdf"));
    Form5->QuickRep1->renderPagesToPng(out + QStringLiteral("/report-month"));
    Form5->QuickRep1->printToPdf(out + QStringLiteral("/report-month.pdf"));

    // The preview window as the operator sees it, on a 1280 x 800 screen.
    TQRStandardPreview preview(Form6->QuickRep1, Form6->QuickRep1->buildPages());
    preview.resize(1280, 800);
    preview.show();
    save(&preview, out, QStringLiteral("report-preview"));
}

// Both reports with the longest values their fields hold, over a data folder of their
// own: what does not fit its box at the item's size is narrowed, set smaller, and past
// the smallest size ends in an ellipsis.
void snapshotLongestValues(const QString &out)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    DataFolder::create(folder);
    ReportTables tables(folder);
    QObject owner;
    ExpenseStatementReport statement;
    buildExpenseStatement(statement, &owner, tables.statementOrders, tables.settings, tables.workers);
    MonthTableReport month;
    buildMonthTable(month, &owner, tables.monthOrders, tables.settings);
    LongestValues::fill(tables, QStringLiteral("جانفي"));
    const auto field = [](TTable *table, const char *name) { return table->FieldByName(QString::fromLatin1(name)); };
    const bool group1 = field(tables.workers, "Sinf")->AsInteger() < field(tables.settings, "C")->AsInteger();
    statement.QRLabel59->Caption = field(tables.settings, group1 ? "A_b" : "C_d")->AsString();
    statement.QRLabel60->Caption = field(tables.settings, group1 ? "A_b1" : "C_d1")->AsString();
    for (TQRExpr *expression : amountExpressions(statement))
        expression->Font.Color = Qt::white;
    for (TQRExpr *expression : rateGroupExpressions(statement, group1 ? 1 : 2))
        expression->Font.Color = Qt::black;
    statement.QRLabel62->Caption =
        StringTool::NumberToWords(LongestValues::kLongestWordsTotal) + QStringLiteral(" دينار جزائري ");
    QROutput::renderPagesToPng(out, statement.QuickRep1->buildPages(), QStringLiteral("report-statement-longest"));
    statement.QuickRep1->printToPdf(out + QStringLiteral("/report-statement-longest.pdf"));
    QROutput::renderPagesToPng(out, month.QuickRep1->buildPages(), QStringLiteral("report-month-longest"));
}

} // namespace

int main(int argc, char **argv)
{
    useProgramFonts();
    QApplication platform(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvat-snapshot <outdir>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    initPlatform();
    // Snapshots show the program as an Algerian machine writes numbers, dates and names.
    Regional::setSettings(RegionalSettings::fromLocale(QLocale(QStringLiteral("ar_DZ"))));
    try {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        Workplace workplace(programFolder.absoluteFilePath(QStringLiteral("../Velno/Skins")));
        workplace.enter();
        TApplication application;
        startProgram();
        Form9->Show();
        save(Form9, out, QStringLiteral("login"));
        Form9->Hide();
        snapshotMainWindow(out);
        snapshotSkins(out);
        snapshotReports(out);
        snapshotLongestValues(out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "korvat-snapshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
