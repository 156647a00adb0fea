#pragma once
// The worker dialog: the worker's name and surname, and his post chosen from the
// four-level classification (corps, branch, corps of the branch, grade) with a contract
// type. It edits the main window's current worker directly and owns the classification.

#include "app/Form.h"
#include "application/SharedTables.h"

class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TsBitBtn;
class TsComboBox;
class TsLabelFX;
class TsPanel;
class TTable;

class TForm3 : public TForm, public ClassificationFields
{
    Q_OBJECT
public:
    TForm3();

    // sPanel1: the client area, holding everything below.
    TsPanel *sPanel1;

    // sPanel20: the read-only view of the stored post, sPanel21 its header; the labels of
    // its rows from corps to contract, the worker's fields, and sBitBtn11 "تعديل".
    TsPanel *sPanel20;
    TsPanel *sPanel21;
    TsLabelFX *sLabelFX1;
    TsLabelFX *sLabelFX2;
    TsLabelFX *sLabelFX3;
    TsLabelFX *sLabelFX4;
    TsLabelFX *sLabelFX5;
    TsLabelFX *sLabelFX6;
    TsLabelFX *sLabelFX7;
    TDBEdit *DBEdit29;
    TDBEdit *DBEdit30;
    TDBEdit *DBEdit31;
    TDBEdit *DBEdit32;
    TDBEdit *DBEdit5;
    TDBEdit *DBEdit26;
    TDBEdit *DBEdit47;
    TsBitBtn *sBitBtn11;

    // sPanel2: the edit view, sPanel3 its header; the labels of its rows, the four
    // classification pickers, the chosen grade's category and index number, the contract
    // combo, and sBitBtn15 "حفظ".
    TsPanel *sPanel2;
    TsPanel *sPanel3;
    TsLabelFX *sLabelFX8;
    TsLabelFX *sLabelFX9;
    TsLabelFX *sLabelFX10;
    TsLabelFX *sLabelFX11;
    TsLabelFX *sLabelFX12;
    TsLabelFX *sLabelFX13;
    TsLabelFX *sLabelFX14;
    TDBLookupComboBox *DBLookupComboBox1;
    TDBLookupComboBox *DBLookupComboBox2;
    TDBLookupComboBox *DBLookupComboBox3;
    TDBLookupComboBox *DBLookupComboBox4;
    TDBEdit *DBEdit15;
    TDBEdit *DBEdit16;
    TsComboBox *sComboBox4;
    TsBitBtn *sBitBtn15;

    // The name and surname below the views, with their labels.
    TsLabelFX *sLabelFX15;
    TDBEdit *DBEdit1;
    TsLabelFX *sLabelFX16;
    TDBEdit *DBEdit2;

    // sPanel4: the button bar; sBitBtn2 cancel, sBitBtn32 OK.
    TsPanel *sPanel4;
    TsBitBtn *sBitBtn2;
    TsBitBtn *sBitBtn32;

    // 1silk.db, 2cho.DB, 3slk.DB and 4rotb.DB, each level the detail of the one above; their
    // fields are the ClassificationFields.
    TTable *Table1;
    TDataSource *DataSource1;
    TTable *Table2;
    TDataSource *DataSource2;
    TTable *Table3;
    TDataSource *DataSource3;
    TTable *Table4;
    TDataSource *DataSource4;

    // Handlers.
    void sBitBtn11Click(QObject *Sender);
    void sBitBtn15Click(QObject *Sender);
    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

private:
    void createReadOnlyView();
    void createEditView();
    void createNameAndButtons();
    void setTabOrders();
    void bindHandlers();
    // What "حفظ" and OK both do first: the classification and the contract into the
    // worker, then the worker stored.
    void postWorker();
};

extern TForm3 *Form3;
