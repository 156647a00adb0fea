#pragma once
// The login window, the application's main form: the account list, the password and
// the two buttons. The restricted account gets a main window with eight controls
// disabled for the rest of the run.

#include "app/Form.h"

class TAutoIncField;
class TDataSource;
class TDBLookupComboBox;
class TImage;
class TStringField;
class TTable;
class TsBitBtn;
class TsEdit;
class TsLabelFX;
class TForm1;

class TForm9 : public TForm
{
    Q_OBJECT
public:
    TForm9();

    TImage *Image1;
    TsLabelFX *sLabelFX6;
    TsLabelFX *sLabelFX3;
    TDBLookupComboBox *DBLookupComboBox1;
    TsEdit *sEdit1;
    TsBitBtn *sBitBtn32;
    TsBitBtn *sBitBtn2;

    // ps.DB, the accounts.
    TTable *Table1;
    TDataSource *DataSource1;
    TAutoIncField *Table1N;
    TStringField *Table1User;
    TStringField *Table1Pass;

    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

    // The buttons are drawn by a skin manager of the main window, built after this form.
    void useSkinManagers(TForm1 &mainWindow);
};

extern TForm9 *Form9;
