#pragma once
// The main window: the ribbon, the financial-year strip, the home, workers and expenses
// panels, the picture column, the bottom bar, the clock and the appearance track bars;
// it also holds the skin managers of the whole program and the main tables.

#include "app/Form.h"
#include "application/SharedTables.h"

#include <QDateTime>
#include <functional>

class TDataSource;
class TDBText;
class TImage;
class TLabel;
class TTimer;
class TsAlphaImageList;
class TsBitBtn;
class TsLabel;
class TsLabelFX;
class TsPageControl;
class TsPanel;
class TsSkinManager;
class TsSkinProvider;
class TsSpeedButton;
class TsStickyLabel;
class TsTabSheet;
class TsTitleBar;
class TsTrackBar;
class TTable;

class TForm1 : public TForm, public ClassificationFields
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The skin managers: the first one is the default for every control naming none.
    TsSkinManager *sSkinManager1;
    TsSkinManager *sSkinManager2;
    TsSkinManager *sSkinManager3;
    TsSkinManager *sSkinManager4;
    TsSkinManager *sSkinManager5;
    TsSkinManager *sSkinManager6;
    TsSkinManager *sSkinManager7;
    TsSkinProvider *sSkinProvider1;
    TsTitleBar *sTitleBar2;

    TsPanel *sPanel1;
    // The ribbon.
    TsPageControl *sPageControl1;
    TsTabSheet *sTabSheet2;
    TsTabSheet *sTabSheet1;
    TsTabSheet *sTabSheet4;
    TsSpeedButton *sSpeedButton2;
    TsSpeedButton *sSpeedButton8;
    TsSpeedButton *sSpeedButton1;
    TsSpeedButton *sSpeedButton10;
    TsSpeedButton *sSpeedButton3;
    TsSpeedButton *sSpeedButton4;
    TsSpeedButton *sSpeedButton5;
    TsSpeedButton *sSpeedButton9;
    TsSpeedButton *sSpeedButton6;
    TsSpeedButton *sSpeedButton7;
    // The appearance page.
    TsStickyLabel *sStickyLabel1;
    TsTrackBar *sTrackBar1;
    TsLabel *sLabel1;
    TsStickyLabel *sStickyLabel3;
    TsTrackBar *sTrackBar2;
    TsLabel *sLabel2;
    // The information page.
    TDBText *DBText1;
    TDBText *DBText2;
    TDBText *DBText3;
    TDBText *DBText4;
    TLabel *Label16;
    TLabel *Label19;
    TLabel *Label1;
    TImage *Image2;
    // The financial-year strip.
    TsPanel *sPanel7;
    TsLabelFX *sLabelFX24;
    TDBText *DBText5;
    // The content area, stacked: the home panel on top.
    TsPanel *sPanel11;
    TsPanel *sPanel3;
    TsPanel *sPanel8;
    TsPanel *sPanel9;
    TsBitBtn *sBitBtn13;
    TsBitBtn *sBitBtn14;
    TsBitBtn *sBitBtn15;
    TsPanel *sPanel21;
    TImage *Image8;
    // The picture column and the bottom bar.
    TsPanel *sPanel2;
    TImage *Image1;
    TsPanel *sPanel4;
    TImage *Image4;
    TsLabelFX *sLabelFX5;
    TImage *Image5;
    TImage *Image6;
    TImage *Image7;
    TsBitBtn *sBitBtn32;

    TTimer *Timer1;
    TsAlphaImageList *ImageList32;
    TsAlphaImageList *ImageList16;

    // soci.db, the establishment record.
    TTable *Table1;
    TDataSource *DataSource1;
    TStringField *Table1Nom_socite;
    TStringField *Table1Commune;
    TStringField *Table1Dayra;
    TStringField *Table1Wellaya;
    TFloatField *Table1A;
    TFloatField *Table1B;
    TCurrencyField *Table1A_b;
    TCurrencyField *Table1A_b1;
    TCurrencyField *Table1A_b2;
    TFloatField *Table1C;
    TFloatField *Table1D;
    TCurrencyField *Table1C_d;
    TCurrencyField *Table1C_d1;
    TCurrencyField *Table1C_d2;
    TStringField *Table1ANNE;
    TStringField *Table1Bab;
    TStringField *Table1Babf;
    TStringField *Table1Bound;
    // emp.db, the workers.
    TTable *Table2;
    TDataSource *DataSource2;
    TAutoIncField *Table2Num;
    TStringField *Table2Nom_prenom;
    TStringField *Table2Prenom;
    TStringField *Table2Rotba;
    TFloatField *Table2Sinf;
    TFloatField *Table2Istidlali;
    TStringField *Table2Silk;
    TStringField *Table2Cho3ba;
    TStringField *Table2Silk_cho;
    TStringField *Table2Calite_poste;
    TStringField *Table2Model;
    // ordre_mission.DB, the current worker's mission orders.
    TTable *Table3;
    TDataSource *DataSource3;
    TAutoIncField *Table3Num_o_m;
    TFloatField *Table3Num_emplo;
    TStringField *Table3Num_o_me;
    TStringField *Table3Moin;
    TStringField *Table3Mawdou_mission;
    TStringField *Table3Dahab;
    TStringField *Table3Wosol;
    TDateField *Table3Date_d_allez;
    TStringField *Table3Saa_d_allez;
    TDateField *Table3Date_d_router;
    TStringField *Table3Saa_d_router;
    TStringField *Table3Wassila_nakle;
    TStringField *Table3Sayara;
    TFloatField *Table3Adad_wajabet;
    TFloatField *Table3Adad_mabit;
    TFloatField *Table3TAKHFID;
    TCurrencyField *Table3Tot_akl;
    TCurrencyField *Table3Tot_iwa;
    TCurrencyField *Table3Tot_tran;
    TCurrencyField *Table3Total;
    // A second copy of the classification chain; nothing uses it.
    TTable *Table4;
    TDataSource *DataSource4;
    TTable *Table5;
    TDataSource *DataSource5;
    TTable *Table6;
    TDataSource *DataSource6;
    TTable *Table7;
    TDataSource *DataSource7;

    // The clock reads the time here; tests put their own clock in.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    void Timer1Timer();
    void sSpeedButton2Click(QObject *Sender);
    void sSpeedButton8Click(QObject *Sender);
    void sSpeedButton1Click(QObject *Sender);
    void sSpeedButton4Click(QObject *Sender);
    void sSpeedButton5Click(QObject *Sender);
    void sSpeedButton3Click(QObject *Sender);
    void sSpeedButton9Click(QObject *Sender);
    void sSpeedButton6Click(QObject *Sender);
    void sTrackBar1Change(QObject *Sender);
    void sTrackBar2Change(QObject *Sender);
    void sBitBtn32Click(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action);

private:
    void createSkinning();
    void createTables();
    void createRibbon();
    void createMainPage();
    void createAppearancePage();
    void createInformationPage();
    void createYearStrip();
    void createContentPanels();
    void createPictureColumnAndBottomBar();
    void bindHandlers();
    void openTables();
};

extern TForm1 *Form1;
