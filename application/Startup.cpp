#include "Startup.h"

#include "Application.h"
#include "ControlBoxes.h"
#include "ControlErrors.h"
#include "Pictures.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

#include <cstdlib>
#include <filesystem>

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

void createForms()
{
    // The report forms follow the main window's workers, so they come after it; the
    // login comes first and is the main form.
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
