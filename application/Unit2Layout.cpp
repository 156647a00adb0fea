// The establishment settings dialog's components, their settings, places and sizes.
#include "application/Unit2.h"

#include "application/FormKit.h"

TForm2::TForm2()
{
    FormKit::frameForm(*this, "Form2", QStringLiteral("اعدادات المؤسسة"), bsDialog, poMainFormCenter);
    setClientSize(545, 257);
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
