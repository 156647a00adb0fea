#pragma once
// What the login window and the password dialog share: the captions of the account and
// the password, and the OK and cancel buttons, drawn alike on the same background.

#include <QRect>
#include <QString>

class QWidget;
class TsBitBtn;
class TsLabelFX;

namespace AccountsLook {

// A skinned label (section "CHECKBOX"), black with a purple shadow.
TsLabelFX *caption(QWidget *parent, const char *name, QRect place, const QString &text);

// A picture button 89 x 25 on the line 172, at `x`, with its 16-pixel glyph.
TsBitBtn *button(QWidget *parent, const char *name, int x, const QString &caption, const char *glyph);

} // namespace AccountsLook
