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

    // Image1: the background picture, filling the window.
    TImage *Image1;
    // The account list and the password with their captions.
    TsLabelFX *sLabelFX6;
    TsLabelFX *sLabelFX3;
    TDBLookupComboBox *DBLookupComboBox1;
    TsEdit *sEdit1;
    // sBitBtn32: OK; sBitBtn2: cancel.
    TsBitBtn *sBitBtn32;
    TsBitBtn *sBitBtn2;

    // ps.DB, the accounts.
    TTable *Table1;
    TDataSource *DataSource1;
    TAutoIncField *Table1N;
    TStringField *Table1User;
    TStringField *Table1Pass;

    // Handlers.
    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

    // The buttons are drawn by a skin manager of the main window, built after this form.
    void useSkinManagers(TForm1 &mainWindow);

private:
    void bindHandlers();
};

extern TForm9 *Form9;
