// The application object's modal boxes: through the responder when one is installed,
// else real message boxes.
#include "app/Application.h"
#include "app/MessageText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonKind
{
    TMsgDlgBtn button;
    QMessageBox::StandardButton qt;
    TModalResult result;
};

// The order of this table sets the order of the buttons: Yes, No, OK, Cancel, whatever the order
// of the flags.
constexpr ButtonKind buttonKinds[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
};

// A window of the program that stays on top of the others is showing.
bool stayOnTopWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

TModalResult showMessageBox(const BoxRequest &request)
{
    QMessageBox box(qtIcon(request.icon), request.caption, request.text);
    box.setWindowModality(Qt::ApplicationModal);
    // A box behind a window that stays on top would block the program unseen.
    if (stayOnTopWindowShown())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The system's own Arabic texts read right to left; the platform's English ones do not.
    box.setLayoutDirection(request.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const TModalResult onClose = closeResult(request.buttons);
    for (const ButtonKind &kind : buttonKinds) {
        if (!request.buttons.testFlag(kind.button))
            continue;
        QPushButton *button = box.addButton(kind.qt);
        // Escape chooses the button whose result matches the close result, so Escape and closing
        // the box give the same answer.
        if (kind.result == onClose)
            box.setEscapeButton(button);
    }
    box.exec();
    // clickedButton is null when the box was closed without a button; that case falls through to
    // onClose.
    for (const ButtonKind &kind : buttonKinds) {
        if (box.clickedButton() && box.clickedButton() == box.button(kind.qt))
            return kind.result;
    }
    return onClose;
}

namespace {

// mtCustom, and any value outside the switch, take the application's title.
QString dialogCaption(TMsgDlgType type, const QString &title)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
    }
    return title;
}

BoxIcon dialogIcon(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return BoxIcon::Warning;
    case mtError: return BoxIcon::Error;
    case mtInformation: return BoxIcon::Information;
    case mtConfirmation: return BoxIcon::Question;
    case mtCustom: break;
    }
    return BoxIcon::None;
}

} // namespace

// Cancel wins over No, and No over OK: mbYes|mbNo gives mrNo, mbOK alone gives mrOk, and mbYes
// alone gives mrNone.
TModalResult closeResult(TMsgDlgButtons buttons)
{
    if (buttons.testFlag(mbCancel))
        return mrCancel;
    if (buttons.testFlag(mbNo))
        return mrNo;
    return buttons.testFlag(mbOK) ? mrOk : mrNone;
}

TModalResult TApplication::showBox(const BoxRequest &box)
{
    if (responder_)
        return responder_->answer(box);
    return showMessageBox(box);
}

BoxResponder *TApplication::setBoxResponder(BoxResponder *responder)
{
    // Returns the responder it replaces, so the caller can restore it.
    return std::exchange(responder_, responder);
}

void TApplication::ShowMessage(const QString &text)
{
    showBox({title_, text, BoxIcon::None, mbOK});
}

TModalResult TApplication::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return showBox({dialogCaption(type, title_), text, dialogIcon(type), buttons});
}

void TApplication::showErrorBox(const QString &message)
{
    showBox({title_, withFullStop(message), BoxIcon::Error, mbOK});
}

RecordingResponder::RecordingResponder()
{
    Q_ASSERT_X(Application, "RecordingResponder", "create the application object first");
    if (Application)
        previous_ = Application->setBoxResponder(this);
}

RecordingResponder::~RecordingResponder()
{
    // Restores only when still installed, so a responder set later is not overwritten; nested
    // responders must end in reverse order.
    if (Application && Application->boxResponder() == this)
        Application->setBoxResponder(previous_);
}

TModalResult RecordingResponder::answer(const BoxRequest &box)
{
    boxes_.append(box);
    // onBox runs after recording, so it already sees the box in the list.
    if (onBox)
        onBox(box);
    // Queued answers are used in order; once none are left, it answers as closing the box would.
    return answers_.isEmpty() ? closeResult(box.buttons) : answers_.takeFirst();
}
