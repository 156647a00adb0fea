// The about box's handler: a click on the picture closes it.
#include "application/Unit4.h"

#include "app/Application.h"
#include "controls/Image.h"

TForm4 *Form4 = nullptr;

void TForm4::bindHandlers()
{
    Application->bind(Image2, &TImage::OnClick, this, &TForm4::Image2Click);
}

void TForm4::Image2Click(QObject *)
{
    Close();
}
