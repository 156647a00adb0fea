#pragma once
// The application object: the title, the forms it creates and owns, the main form,
// the event loop, termination, and every modal box of the program.

#include "app/ErrorGuard.h"
#include "app/Form.h"
#include "app/MsgDlg.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class TApplication : public QObject
{
    Q_OBJECT
public:
    // Needs a QApplication; becomes the global `Application` for its lifetime.
    TApplication();
    ~TApplication() override;

    void Initialize();

    const QString &Title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }

    // Builds a form (invisible), stores it in `reference` and keeps it until the
    // application ends; the first form created becomes the main form. `reference`
    // must outlive the application: it is cleared when the form is destroyed.
    template <typename T>
    void CreateForm(T *&reference);

    TForm *MainForm() const { return mainForm_; }

    // Shows the main form and dispatches events until Terminate; then destroys the
    // forms, the last created first. Returns 0.
    int Run();

    // The loop ends once the current event is done; every nested loop (modal forms,
    // boxes, previews waiting in their own loops) ends at once as well.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Shows an error in the error box.
    void HandleException(const std::exception &error);

    // The modal boxes.
    void ShowMessage(const QString &text);
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
    void showErrorBox(const QString &message); // the full-stop rule applies
    TModalResult showBox(const BoxRequest &box);

    // Tests answer boxes through a responder; returns the one it replaces.
    BoxResponder *setBoxResponder(BoxResponder *responder);
    BoxResponder *boxResponder() const { return responder_; }

    // Binds an event handler through the error guard (see ErrorGuard.h).
    template <typename Sender, typename Signal, typename Receiver, typename Handler>
    QMetaObject::Connection bind(Sender *sender, Signal signal, Receiver *receiver, Handler handler)
    {
        return bindGuarded(sender, signal, receiver, std::move(handler));
    }

private:
    struct OwnedForm
    {
        std::unique_ptr<TForm> form;
        std::function<void()> clearReference;
    };

    void adoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference);
    void destroyForms();
    void clearPendingQuit();

    QString title_;
    std::vector<OwnedForm> forms_;
    TForm *mainForm_ = nullptr;
    bool terminated_ = false;
    bool inLoop_ = false;      // inside Run's loop, which clears Qt's quit state itself
    bool quitPending_ = false; // terminated outside it
    BoxResponder *responder_ = nullptr;
};

extern TApplication *Application;

template <typename T>
void TApplication::CreateForm(T *&reference)
{
    static_assert(std::is_base_of_v<TForm, T>, "CreateForm builds forms");
    auto form = std::make_unique<T>();
    reference = form.get();
    adoptForm(std::move(form), [&reference] { reference = nullptr; });
}

// The class library's free-standing box calls, through the application object.
void ShowMessage(const QString &text);
TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
