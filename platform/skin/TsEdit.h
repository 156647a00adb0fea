#pragma once
// A skinned one-line edit (section "EDIT"). PasswordChar, when set, hides the text behind
// that character. The text, or its mask, starts at the edit's reading-start side, whatever
// it holds: right to left, Latin text and the mask stand at the right too.

#include "skin/SkinClient.h"

#include <QLineEdit>
#include <memory>

class QProxyStyle;

class TsEdit : public QLineEdit, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TsEdit(QWidget *parent = nullptr);
    ~TsEdit() override;

    QString Text() const { return text(); }
    QChar PasswordChar() const { return passwordChar_; }
    void setPasswordChar(QChar c); // QChar() shows the text

    void applySkin() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QChar passwordChar_;
    std::unique_ptr<QProxyStyle> maskStyle_;
};
