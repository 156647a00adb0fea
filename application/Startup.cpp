#include "application/Startup.h"

#include "app/Application.h"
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
#include "application/FormKit.h"
#include "controls/Picture.h"
#include "data/TableFile.h"
#include "skin/SkinPrefetch.h"
#include "dbcontrols/ControlBoxes.h"
#include "dbcontrols/ControlErrors.h"
#include "tools/pictures/Pictures.h"

#include <QDir>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <future>

void useProgramFonts()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    const std::filesystem::path fonts = program.parent_path().parent_path() / "fonts" / "fonts.conf";
    if (std::filesystem::is_regular_file(fonts, error))
        setenv("FONTCONFIG_FILE", fonts.c_str(), 0);
}

namespace {

std::future<void> fontSetUp;

void waitForFontSetUp()
{
    if (fontSetUp.valid())
        fontSetUp.get();
}

} // namespace

void readFontSetUpAhead()
{
    // Fontconfig reads the environment while it starts, and the platform takes
    // DESKTOP_STARTUP_ID out of it as it connects: with that name set, the set-up is left to
    // the first font, as before.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr)
        return;
    // The platform sets the user's locale as it starts; set now, its setting changes
    // nothing while fontconfig reads numbers in its files.
    std::setlocale(LC_ALL, "");
    fontSetUp = std::async(std::launch::async, [] { FcInit(); });
}

void initPlatform()
{
    Pictures::initPictures();
    DbControls::setErrorReporter([](const Exception &error) {
        if (Application)
            Application->HandleException(error);
    });
    // Grids and navigators ask before they delete, in the platform's OK/Cancel box.
    DbControls::setConfirmer([](const QString &text) {
        return Application && Application->MessageDlg(text, mtConfirmation, mbOKCancel) == mrOk;
    });
}

void startProgram()
{
    Application->Initialize();
    Application->setTitle(QStringLiteral("Velno-Drisk"));
    createForms();
}

void finishWorkAhead()
{
    waitForFontSetUp();
    SkinPrefetch::finish();
    TableFile::finishOpeningAhead();
    finishDecodingAhead();
}

QStringList tableFilesOfTheForms()
{
    QStringList paths;
    for (const char *name : {"ps.DB", "soci.db", "emp.db", "ordre_mission.DB", "1silk.db", "2cho.DB", "3slk.DB", "4rotb.DB"})
        paths << QDir(FormKit::DataFolder).filePath(QString::fromLatin1(name));
    return paths;
}

void createForms()
{
    // The report forms follow the main window's workers, so they come after it; the
    // login comes first and is the main form.
    TForm1::readSkinsAhead();
    TableFile::openAhead(tableFilesOfTheForms());
    // The login's own pictures, ready by the time it is first drawn.
    decodeAhead({QString::fromLatin1(Pictures::Login::background), QString::fromLatin1(Pictures::Login::ok),
                 QString::fromLatin1(Pictures::Login::cancel)});
    // The login's first edit is the first control to lay out a text.
    waitForFontSetUp();
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form4);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
}
