#pragma once
// The accounting settings dialog: the financial year, the two rate groups (a range of
// categories with a meal rate and a lodging rate each) and the budget heading, edited on
// the main window's establishment record.

#include "app/Form.h"

class TDBEdit;
class TImage;
class TsBitBtn;
class TsComboBox;
class TsLabel;
class TsLabelFX;
class TsPanel;

class TForm7 : public TForm
{
    Q_OBJECT
public:
    TForm7();

    // Image1: the background, stretched; Image2: the emblem; sPanel1: the header.
    TImage *Image1;
    TImage *Image2;
    TsPanel *sPanel1;
    // sComboBox3: the financial year, written into the record by the OK only.
    TsLabelFX *sLabelFX15;
    TsComboBox *sComboBox3;
    // sPanel2: the accounting panel, under its heading sPanel3.
    TsPanel *sPanel2;
    TsPanel *sPanel3;
    // sPanel5: rate group 1 (categories A to B, meal and lodging rates A_b, A_b1).
    TsPanel *sPanel5;
    TsLabel *sLabel1;
    TDBEdit *DBEdit5;
    TsLabel *sLabel2;
    TDBEdit *DBEdit6;
    TsLabel *sLabel3;
    TDBEdit *DBEdit7;
    TsLabel *sLabel4;
    TDBEdit *DBEdit8;
    // sPanel4: rate group 2 (categories C to D, meal and lodging rates C_d, C_d1).
    TsPanel *sPanel4;
    TsLabel *sLabel5;
    TDBEdit *DBEdit10;
    TsLabel *sLabel6;
    TDBEdit *DBEdit11;
    TsLabel *sLabel7;
    TDBEdit *DBEdit12;
    TsLabel *sLabel8;
    TDBEdit *DBEdit13;
    // sPanel6: the budget heading (chapter, sub-chapter, article) under its strip sPanel7.
    TsPanel *sPanel6;
    TsPanel *sPanel7;
    TsLabel *sLabel9;
    TDBEdit *DBEdit9;
    TsLabel *sLabel10;
    TDBEdit *DBEdit14;
    TsLabel *sLabel11;
    TDBEdit *DBEdit15;
    // sBitBtn32: OK; sBitBtn2: cancel.
    TsBitBtn *sBitBtn32;
    TsBitBtn *sBitBtn2;

    // Handlers.
    void sBitBtn32Click(QObject *Sender);
    void sBitBtn2Click(QObject *Sender);

private:
    void createYear();
    void createAccountingPanel();
    void createBudgetHeading();
    void setTabOrders();
    void bindHandlers();
};

extern TForm7 *Form7;
