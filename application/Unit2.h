#pragma once
// The establishment settings dialog: the establishment's name and the municipality,
// district and province it belongs to, edited on the main window's establishment record.

#include "app/Form.h"

class TDBEdit;
class TImage;
class TsBitBtn;
class TsLabelFX;
class TsPanel;

class TForm2 : public TForm
{
    Q_OBJECT
public:
    TForm2();

    // Image1: the background, stretched; Image2: the emblem; sPanel1: the header.
    TImage *Image1;
    TImage *Image2;
    TsPanel *sPanel1;
    // The four lines, each a caption and an edit on its field of soci.db.
    TsLabelFX *sLabelFX1;
    TDBEdit *DBEdit1;
    TsLabelFX *sLabelFX2;
    TDBEdit *DBEdit2;
    TsLabelFX *sLabelFX3;
    TDBEdit *DBEdit3;
    TsLabelFX *sLabelFX4;
    TDBEdit *DBEdit4;
    // sBitBtn32: OK; sBitBtn2: cancel.
    TsBitBtn *sBitBtn32;
    TsBitBtn *sBitBtn2;

    // Handlers.
    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

private:
    void bindHandlers();
};

extern TForm2 *Form2;
