#pragma once
// A skinned editable drop-down (section "COMBOBOX"): Text can be set to anything, in the
// list or not; OnChange is emitted on every change of the text. Typing completes the text
// from the first entry that begins with what was typed only with AutoComplete on (off by
// default: then the text is exactly what was typed).

#include "skin/SkinClient.h"

#include <QComboBox>

class TsComboBox : public QComboBox, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TsComboBox(QWidget *parent = nullptr);

    QString Text() const { return currentText(); }
    void setText(const QString &text);
    QStringList Items() const;
    void setItems(const QStringList &items);
    bool AutoComplete() const;
    void setAutoComplete(bool on);

    void showPopup() override;

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool listMade_ = false;     // the drop-down has been opened once
};
