// The program's main block: starts the platform, names the application, creates the
// ten forms in their fixed order and runs the event loop until the application ends.
#include "app/Application.h"
#include "app/LastResort.h"
#include "application/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    useProgramFonts();
    readFontSetUpAhead();
    QApplication platform(argc, argv);
    initPlatform();
    TApplication application;
    const int exitCode = runStartup([] {
        startProgram();
        return Application->Run();
    });
    finishWorkAhead();
    return exitCode;
}
