#pragma once
// The password dialog: a new password for an account of the login window's accounts
// table. The password is never shown: the edit starts empty, masks what is typed, and
// the OK stores only the typed password's salted hash.

#include "app/Form.h"

class TDBEdit;
class TDBLookupComboBox;
class TForm1;
class TImage;
class TsBitBtn;
class TsLabelFX;

class TForm10 : public TForm
{
    Q_OBJECT
public:
    TForm10();

    // Image1: the login window's background picture.
    TImage *Image1;
    // The account list and the password with their captions, on the login's accounts.
    TsLabelFX *sLabelFX6;
    TsLabelFX *sLabelFX3;
    TDBLookupComboBox *DBLookupComboBox1;
    TDBEdit *DBEdit1;
    // sBitBtn32: OK; sBitBtn2: cancel.
    TsBitBtn *sBitBtn32;
    TsBitBtn *sBitBtn2;

    // Handlers.
    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

    // The buttons are drawn by a skin manager of the main window, built after this form.
    void useSkinManagers(TForm1 &mainWindow);

private:
    void bindHandlers();
};

extern TForm10 *Form10;
