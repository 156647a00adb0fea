// korvat-snapshot <outdir>: renders every window of the program, on a demonstration
// data folder of its own, to PNG files for review; the two reports as the statement
// preview's button opens them, for the demo's first worker in January and again over the
// longest values their fields hold. Run on an X11 display with a window manager
// (QT_QPA_PLATFORM=xcb), it also takes the screen round the main window and the restored
// preview window, as the manager shows them.
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit3.h"
#include "application/Unit4.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "application/Unit7.h"
#include "application/Unit8.h"
#include "application/Unit9.h"
#include "application/Workplace.h"
#include "controls/Timer.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "regional/Regional.h"
#include "report/QROutput.h"
#include "report/QRPreview.h"
#include "report/QRPreviewWatch.h"
#include "skin/TsBitBtn.h"
#include "skin/TsPageControl.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSkinProvider.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTitleBar.h"
#include "skin/TsTrackBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void write(const QPixmap &picture, const QString &folder, const QString &name)
{
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!picture.save(path))
        std::fprintf(stderr, "korvat-snapshot: cannot write %s\n", qPrintable(path));
}

void save(QWidget *window, const QString &folder, const QString &name)
{
    settle(250); // page fades and repaints finish before the grab
    write(window->grab(), folder, name);
}

bool underWindowSystem()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A window with what lies over it (an open menu, a drop-down). On a display, the screen
// round it, the window manager's decorations included if it drew any; offscreen, the
// window and its popups drawn together, however small the screen.
void saveScreen(QWidget *window, const QString &folder, const QString &name)
{
    settle(500); // a window manager maps and frames the window meanwhile
    const QRect around = window->frameGeometry().adjusted(-24, -24, 24, 24);
    if (underWindowSystem()) {
        const QRect shown = around & window->screen()->geometry();
        write(window->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()), folder, name);
        return;
    }
    QPixmap picture(around.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawPixmap(window->geometry().topLeft() - around.topLeft(), window->grab());
    for (QWidget *popup : QApplication::topLevelWidgets())
        if (popup->isVisible() && popup->windowType() == Qt::Popup)
            painter.drawPixmap(popup->geometry().topLeft() - around.topLeft(), popup->grab());
    painter.end();
    write(picture, folder, name);
}

// The login's account list, open.
void snapshotLogin(const QString &out)
{
    Form9->Show();
    save(Form9, out, QStringLiteral("login"));
    Form9->DBLookupComboBox1->DropDown();
    saveScreen(Form9, out, QStringLiteral("login-accounts"));
    Form9->DBLookupComboBox1->CloseUp();
    Form9->Hide();
}

