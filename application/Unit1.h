#pragma once
// The main window: the ribbon, the financial-year strip, the home, workers and expenses
// panels, the picture column, the bottom bar, the clock and the appearance track bars;
// it also holds the skin managers of the whole program and the main tables.

#include "app/Form.h"
#include "application/SharedTables.h"

#include <QDateTime>
#include <functional>

class TCheckBox;
class TDataSource;
class TDateTimePicker;
class TDBEdit;
class TDBGrid;
class TDBText;
class TGroupBox;
class TImage;
class TLabel;
class TPanel;
class TTimer;
class TsAlphaImageList;
class TsBitBtn;
class TsComboBox;
class TEdit;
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
    // Starts reading the skins of the seven managers on another thread, so that building
    // the windows before this one is not slowed by them.
    static void readSkinsAhead();
    ~TForm1() override;

    // The skin managers (the first one is the default for every control naming none), the
    // window's own frame and its title bar.
    TsSkinManager *sSkinManager1;
    TsSkinManager *sSkinManager2;
    TsSkinManager *sSkinManager3;
    TsSkinManager *sSkinManager4;
    TsSkinManager *sSkinManager5;
    TsSkinManager *sSkinManager6;
    TsSkinManager *sSkinManager7;
    TsSkinProvider *sSkinProvider1;
    TsTitleBar *sTitleBar2;

    // sPanel1: the client area, holding everything below.
    TsPanel *sPanel1;
    // sPageControl1: the ribbon, with its main (sTabSheet2), appearance (sTabSheet1) and
    // information (sTabSheet4) pages.
    TsPageControl *sPageControl1;
    TsTabSheet *sTabSheet2;
    TsTabSheet *sTabSheet1;
    TsTabSheet *sTabSheet4;
    // The main page's launchers, in reading order from home to about; sSpeedButton7: the divider.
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
    // The appearance page: hue offset and saturation, each a track bar with its caption and value.
    TsStickyLabel *sStickyLabel1;
    TsTrackBar *sTrackBar1;
    TsLabel *sLabel1;
    TsStickyLabel *sStickyLabel3;
    TsTrackBar *sTrackBar2;
    TsLabel *sLabel2;
    // The information page: the establishment's names, the date and time, the program's note.
    TDBText *DBText1;
    TDBText *DBText2;
    TDBText *DBText3;
    TDBText *DBText4;
    TLabel *Label16;
    TLabel *Label19;
    TLabel *Label1;
    TImage *Image2;
    // sPanel7: the financial-year strip.
    TsPanel *sPanel7;
    TsLabelFX *sLabelFX24;
    TDBText *DBText5;
    // The content area's three panels lie stacked at one place. sPanel11: expenses panel.
    TsPanel *sPanel11;
    // The expenses panel's background, its header and the list of the current worker's orders.
    TImage *Image11;
    TsPanel *sPanel12;
    TsPanel *sPanel13;
    TDBGrid *DBGrid4;
    // sPanel14: the details strip: journey out (right), journey back (middle), amounts
    // (left), the columns parted by sPanel16 and sPanel17; sPanel20: the order total.
    TsPanel *sPanel14;
    TsLabelFX *sLabelFX6;
    TsLabelFX *sLabelFX7;
    TsLabelFX *sLabelFX8;
    TDBText *DBText6;
    TDBText *DBText7;
    TDBText *DBText8;
    TsPanel *sPanel16;
    TsLabelFX *sLabelFX9;
    TsLabelFX *sLabelFX10;
    TsLabelFX *sLabelFX11;
    TDBText *DBText9;
    TDBText *DBText10;
    TDBText *DBText11;
    TsPanel *sPanel17;
    TsLabelFX *sLabelFX12;
    TsLabelFX *sLabelFX13;
    TsLabelFX *sLabelFX14;
    TDBText *DBText15;
    TDBText *DBText16;
    TDBText *DBText17;
    TsPanel *sPanel20;
    TsLabelFX *sLabelFX15;
    TDBText *DBText12;
    TsLabelFX *sLabelFX16;
    // sPanel15: the button panel (list mode): month filter, the current worker, the order
    // buttons; Edit2013: the statement preview's hidden scratch edit.
    TsPanel *sPanel15;
    TImage *Image3;
    TLabel *Label13;
    TsComboBox *sComboBox3;
    TLabel *Label14;
    TDBText *DBText18;
    TLabel *Label17;
    TDBText *DBText13;
    TsBitBtn *sBitBtn19;
    TsBitBtn *sBitBtn7;
    TsBitBtn *sBitBtn10;
    TsBitBtn *sBitBtn12;
    TEdit *Edit2013;
    // sPanel18: the entry panel (entry mode), in place of the button panel: month, order
    // number, journey out and back, each a caption and its entry.
    TsPanel *sPanel18;
    TLabel *Label2;
    TsComboBox *sComboBox2;
    TLabel *Label3;
    TDBEdit *DBEdit6;
    TLabel *Label4;
    TDBEdit *DBEdit5;
    TLabel *Label6;
    TDateTimePicker *DateTimePicker1;
    TLabel *Label7;
    TDBEdit *DBEdit7;
    TLabel *Label8;
    TDBEdit *DBEdit4;
    TLabel *Label9;
    TDateTimePicker *DateTimePicker2;
    TLabel *Label10;
    TDBEdit *DBEdit8;
    // The entry panel's groups: subject; means of transport with its amount; meals and nights.
    TGroupBox *GroupBox1;
    TDBEdit *DBEdit9;
    TGroupBox *GroupBox2;
    TsComboBox *sComboBox1;
    TLabel *Label5;
    TDBEdit *DBEdit3;
    TGroupBox *GroupBox3;
    TLabel *Label11;
    TDBEdit *DBEdit1;
    TLabel *Label12;
    TDBEdit *DBEdit2;
    // Panel2: the reduction box with its percent; then cancel and OK.
    TPanel *Panel2;
    TCheckBox *CheckBox1;
    TLabel *Label15;
    TDBEdit *DBEdit10;
    TsBitBtn *sBitBtn16;
    TsBitBtn *sBitBtn17;
    // sPanel3: workers panel; sPanel8 its header, sPanel9 its body with the workers' list
    // DBGrid1 and the add, edit and delete buttons.
    TsPanel *sPanel3;
    TsPanel *sPanel8;
    TsPanel *sPanel9;
    TDBGrid *DBGrid1;
    TsBitBtn *sBitBtn13;
    TsBitBtn *sBitBtn14;
    TsBitBtn *sBitBtn15;
    // sPanel21: home panel, on top of the other two, filled by its picture.
    TsPanel *sPanel21;
    TImage *Image8;
    // sPanel2: the picture column.
    TsPanel *sPanel2;
    TImage *Image1;
    // sPanel4: the bottom bar, with its pictures, its caption line and the close button.
    TsPanel *sPanel4;
    TImage *Image4;
    TsLabelFX *sLabelFX5;
    TImage *Image5;
    TImage *Image6;
    TImage *Image7;
    TsBitBtn *sBitBtn32;

    // Timer1: the clock's tick; the ribbon's picture lists.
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

    // Handlers.
    void Timer1Timer(QObject *Sender);
    void sSpeedButton2Click(QObject *Sender);
    void sSpeedButton8Click(QObject *Sender);
    void sSpeedButton1Click(QObject *Sender);
    void sSpeedButton10Click(QObject *Sender);
    void sSpeedButton4Click(QObject *Sender);
    void sSpeedButton5Click(QObject *Sender);
    void sSpeedButton3Click(QObject *Sender);
    void sSpeedButton9Click(QObject *Sender);
    void sSpeedButton6Click(QObject *Sender);
    void sTrackBar1Change(QObject *Sender);
    void sTrackBar2Change(QObject *Sender);
    void sBitBtn32Click(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action);
    // The workers panel: add, edit and delete a worker.
    void sBitBtn13Click(QObject *Sender);
    void sBitBtn14Click(QObject *Sender);
    void sBitBtn15Click(QObject *Sender);
    // The expenses panel's handlers.
    void sBitBtn7Click(QObject *Sender);
    void sBitBtn10Click(QObject *Sender);
    void sBitBtn12Click(QObject *Sender);
    void sComboBox3Change(QObject *Sender);
    void sBitBtn17Click(QObject *Sender);
    void sBitBtn16Click(QObject *Sender);
    void sComboBox1Change(QObject *Sender);
    void CheckBox1Click(QObject *Sender);
    // The statement preview.
    void sBitBtn19Click(QObject *Sender);

private:
    void createSkinning();
    void createTables();
    void createRibbon();
    void createMainPage();
    void createAppearancePage();
    void createInformationPage();
    void createYearStrip();
    void createContentPanels();
    void createWorkersPanel();
    void createPictureColumnAndBottomBar();
    void bindHandlers();
    void bindWorkersHandlers();
    // The expenses panel (Unit1ExpensesLayout.cpp, Unit1Expenses.cpp).
    void createExpensesPanel();
    void createOrderList();
    void createDetailsStrip();
    void createButtonPanel();
    void createEntryPanel();
    void createEntryGroups();
    void setEntryTabOrder();
    void bindExpensesHandlers();
    void openTables();
};

extern TForm1 *Form1;
