// The program's main block: starts the platform, names the application, creates the
// ten forms in their fixed order and runs the event loop until the application ends.
#include "Application.h"
#include "LastResort.h"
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

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    Pictures::initPictures();
    TApplication application;
    return runStartup([] {
        Application->Initialize();
        Application->setTitle(QStringLiteral("Velno-Drisk"));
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
        return Application->Run();
    });
}
