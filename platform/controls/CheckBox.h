#pragma once
// A check box with a caption. OnClick follows every change of the tick, whether the
// operator clicks or code sets it; setting the tick it already has raises nothing.

#include <QCheckBox>

class TCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void setChecked(bool checked) { QCheckBox::setChecked(checked); }

signals:
    void OnClick();
};
