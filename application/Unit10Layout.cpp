// The password dialog's components, their settings, places and sizes.
#include "application/Unit10.h"

#include "application/FormKit.h"

TForm10::TForm10()
{
    FormKit::frameForm(*this, "Form10", QStringLiteral("اعدادات كلمة المرور"), bsDialog, poMainFormCenter);
    setClientSize(451, 281);
}
