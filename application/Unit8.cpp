#include "application/Unit8.h"

#include "application/FormKit.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8()
{
    FormKit::frameForm(*this, "Form8", QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"), bsSizeable, poMainFormCenter);
    setClientSize(633, 393);
}
