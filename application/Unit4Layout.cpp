// The about box's components, their settings, places and sizes.
#include "application/Unit4.h"

#include "application/FormKit.h"

TForm4::TForm4()
{
    FormKit::frameForm(*this, "Form4", QStringLiteral("عن البرنامج ..."), bsDialog, poDesktopCenter);
    setClientSize(499, 243);
}