// The system menu from the title bar's icon, its skins submenu reached by the keyboard.
void snapshotSystemMenu(const QString &out)
{
    TsSkinProvider *provider = Form1->sSkinProvider1;
    provider->popupSystemMenu(Form1->sTitleBar2->menuAnchor());
    settle(100);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Down}) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &press);
        settle(100);
    }
    saveScreen(Form1, out, QStringLiteral("main-system-menu"));
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void snapshotMainWindow(const QString &out)
{
    Form1->Show();
    Form1->Timer1Timer(Form1->Timer1);
    if (underWindowSystem())
        saveScreen(Form1, out, QStringLiteral("main-window-manager"));
    snapshotSystemMenu(out);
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
    // The expenses panel in entry mode, modifying the current worker's first order.
    Form1->sSpeedButton1->click();
    Form1->sBitBtn10->click();
    save(Form1, out, QStringLiteral("main-expenses-entry"));
    Form1->sBitBtn16->click();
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

// The worker dialog as the workers panel's buttons open it: on its edit view for a new
// worker (modal), on its read-only view for the current one.
void snapshotWorkerDialog(const QString &out)
{
    Form1->sSpeedButton8->click();
    QTimer::singleShot(0, [&out] {
        save(Form3, out, QStringLiteral("worker-dialog-add"));
        Form3->sBitBtn2->click();
    });
    Form1->sBitBtn13->click();
    Form1->sBitBtn14->click();
    save(Form3, out, QStringLiteral("worker-dialog-edit"));
    Form3->sBitBtn2->click();
    Form1->sSpeedButton2->click();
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
    Form1->sTrackBar1->setPosition(360); // the longest values the page shows
    Form1->sTrackBar2->setPosition(-100);
    save(Form1, out, QStringLiteral("skin-hue360-saturation-100"));
    Form1->sTrackBar1->setPosition(0);
    Form1->sTrackBar2->setPosition(0);
}

// The reference-data editor on each of its pages, opened with the ribbon's button; the
// cancel button closes it again.
void snapshotReferenceEditor(const QString &out)
{
    QTimer::singleShot(0, [&out] {
        const struct
        {
            TsTabSheet *page;
            const char *name;
        } pages[] = {{Form8->sTabSheet11, "refdata-grades"}, {Form8->sTabSheet8, "refdata-corps"},
                     {Form8->sTabSheet9, "refdata-branches"}, {Form8->sTabSheet10, "refdata-branch-corps"}};
        for (const auto &page : pages) {
            Form8->sPageControl2->setActivePage(page.page);
            save(Form8, out, QString::fromLatin1(page.name));
        }
        Form8->sPageControl2->setActivePage(Form8->sTabSheet11);
        Form8->sBitBtn10->click();
    });
    Form1->sSpeedButton3->click();
}

// Presses a button whose command previews reports and waits on each window, as the
// operator does: `look` sees each window once it has painted its first page, then it closes.
void pressAndLook(QAbstractButton *button, const std::function<void(TQRStandardPreview *, int)> &look)
{
    int index = 0;
    QRPreviewWatch watch([&](TQRStandardPreview *window) {
        look(window, index++);
        window->close();
    });
    button->click();
}

// Both reports through the statement preview's own button, for the current worker and the
// month the combo reads: the pages each window shows, to PNG and PDF, and the window.
void snapshotReports(const QString &out, const QString &suffix)
{
    Form1->sSpeedButton1->click();
    pressAndLook(Form1->sBitBtn19, [&](TQRStandardPreview *window, int index) {
        const QString name = QString::fromLatin1(index == 0 ? "report-statement" : "report-month") + suffix;
        QROutput::renderPagesToPng(out + u'/' + name, window->pages());
        QROutput::printToPdf(out + u'/' + name + QStringLiteral(".pdf"), window->pages());
        if (index == 0 && suffix.isEmpty() && underWindowSystem()) {
            // Restored from maximized: the size it opens with on this screen.
            window->showNormal();
            saveScreen(window, out, QStringLiteral("report-preview-restored"));
        }
        // As the operator sees it on a 1280 x 800 screen.
        window->showNormal();
        window->resize(1280, 800);
        save(window, out, name + QStringLiteral("-preview"));
    });
}

} // namespace

int main(int argc, char **argv)
{
    useProgramFonts();
    readFontSetUpAhead();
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
        const QString skins = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../Velno/Skins"));
        {
            Workplace workplace(skins);
            workplace.enter();
            TApplication application;
            startProgram();
            snapshotLogin(out);
            snapshotMainWindow(out);
            snapshotWorkerDialog(out);
            snapshotDialogs(out);
            snapshotSkins(out);
            snapshotReferenceEditor(out);
            snapshotReports(out, QString()); // the demo's first worker, January
        }
        // The program again, over the longest values the printed fields hold.
        Workplace workplace(skins, Workplace::LongestValues);
        workplace.enter();
        TApplication application;
        startProgram();
        Form1->Show();
        snapshotReports(out, QStringLiteral("-longest"));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "korvat-snapshot: %s\n", error.what());
        finishWorkAhead();
        return 1;
    }
    return 0;
}
