/*
 * Gives a top-level widget window form behaviour. The border style chooses the window flags and
 * fixed or free sizing, and the first showing centres the window by its position setting. Close
 * passes through OnClose and ends the application for the main form. ShowModal runs a nested event
 * loop that ends when the form is hidden. setModalResult queues closeModal, which may hide the
 * form and so end the loop. The first activation focuses the first control that takes Tab focus.
 */
#include "app/Form.h"

#include "app/Application.h"
#include "app/ErrorGuard.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm() : QWidget(nullptr, Qt::Window) {}

TForm::~TForm() = default;

void TForm::setBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    applyFrame();
}

void TForm::applyFrame()
{
    // setWindowFlags hides a shown widget, so visibility is recorded to show it again.
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsSingle:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case bsDialog:
        // Replaces Qt::Window instead of adding to it: a dialog-type window.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint;
        break;
    case bsSizeable: break;
    }
    setWindowFlags(flags);
    // Reapplies the current size so fixed or free sizing follows the new style.
    setClientSize(width(), height());
    if (wasVisible)
        show();
}

void TForm::setClientSize(int width, int height)
{
    // Clearing the limits undoes a fixed size set under an earlier style.
    if (borderStyle_ == bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(width, height);
    } else {
        setFixedSize(width, height);
    }
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::setVisible(bool visible)
{
    // Placed once only: a later showing keeps where the window was moved to.
    if (visible && !placed_ && !isVisible()) {
        placed_ = true;
        placeForFirstShowing();
    }
    QWidget::setVisible(visible);
    // Hiding a modal form by any route ends its loop.
    if (!visible && modalLoop_)
        modalLoop_->quit();
}

void TForm::placeForFirstShowing()
{
    QRect area;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        if (const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen())
            area = display->geometry();
    } else if (position_ == poMainFormCenter) {
        const TForm *main = Application ? Application->MainForm() : nullptr;
        // The form centres on the main form only when there is one and it is not itself; otherwise
        // it uses the primary screen.
        if (main && main != this)
            area = main->geometry();
        else if (const QScreen *display = QGuiApplication::primaryScreen())
            area = display->geometry();
    }
    // Any other position leaves the area empty, so the geometry is left as it is.
    if (!area.isValid())
        return;
    // The frame's size is not known before the first showing: the client area is centred.
    QRect client(QPoint(0, 0), size());
    client.moveCenter(area.center());
    setGeometry(client);
}

void TForm::Close()
{
    // While modal, Close only sets a cancel result; OnClose runs later in closeModal.
    if (modalLoop_) {
        setModalResult(mrCancel);
        return;
    }
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(action);
    if (action == caNone)
        return;
    // Closing the main form ends the application whatever the action, unless the action is caNone.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else if (action == caMinimize)
        showMinimized();
    else
        hide();
}

void TForm::closeEvent(QCloseEvent *event)
{
    // The close box and Alt+F4 take the same path as Close(); hiding is Close's to decide.
    event->ignore();
    ErrorGuard::run([this] { Close(); });
}

void TForm::setModalResult(TModalResult result)
{
    modalResult_ = result;
    // Queued so that the handler that set the result finishes before the form hides; mrNone is
    // only stored.
    if (modalLoop_ && result != mrNone)
        QMetaObject::invokeMethod(this, [this] { ErrorGuard::run([this] { closeModal(); }); },
                                  Qt::QueuedConnection);
}

void TForm::closeModal()
{
    // Checked again because the queued call can arrive after the loop has ended or the result has
    // been reset.
    if (!modalLoop_ || modalResult_ == mrNone)
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(action);
    // caNone refuses the close; resetting the result keeps the form in its loop.
    if (action == caNone)
        modalResult_ = mrNone;
    else
        hide();
}

TModalResult TForm::ShowModal()
{
    if (isVisible() || !isEnabled() || modalLoop_)
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    QEventLoop loop;
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    modalLoop_ = &loop;
    Show();
    // The loop is entered only while the form is shown and the application is not ending;
    // otherwise nothing would end it.
    if (isVisible() && !(Application && Application->Terminated()))
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // Ending without a result, for example through Terminate, counts as cancel.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        focusFirstControl();
    }
    return QWidget::event(event);
}

void TForm::focusFirstControl()
{
    // A control the form's code focused before the first showing keeps the focus.
    if (focusWidget() && focusWidget() != this)
        return;
    // Walks the Tab chain and focuses the first enabled, visible control of this window that
    // accepts Tab focus.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
