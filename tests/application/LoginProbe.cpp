// A second run of the program for the tests: it starts as the main block does, over the
// data folder beside its working directory, and logs in through the login window with
// the account reached by pressing Down `downs` times and the password given.
// Exit code 0: logged in; 3: the login refused the password; 1: no answer (start-up failed).
#include "app/Application.h"
#include "application/Startup.h"
#include "tests/application/LogIn.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: login-probe <downs> <password>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication platform(argc, argv);
    initPlatform();
    TApplication application;
    RecordingResponder boxes;
    try {
        startProgram();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        finishWorkAhead();
        return 1;
    }
    if (logInThroughTheLoginWindow(QString::fromLatin1(argv[1]).toInt(), QString::fromUtf8(argv[2])))
        return 0;
    // A refusal is the login's box; anything else is no answer at all.
    return boxes.boxes().isEmpty() ? 1 : 3;
}
