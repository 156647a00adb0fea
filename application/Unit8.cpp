#include "Unit8.h"

#include "FormKit.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8()
{
    setObjectName(QStringLiteral("Form8"));
    setCaption(QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"));
    setBorderStyle(bsSizeable);
    setPosition(poMainFormCenter);
    setLayoutDirection(Qt::RightToLeft);
    setFont(FormKit::windowsFont(QStringLiteral("MS Sans Serif"), 8));
    setClientSize(633, 393);
}
