#pragma once
// A top-level window of the program: caption, frame, client size, starting place,
// showing, hiding, closing with a close action, and modal showing.

#include "app/MsgDlg.h"
#include "core/Exception.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QEventLoop;

enum TCloseAction { caNone, caHide, caMinimize };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };

class TForm : public QWidget
{
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Applies at the first showing only; later showings keep the last place.
    TPosition Position() const { return position_; }
    void setPosition(TPosition position) { position_ = position; }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TFormBorderStyle style);

    // The client area, exactly; fixed frames keep it.
    void setClientSize(int width, int height);

    void Show();
    void Hide() { hide(); }

    // Runs the close handler with the default action (hide); caNone keeps the window.
    // Closing the application's main form terminates the application; closing a modal
    // form ends its modal showing with mrCancel.
    void Close();

    // Shows the form and waits in a nested loop until it hides or closes (or the
    // application terminates); other windows take no input meanwhile. A visible
    // window cannot be made modal (EInvalidOperation).
    TModalResult ShowModal();
    bool isShownModal() const { return modalLoop_ != nullptr; }

    TModalResult ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing once the current event is done.
    void setModalResult(TModalResult result);

    // The close handler; receives the action by reference.
    std::function<void(TCloseAction &)> OnClose;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeForFirstShowing();
    void focusFirstControl();
    void closeModal();
    void applyFrame();

    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TModalResult modalResult_ = mrNone;
    QEventLoop *modalLoop_ = nullptr;
    bool placed_ = false;
    bool activated_ = false;
};

// Raised by operations a window cannot do in its present state.
class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EInvalidOperation"; }
};
