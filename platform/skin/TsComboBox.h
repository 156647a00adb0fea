#pragma once
// A skinned editable drop-down (section "COMBOBOX"): Text can be set to anything, in the
// list or not; OnChange is emitted on every change of the text. Typing never completes the
// text from the list: the text is what was typed.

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

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
};
