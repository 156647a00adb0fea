// A tiny program whose start-up fails the way the first argument asks, for the
// last-resort handler's tests: "none" starts and ends at once.
#include "app/Application.h"
#include "app/LastResort.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {

class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EDatabaseError"; }
};

// Reports on stdout if it is ever shown.
class WatchedForm : public TForm
{
protected:
    void showEvent(QShowEvent *) override { std::puts("form shown"); }
};

QString failure;

class FailingForm : public TForm
{
public:
    FailingForm()
    {
        if (failure == "own")
            throw EDatabaseError("Table does not exist: ps.DB");
        if (failure == "stop")
            throw EDatabaseError("Path not found.");
        if (failure == "arabic")
            throw Exception(QString::fromUtf8("خطأ"));
        if (failure == "std")
            throw std::runtime_error("out of luck!");
    }
};

WatchedForm *First = nullptr;
FailingForm *Second = nullptr;

} // namespace

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    TApplication application;
    failure = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return runStartup([] {
        Application->Initialize();
        Application->setTitle(QStringLiteral("Probe"));
        Application->CreateForm(First);
        Application->CreateForm(Second);
        QTimer::singleShot(0, Application, [] { Application->Terminate(); });
        return Application->Run();
    });
}
