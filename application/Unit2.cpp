#include "Unit2.h"

#include "FormKit.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setCaption(QStringLiteral("اعدادات المؤسسة"));
    setBorderStyle(bsDialog);
    setPosition(poMainFormCenter);
    setLayoutDirection(Qt::RightToLeft);
    setFont(FormKit::windowsFont(QStringLiteral("MS Sans Serif"), 8));
    setClientSize(545, 257);
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
