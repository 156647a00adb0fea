// korvat-snapshot <outdir>: renders every window of the program, on a demonstration
// data folder of its own, to PNG files for review.
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit4.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "application/Unit7.h"
#include "application/Unit9.h"
#include "application/Workplace.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "regional/Regional.h"
#include "report/QRPreview.h"
#include "skin/TsBitBtn.h"
#include "skin/TsPageControl.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTrackBar.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <functional>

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

// A key as the operator presses it, with the text it types.
void press(QWidget *target, Qt::Key key, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

// A dialog opened by its ribbon button, grabbed while it is up (after `prepare`), then
// closed by `close`.
void snapshotDialog(TsSpeedButton *button, TForm *dialog, const QString &out, const char *name,
                    const std::function<void()> &prepare, const std::function<void()> &close)
{
    QTimer::singleShot(0, dialog, [&] {
        prepare();
        save(dialog, out, QString::fromLatin1(name));
        close();
    });
    button->click();
}

// The ribbon's dialogs as they open; the password dialog also with an account chosen and a
// password typed, which its cancel button then drops.
void snapshotDialogs(const QString &out)
{
    const auto nothing = [] {};
    snapshotDialog(Form1->sSpeedButton5, Form2, out, "dialog-establishment", nothing,
                   [] { Form2->sBitBtn2->click(); });
    snapshotDialog(Form1->sSpeedButton4, Form7, out, "dialog-accounting", nothing,
                   [] { Form7->sBitBtn2->click(); });
    snapshotDialog(Form1->sSpeedButton9, Form10, out, "dialog-password", nothing, [] { Form10->Close(); });
    snapshotDialog(
        Form1->sSpeedButton9, Form10, out, "dialog-password-typed",
        [] {
            press(Form10->DBLookupComboBox1, Qt::Key_Down);
            Form10->DBEdit1->setFocus();
            for (const QChar c : QStringLiteral("abc"))
                press(Form10->DBEdit1, Qt::Key(c.toUpper().unicode()), QString(c));
        },
        [] { Form10->sBitBtn2->click(); });
    snapshotDialog(Form1->sSpeedButton6, Form4, out, "dialog-about", nothing, [] { Form4->Close(); });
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

// Both reports as their layouts stand, over the main window's current worker: the month,
// the rate group's captions and colours and the amount in words are the statement
// preview's to set.
void snapshotReports(const QString &out)
{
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
        snapshotDialogs(out);
        snapshotSkins(out);
        snapshotReports(out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "korvat-snapshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
