#pragma once
// The kinds, buttons and answers of the modal boxes, and the responder seam that
// lets tests answer a box instead of a person.

#include <QFlags>
#include <QList>
#include <QString>
#include <functional>

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)
constexpr TMsgDlgButtons mbYesNo = TMsgDlgButtons(mbYes) | mbNo;
constexpr TMsgDlgButtons mbOKCancel = TMsgDlgButtons(mbOK) | mbCancel;

enum class BoxIcon { None, Error, Warning, Information, Question };

// One box as it would appear: what a responder sees and a test records.
struct BoxRequest
{
    QString caption;
    QString text;
    BoxIcon icon = BoxIcon::None;
    TMsgDlgButtons buttons = mbOK;
};

// The answer a box gives when it is closed without a button: No, Cancel, else OK.
TModalResult closeResult(TMsgDlgButtons buttons);

// A real, modal message box (what the application shows with no responder).
TModalResult showMessageBox(const BoxRequest &box);

// Answers boxes in place of the real dialogs.
class BoxResponder
{
public:
    virtual ~BoxResponder() = default;
    virtual TModalResult answer(const BoxRequest &box) = 0;
};

// Records every box and answers with queued answers, then with the box's close
// result. Installs itself on the application for its lifetime.
class RecordingResponder : public BoxResponder
{
public:
    RecordingResponder();
    ~RecordingResponder() override;
    RecordingResponder(const RecordingResponder &) = delete;
    RecordingResponder &operator=(const RecordingResponder &) = delete;

    void answerNext(TModalResult result) { answers_.append(result); }
    const QList<BoxRequest> &boxes() const { return boxes_; }
    const BoxRequest &last() const { return boxes_.constLast(); }
    void clear() { boxes_.clear(); }

    // Runs while a box is "up", before it is answered (e.g. to look at the program's state).
    std::function<void(const BoxRequest &)> onBox;

    TModalResult answer(const BoxRequest &box) override;

private:
    QList<BoxRequest> boxes_;
    QList<TModalResult> answers_;
    BoxResponder *previous_ = nullptr;
};
