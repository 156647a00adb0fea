// The reference-data editor's components, their settings, places and sizes.
#include "application/Unit8.h"

#include "application/FormKit.h"

TForm8::TForm8()
{
    FormKit::frameForm(*this, "Form8", QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"), bsSizeable, poMainFormCenter);
    setClientSize(633, 393);
}
