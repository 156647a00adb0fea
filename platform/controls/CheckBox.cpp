/*
 * Forwards Qt's toggled signal to OnClick and drops its checked argument.
 */
#include "controls/CheckBox.h"

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QAbstractButton::toggled, this, &TCheckBox::OnClick);
}
