#include "Unit4.h"

#include "FormKit.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4()
{
    setObjectName(QStringLiteral("Form4"));
    setCaption(QStringLiteral("عن البرنامج ..."));
    setBorderStyle(bsDialog);
    setPosition(poDesktopCenter);
    setLayoutDirection(Qt::RightToLeft);
    setFont(FormKit::windowsFont(QStringLiteral("MS Sans Serif"), 8));
    setClientSize(499, 243);
}
