// korvat-snapshot <outdir>: renders every window of the program, on a demonstration
// data folder of its own, to PNG files for review; the two reports as the statement
// preview's button opens them, for the demo's first worker in January and again over the
// longest values their fields hold. Run on an X11 display with a window manager
// (QT_QPA_PLATFORM=xcb), it also takes the screen round the main window and the restored
// preview window, as the manager shows them.
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Unit9.h"
#include "application/Workplace.h"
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
    Form1->Timer1Timer();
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
            snapshotSkins(out);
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
        return 1;
    }
    return 0;
}
