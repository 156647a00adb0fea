// The accounting settings dialog's components, their settings, places and sizes.
#include "application/Unit7.h"

#include "application/FormKit.h"
#include "skin/TsComboBox.h"

TForm7::TForm7()
{
    FormKit::frameForm(*this, "Form7", QStringLiteral("اعدادات المحاسبة"), bsSizeable, poMainFormCenter);
    setClientSize(545, 313);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    sComboBox3 = FormKit::place<TsComboBox>(this, "sComboBox3", 152, 46, 305, 21);
    QStringList years;
    for (int year = 2014; year <= 2030; ++year)
        years << QString::number(year);
    sComboBox3->setItems(years);
    sComboBox3->setText(QStringLiteral("2014"));
    sComboBox3->setColor(QColor(228, 238, 241));
    sComboBox3->setFontColor(Qt::black);
}
