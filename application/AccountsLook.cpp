/*
 * Thin wrappers over FormKit that fix the label skin section and the button row, so both account
 * windows draw their captions and buttons alike.
 */
#include "application/AccountsLook.h"

#include "application/FormKit.h"

namespace AccountsLook {

TsLabelFX *caption(QWidget *parent, const char *name, QRect place, const QString &text)
{
    return FormKit::shadowedLabel(parent, name, place, text, "CHECKBOX");
}

TsBitBtn *button(QWidget *parent, const char *name, int x, const QString &caption, const char *glyph)
{
    // Only x varies; every button shares the row and the size.
    return FormKit::pictureButton(parent, name, {x, 172, 89, 25}, caption, glyph);
}

} // namespace AccountsLook
