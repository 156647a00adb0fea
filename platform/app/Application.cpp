#include "app/Application.h"

#include "app/MessageText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

TApplication *Application = nullptr;

TApplication::TApplication()
{
    Q_ASSERT_X(QCoreApplication::instance(), "TApplication", "create the QApplication first");
    Q_ASSERT_X(!Application, "TApplication", "one application object at a time");
    Application = this;
    // Only Terminate ends the run: hiding the last visible window (the login hides
    // itself while another window shows) must not.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    destroyForms();
    if (quitPending_)
        clearPendingQuit();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    // Everything the run needs is set up when the object is made; the main block
    // keeps the call in its place.
}

void TApplication::clearPendingQuit()
{
    // Terminate outside the loop leaves Qt's "quit now" state set, and every event loop
    // started later would end at once; running the loop once clears it (an application
    // object made after this one, in a test, must be able to wait again).
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void TApplication::adoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference)
{
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back({std::move(form), std::move(clearReference)});
}

void TApplication::destroyForms()
{
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        if (owned.form.get() == mainForm_)
            mainForm_ = nullptr;
        owned.form.reset();
        owned.clearReference();
    }
}

int TApplication::Run()
{
    if (mainForm_ && !terminated_)
        ErrorGuard::run([this] { mainForm_->Show(); });
    inLoop_ = true;
    while (!terminated_)
        QCoreApplication::exec();
    inLoop_ = false;
    destroyForms();
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (!inLoop_)
        quitPending_ = true;
    QCoreApplication::exit(0);
}

void TApplication::HandleException(const std::exception &error)
{
    showErrorBox(errorMessage(error));
}

void ShowMessage(const QString &text)
{
    Application->ShowMessage(text);
}

TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return Application->MessageDlg(text, type, buttons);
}
