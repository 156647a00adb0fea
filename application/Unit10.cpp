#include "Unit10.h"

#include "FormKit.h"

TForm10 *Form10 = nullptr;

TForm10::TForm10()
{
    setObjectName(QStringLiteral("Form10"));
    setCaption(QStringLiteral("اعدادات كلمة المرور"));
    setBorderStyle(bsDialog);
    setPosition(poMainFormCenter);
    setLayoutDirection(Qt::RightToLeft);
    setFont(FormKit::windowsFont(QStringLiteral("MS Sans Serif"), 8));
    setClientSize(451, 281);
}
