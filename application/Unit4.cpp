#include "application/Unit4.h"

#include "application/FormKit.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4()
{
    FormKit::frameForm(*this, "Form4", QStringLiteral("عن البرنامج ..."), bsDialog, poDesktopCenter);
    setClientSize(499, 243);
}
