/*
 * The fixed list of section names every skin must give, built once on first call.
 */
#include "skin/SkinData.h"

const QStringList &SkinData::requiredSections()
{
    static const QStringList names{
        "PANEL", "PANEL_LOW", "BUTTON", "TOOLBUTTON", "SPEEDBUTTON", "RIBBONPAGE", "RIBBONTAB",
        "TB_MENUBTN", "TOOLBAR", "MENULINE", "MENUITEM", "EXTRALINE", "CHECKBOX", "EDIT",
        "COMBOBOX", "ALPHACOMBOBOX", "TRACKBAR", "PAGECONTROL", "TABBOTTOM", "BAR", "FORM",
        "FORMTITLE"};
    return names;
}
