#pragma once
// The about box: one picture, which closes the box when clicked.

#include "app/Form.h"

class TImage;
class TsPanel;

class TForm4 : public TForm
{
    Q_OBJECT
public:
    TForm4();

    // sPanel1: the panel filling the box; Image2: the picture on it.
    TsPanel *sPanel1;
    TImage *Image2;

    // Handlers.
    void Image2Click(QObject *Sender);

private:
    void bindHandlers();
};

extern TForm4 *Form4;
