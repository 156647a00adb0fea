// The about box's components, their settings, places and sizes.
#include "application/Unit4.h"

#include "application/FormKit.h"
#include "controls/Image.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

using FormKit::place;

TForm4::TForm4()
{
    FormKit::frameForm(*this, "Form4", QStringLiteral("عن البرنامج ..."), bsDialog, poDesktopCenter);
    setClientSize(499, 243);

    sPanel1 = place<TsPanel>(this, "sPanel1", 0, 0, 499, 243);
    // The picture shrinks to the box with its proportions, from the top left corner.
    Image2 = FormKit::picture(sPanel1, "Image2", {1, 1, 497, 241}, Pictures::About::picture);
    Image2->setProportional(true);

    bindHandlers();
}
