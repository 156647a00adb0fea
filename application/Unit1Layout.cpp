// The main window's components, their settings, places and sizes.
#include "application/Unit1.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/Unit10.h"
#include "application/Unit9.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Picture.h"
#include "controls/Timer.h"
#include "dbcontrols/TDBText.h"
#include "skin/TsAlphaImageList.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/SkinPrefetch.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSkinProvider.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTitleBar.h"
#include "skin/TsTrackBar.h"
#include "tools/pictures/Pictures.h"

#include <QImage>
#include <algorithm>

using FormKit::component;
using FormKit::declareField;
using FormKit::panel;
using FormKit::picture;
using FormKit::place;
using FormKit::windowsFont;
using namespace Colours;

namespace {

// One caption serves the window frame, the title bar item and the first line of the information
// label.
const QString WindowCaption = QStringLiteral("برنامج تسيير نفقات المهام والتنقلات");

TsSkinManager *skinManager(QObject *owner, const char *name, const char *skinName)
{
    // Every manager reads its skin from the same folder, FormKit::SkinsFolder.
    auto *manager = component<TsSkinManager>(owner, name);
    manager->setSkinDirectory(FormKit::SkinsFolder);
    manager->setSkinName(QString::fromLatin1(skinName));
    return manager;
}

// A label of the information page: blue Times New Roman bold 9 point, centred.
TLabel *infoLabel(QWidget *parent, const char *name, QRect r, const QString &caption)
{
    // The label's place and size come from the rectangle, and its look is fixed here.
    auto *label = place<TLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    label->setFont(windowsFont(QStringLiteral("Times New Roman"), 9, true));
    label->setFontColor(clBlue);
    label->setAlignment(Qt::AlignCenter);
    label->setCaption(caption);
    return label;
}

TDBText *dbText(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field)
{
    // Values are centred and drawn opaque on a cl3DLight fill, not over their parent.
    TDBText *text = FormKit::fieldText(parent, name, r, source, field);
    text->setAlignment(Qt::AlignCenter);
    text->setColor(cl3DLight);
    text->setTransparent(false);
    return text;
}

} // namespace

TForm1::TForm1()
{
    // The window is framed with the shared caption, a dialog border and a place at the centre of
    // the desktop.
    FormKit::frameForm(*this, "Form1", WindowCaption, bsDialog, poDesktopCenter);

    // The order matters. The skin managers and provider come first, because panels take managers
    // and sPanel1 lives in the provider's client area. The tables and data sources come next,
    // because the panels bind controls to them. The tables are opened only after everything is
    // built and the handlers are bound.
    createSkinning();
    createTables();
    // sPanel1 is 956 × 638, the same as the client size given to the skin provider.
    sPanel1 = panel(sSkinProvider1->clientArea(), "sPanel1", {0, 0, 956, 638}, nullptr, "PANEL");
    createRibbon();
    createYearStrip();
    createContentPanels();
    createPictureColumnAndBottomBar();
    Timer1 = component<TTimer>(this, "Timer1");
    // The timer fires every 1000 milliseconds, once a second.
    Timer1->setInterval(1000);
    bindHandlers();
    openTables();
    // Forms built before this one name its skin managers.
    if (Form9)
        Form9->useSkinManagers(*this);
    if (Form10)
        Form10->useSkinManagers(*this);
}

namespace {
// The skins of sSkinManager1 .. sSkinManager7.
const char *const ManagerSkins[] = {"Acryl", "AutumnSky", "AlterMetro", "Aluminium", "DarkMetro", "Air", "AlterMetro"};
} // namespace

// The names come from the same table createSkinning uses, so both always name the same skins in
// the same order.
void TForm1::readSkinsAhead()
{
    QStringList names;
    for (const char *skin : ManagerSkins)
        names << QString::fromLatin1(skin);
    SkinPrefetch::start(FormKit::SkinsFolder, names);
}

void TForm1::createSkinning()
{
    // The first manager created is the default one.
    sSkinManager1 = skinManager(this, "sSkinManager1", ManagerSkins[0]);
    sSkinManager2 = skinManager(this, "sSkinManager2", ManagerSkins[1]);
    sSkinManager3 = skinManager(this, "sSkinManager3", ManagerSkins[2]);
    sSkinManager4 = skinManager(this, "sSkinManager4", ManagerSkins[3]);
    sSkinManager5 = skinManager(this, "sSkinManager5", ManagerSkins[4]);
    sSkinManager6 = skinManager(this, "sSkinManager6", ManagerSkins[5]);
    sSkinManager7 = skinManager(this, "sSkinManager7", ManagerSkins[6]);

    sSkinProvider1 = new TsSkinProvider(this);
    sSkinProvider1->setObjectName(QStringLiteral("sSkinProvider1"));
    sSkinProvider1->setMakeSkinMenu(true);
    // The skin provider is given a snap buffer of 20.
    sSkinProvider1->setSnapBuffer(20);
    sTitleBar2 = new TsTitleBar(this);
    sTitleBar2->setObjectName(QStringLiteral("sTitleBar2"));
    // The menu button is 47 × 22 in Tahoma 8. The caption item is 179 × 21 and uses the FORMTITLE
    // section.
    TsTitleItem *menuButton = sTitleBar2->addItem(TsTitleItem::Kind::MenuButton, QStringLiteral("القائمة"), 47, 22);
    menuButton->setFont(windowsFont(QStringLiteral("Tahoma"), 8));
    TsTitleItem *title = sTitleBar2->addItem(TsTitleItem::Kind::Caption, WindowCaption, 179, 21);
    title->SkinSection = QStringLiteral("FORMTITLE");
    sSkinProvider1->setTitleBar(sTitleBar2);
    sSkinProvider1->setClientSize(QSize(956, 638));
}

// Each data source is declared right after its table because later declarations take it. Table3 is
// given DataSource2 and Table2's Num. Table5, Table6 and Table7 each take the source declared just
// before them, so this order cannot be changed without breaking those links.
void TForm1::createTables()
{
    using FormKit::declareDetail;
    using FormKit::declareSource;
    using FormKit::declareTable;

    Table1 = declareTable(this, "Table1", "soci.db");
    DataSource1 = declareSource(this, "DataSource1", Table1);
    Table1Nom_socite = declareField<TStringField>(Table1, "Nom_socite", 100);
    Table1Commune = declareField<TStringField>(Table1, "Commune", 100);
    Table1Dayra = declareField<TStringField>(Table1, "Dayra", 100);
    Table1Wellaya = declareField<TStringField>(Table1, "Wellaya", 100);
    Table1A = declareField<TFloatField>(Table1, "A");
    Table1B = declareField<TFloatField>(Table1, "B");
    Table1A_b = declareField<TCurrencyField>(Table1, "A_b");
    Table1A_b1 = declareField<TCurrencyField>(Table1, "A_b1");
    Table1A_b2 = declareField<TCurrencyField>(Table1, "A_b2");
    Table1C = declareField<TFloatField>(Table1, "C");
    Table1D = declareField<TFloatField>(Table1, "D");
    Table1C_d = declareField<TCurrencyField>(Table1, "C_d");
    Table1C_d1 = declareField<TCurrencyField>(Table1, "C_d1");
    Table1C_d2 = declareField<TCurrencyField>(Table1, "C_d2");
    Table1ANNE = declareField<TStringField>(Table1, "ANNE", 4);
    Table1Bab = declareField<TStringField>(Table1, "Bab", 4);
    Table1Babf = declareField<TStringField>(Table1, "Babf", 4);
    Table1Bound = declareField<TStringField>(Table1, "Bound", 4);

    Table2 = declareTable(this, "Table2", "emp.db");
    DataSource2 = declareSource(this, "DataSource2", Table2);
    Table2Num = declareField<TAutoIncField>(Table2, "Num");
    Table2Nom_prenom = declareField<TStringField>(Table2, "Nom_prenom", 200);
    Table2Prenom = declareField<TStringField>(Table2, "Prenom", 200);
    Table2Rotba = declareField<TStringField>(Table2, "Rotba", 100);
    Table2Sinf = declareField<TFloatField>(Table2, "Sinf");
    Table2Istidlali = declareField<TFloatField>(Table2, "Istidlali");
    Table2Silk = declareField<TStringField>(Table2, "Silk", 100);
    Table2Cho3ba = declareField<TStringField>(Table2, "Cho3ba", 100);
    Table2Silk_cho = declareField<TStringField>(Table2, "Silk_cho", 100);
    Table2Calite_poste = declareField<TStringField>(Table2, "Calite_poste", 100);
    Table2Model = declareField<TStringField>(Table2, "Model", 100);

    // The order fields below are the ones DataSource3 feeds to the order list, the details strip
    // and the entry panel.
    Table3 = declareDetail(this, "Table3", "ordre_mission.DB", "num empl", DataSource2, "Num");
    DataSource3 = declareSource(this, "DataSource3", Table3);
    Table3Num_o_m = declareField<TAutoIncField>(Table3, "Num_o_m");
    Table3Num_emplo = declareField<TFloatField>(Table3, "Num_emplo");
    Table3Num_o_me = declareField<TStringField>(Table3, "Num_o_me", 9);
    Table3Moin = declareField<TStringField>(Table3, "Moin", 10);
    Table3Mawdou_mission = declareField<TStringField>(Table3, "Mawdou_mission", 50);
    Table3Dahab = declareField<TStringField>(Table3, "Dahab", 20);
    Table3Wosol = declareField<TStringField>(Table3, "Wosol", 20);
    Table3Date_d_allez = declareField<TDateField>(Table3, "Date_d_allez");
    Table3Saa_d_allez = declareField<TStringField>(Table3, "Saa_d_allez", 5);
    Table3Date_d_router = declareField<TDateField>(Table3, "Date_d_router");
    Table3Saa_d_router = declareField<TStringField>(Table3, "Saa_d_router", 5);
    Table3Wassila_nakle = declareField<TStringField>(Table3, "Wassila_nakle", 30);
    Table3Sayara = declareField<TStringField>(Table3, "Sayara", 30);
    Table3Adad_wajabet = declareField<TFloatField>(Table3, "Adad_wajabet");
    Table3Adad_mabit = declareField<TFloatField>(Table3, "Adad_mabit");
    Table3TAKHFID = declareField<TFloatField>(Table3, "TAKHFID");
    Table3Tot_akl = declareField<TCurrencyField>(Table3, "Tot_akl");
    Table3Tot_iwa = declareField<TCurrencyField>(Table3, "Tot_iwa");
    Table3Tot_tran = declareField<TCurrencyField>(Table3, "Tot_tran");
    Table3Total = declareField<TCurrencyField>(Table3, "Total");

    Table4 = declareTable(this, "Table4", "1silk.db");
    DataSource4 = declareSource(this, "DataSource4", Table4);
    Table5 = declareDetail(this, "Table5", "2cho.DB", "n_slk", DataSource4, "N");
    DataSource5 = declareSource(this, "DataSource5", Table5);
    Table6 = declareDetail(this, "Table6", "3slk.DB", "n_ch", DataSource5, "N");
    DataSource6 = declareSource(this, "DataSource6", Table6);
    Table7 = declareDetail(this, "Table7", "4rotb.DB", "n_slk", DataSource6, "N");
    DataSource7 = declareSource(this, "DataSource7", Table7);
    // The fields of the four classification tables are declared in one call once all four tables
    // exist.
    declareClassificationFields(*this, Table4, Table5, Table6, Table7);
}

void TForm1::openTables()
{
    // All seven tables are opened together, after every data-aware control is linked to its
    // source.
    FormKit::openTables({Table1, Table2, Table3, Table4, Table5, Table6, Table7});
}

void TForm1::createRibbon()
{
    // Pictures are added as loaders in the order of the main page's image indices 0 to 8: the
    // first loader is image 0, the last is image 8.
    ImageList32 = new TsAlphaImageList(32, 32, this);
    ImageList32->setObjectName(QStringLiteral("ImageList32"));
    for (const char *resource : {Pictures::Ribbon::home, Pictures::Ribbon::workers, Pictures::Ribbon::expenses,
                                 Pictures::Ribbon::emptyData, Pictures::Ribbon::classification,
                                 Pictures::Ribbon::accounting, Pictures::Ribbon::establishment,
                                 Pictures::Ribbon::users, Pictures::Ribbon::about})
        ImageList32->AddLoader(deferredPicture(QString::fromLatin1(resource)));
    ImageList16 = new TsAlphaImageList(16, 16, this);
    ImageList16->setObjectName(QStringLiteral("ImageList16"));
    for (const char *resource : Pictures::Tabs::imageList16)
        ImageList16->AddLoader(deferredPicture(QString::fromLatin1(resource)));

    // The ribbon spans the top of sPanel1 with a 1-pixel margin (954 = 956 - 2). Its tabs take
    // their pictures from the 16-pixel list.
    sPageControl1 = place<TsPageControl>(sPanel1, "sPageControl1", 1, 1, 954, 104);
    sPageControl1->setSkinManager(sSkinManager7);
    sPageControl1->setSkinSection(QStringLiteral("RIBBONPAGE"));
    sPageControl1->setTabSection(QStringLiteral("RIBBONTAB"));
    sPageControl1->setTabHeight(26);
    sPageControl1->setTabPadding(4);
    sPageControl1->setImages(ImageList16);
    sPageControl1->setFont(windowsFont(QStringLiteral("Times New Roman"), 10, true));
    sSkinManager7->setPageChangeTime(130); // the ribbon fades from page to page

    // Each sheet is created with the page control as its parent. Its image index points into
    // ImageList16.
    auto page = [this](const char *name, const QString &caption, int imageIndex) {
        auto *sheet = new TsTabSheet(sPageControl1);
        sheet->setObjectName(QString::fromLatin1(name));
        sheet->setCaption(caption);
        sheet->setImageIndex(imageIndex);
        return sheet;
    };
    sTabSheet2 = page("sTabSheet2", QStringLiteral("القائمة الرئيسية"), 2);
    sTabSheet2->setBorderWidth(2);
    sTabSheet1 = page("sTabSheet1", QStringLiteral("اعدادات المظهر"), 3);
    sTabSheet4 = page("sTabSheet4", QStringLiteral("تعليمات"), 6);
    // The main page is made the active page before any page is filled.
    sPageControl1->setActivePage(sTabSheet2);
    createMainPage();
    createAppearancePage();
    createInformationPage();
}

void TForm1::createMainPage()
{
    // All buttons are 64 high at y 0. Each x is the next one's x + 104: 836–942, 732–836, down to
    // 4–108. This leaves 0–4 for the divider.
    auto button = [this](const char *name, const QString &caption, int x, int width, int imageIndex) {
        auto *b = place<TsSpeedButton>(sTabSheet2, name, x, 0, width, 64);
        b->setSkinManager(sSkinManager7);
        b->setSkinSection(QStringLiteral("TOOLBUTTON"));
        b->setFlat(true);
        b->setCaption(caption);
        b->setImages(ImageList32);
        b->setImageIndex(imageIndex);
        // The picture stands to the right of the caption, 8 pixels apart, reflected below
        // (laid out left to right, then mirrored with the window's reading order).
        b->setLayout(GlyphLayout::GlyphLeft);
        b->setSpacing(8);
        b->setReflected(true);
        return b;
    };
    sSpeedButton2 = button("sSpeedButton2", QStringLiteral("الرئيسيــــة"), 836, 106, 0);
    sSpeedButton8 = button("sSpeedButton8", QStringLiteral("الموظفيـــــن"), 732, 104, 1);
    sSpeedButton1 = button("sSpeedButton1", QStringLiteral("النفقــــــات"), 628, 104, 2);
    sSpeedButton10 = button("sSpeedButton10", QStringLiteral("تفريغ البيانـات"), 524, 104, 3);
    sSpeedButton3 = button("sSpeedButton3", QStringLiteral("تعديل الرتب والـوظائــف"), 420, 104, 4);
    sSpeedButton4 = button("sSpeedButton4", QStringLiteral("اعــدادت المحاسبة"), 316, 104, 5);
    sSpeedButton5 = button("sSpeedButton5", QStringLiteral("اعـدادات المؤسسة"), 212, 104, 6);
    sSpeedButton9 = button("sSpeedButton9", QStringLiteral("اعـــــدادات المتستحدمين"), 108, 104, 7);
    sSpeedButton6 = button("sSpeedButton6", QStringLiteral("عـــن البرنامج"), 4, 104, 8);
    // The divider, drawn by the default manager.
    sSpeedButton7 = place<TsSpeedButton>(sTabSheet2, "sSpeedButton7", 0, 0, 4, 64);
    sSpeedButton7->setSkinSection(QStringLiteral("SPEEDBUTTON"));
}

void TForm1::createAppearancePage()
{
    // One font object serves every label of the page. It is captured by value by the deferred
    // measurement below.
    const QFont tahoma = windowsFont(QStringLiteral("Tahoma"), 8);
    auto valueLabel = [&](const char *name, int x, int y) {
        // The value labels sit at x 930, to the right of the bars, which end at 80 + 825 = 905.
        auto *label = place<TsLabel>(sTabSheet1, name, x, y, 0, 13); // its width comes with the page
        label->setLayoutDirection(Qt::LeftToRight);
        label->setFont(tahoma);
        label->setFontColor(clBlack);
        label->setCaption(QStringLiteral("0"));
        return label;
    };
    auto trackBar = [&](const char *name, int y, int min, int max, int frequency) {
        auto *bar = place<TsTrackBar>(sTabSheet1, name, 80, y, 825, 24);
        bar->setSkinSection(QStringLiteral("TRACKBAR"));
        bar->setMin(min);
        bar->setMax(max);
        bar->setPosition(0);
        bar->setPageSize(24);
        bar->setFrequency(frequency);
        bar->setShowTicks(false);
        // Like its caption, the scale reads left to right: 0 at the left end.
        bar->setLayoutDirection(Qt::LeftToRight);
        return bar;
    };
    // A gap of 0 keeps each label flush against the left end of its bar at x 80. For example, 22 +
    // 58 = 80.
    auto stickyLabel = [&](const char *name, QRect r, const QString &caption, TsTrackBar *bar) {
        auto *label = place<TsStickyLabel>(sTabSheet1, name, r.x(), r.y(), r.width(), r.height());
        label->setFont(tahoma);
        label->setFontColor(clBlack);
        label->setCaption(caption);
        label->setLayoutDirection(Qt::LeftToRight); // these two read left to right
        label->setGap(0);
        label->setAttachTo(bar);
        return label;
    };
    // Hue runs from 0 to 360 and saturation from -100 to 100. Both start at 0, and both bars hide
    // their ticks.
    sTrackBar1 = trackBar("sTrackBar1", 4, 0, 360, 36);
    sStickyLabel1 = stickyLabel("sStickyLabel1", {22, 9, 58, 13}, QStringLiteral("HUE Offset:"), sTrackBar1);
    sLabel1 = valueLabel("sLabel1", 930, 7);
    sTrackBar2 = trackBar("sTrackBar2", 44, -100, 100, 20);
    sStickyLabel3 = stickyLabel("sStickyLabel3", {26, 49, 54, 13}, QStringLiteral("Saturation:"), sTrackBar2);
    sLabel2 = valueLabel("sLabel2", 930, 47);

    // The labels are measured when the page is first shown: that loads the page's font,
    // which no window needs before then.
    FormKit::whenFirstShown(sTabSheet1, sTabSheet1, [this, tahoma] {
        // Wide enough for the longest value, -100, which reads left to right and stays
        // whole inside the page, however near its right edge the label is placed.
        const int width = QFontMetrics(tahoma).horizontalAdvance(QStringLiteral("-100")) + 2;
        for (TsLabel *value : {sLabel1, sLabel2})
            value->setGeometry(std::min(value->x(), sPageControl1->pageRect().width() - width), value->y(), width, 13);
        // Each pair holds a label and the bar it is attached to.
        for (const auto &[label, bar] : {std::pair{sStickyLabel1, sTrackBar1}, std::pair{sStickyLabel3, sTrackBar2}}) {
            label->adjustSize(); // grows leftwards, away from its track bar:
            label->setAttachTo(bar); // it stands again at the bar's left end
        }
    });
}

void TForm1::createInformationPage()
{
    // The page's font is set before its children are made.
    sTabSheet4->setFont(windowsFont(QStringLiteral("Times New Roman"), 8, true));
    // The name is 13 pixels high and wraps. The three places at y 25 run from the right: 144–217,
    // 80–141 and 8–73.
    DBText1 = dbText(sTabSheet4, "DBText1", {8, 5, 209, 13}, DataSource1, "Nom_socite");
    DBText1->setWordWrap(true);
    DBText2 = dbText(sTabSheet4, "DBText2", {144, 25, 73, 17}, DataSource1, "Commune");
    DBText3 = dbText(sTabSheet4, "DBText3", {80, 25, 61, 17}, DataSource1, "Dayra");
    DBText4 = dbText(sTabSheet4, "DBText4", {8, 25, 65, 17}, DataSource1, "Wellaya");
    const QString placeholder = QStringLiteral(".......................");
    Label16 = infoLabel(sTabSheet4, "Label16", {24, 53, 69, 15}, placeholder);
    Label19 = infoLabel(sTabSheet4, "Label19", {128, 53, 69, 15}, placeholder);
    // A long day and month name outgrows the date's place: it stays centred on it as far as
    // the page's edge and the time allow, and is drawn smaller when it must.
    Label16->setAutoSize(true);
    // The room reaches from the page's left edge to 4 pixels before Label19. For example, 128 - 4
    // = 124.
    Label16->setAutoSizeRoom(0, Label19->x() - 4);
    // The text has three lines, each ending in a newline, inside a 60-pixel-high label.
    Label1 = infoLabel(sTabSheet4, "Label1", {496, 5, 218, 60},
                       WindowCaption + u'\n' + QStringLiteral("لكل المؤسسات والادارات العمومية") + u'\n'
                           + QStringLiteral("لأي استفسار ... لا تترددوا بالاتصال") + u'\n');
    // The picture keeps its proportions inside 65 × 73 at the page's right end.
    Image2 = picture(sTabSheet4, "Image2", {880, 0, 65, 73}, Pictures::Main::information, false);
    Image2->setProportional(true);
}

void TForm1::createYearStrip()
{
    sPanel7 = panel(sPanel1, "sPanel7", {8, 112, 713, 25}, nullptr, "MENULINE");
    // The caption (58–121) starts just right of the year's value (8–57).
    sLabelFX24 = FormKit::shadowedLabel(sPanel7, "sLabelFX24", {58, 4, 63, 19}, QStringLiteral("السنة المالية:"),
                                        "MENUITEM");
    DBText5 = dbText(sPanel7, "DBText5", {8, 6, 49, 17}, DataSource1, "ANNE");
    DBText5->setFont(windowsFont(QStringLiteral("Courier New"), 8));
    // The palette is copied, changed and set back, so only the year's text colour turns red.
    QPalette red = DBText5->palette();
    red.setColor(QPalette::WindowText, clRed);
    DBText5->setPalette(red);
}

void TForm1::createContentPanels()
{
    // Stacked in this order, so that the home panel lies on top.
    sPanel11 = panel(sPanel1, "sPanel11", {8, 144, 713, 439}, sSkinManager4, "PANEL");
    createExpensesPanel();
    createWorkersPanel();
    sPanel21 = panel(sPanel1, "sPanel21", {8, 144, 713, 441}, sSkinManager6, "PANEL");
    Image8 = picture(sPanel21, "Image8", {1, 1, 711, 439}, Pictures::Main::home, true);
}

void TForm1::createPictureColumnAndBottomBar()
{
    // The picture column spans x 725–950, 4 pixels right of the 8–721 content area. Its picture
    // sits inside a 1-pixel border.
    sPanel2 = panel(sPanel1, "sPanel2", {725, 110, 225, 523}, nullptr, "PANEL");
    Image1 = picture(sPanel2, "Image1", {1, 1, 223, 521}, Pictures::Main::pictureColumn, true);

    // The bottom bar spans y 589–630 in the 638-pixel sPanel1. The emblem sits at its right end
    // (672–713).
    sPanel4 = panel(sPanel1, "sPanel4", {8, 589, 713, 41}, sSkinManager5, "PANEL");
    Image4 = picture(sPanel4, "Image4", {672, 0, 41, 41}, Pictures::Main::bottomEmblem, false);
    Image4->setTransparent(true);
    // The label ends at 673, where the emblem begins. Its text is aligned to the right.
    sLabelFX5 = place<TsLabelFX>(sPanel4, "sLabelFX5", 200, 12, 473, 19);
    sLabelFX5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sLabelFX5->setSkinManager(sSkinManager5);
    // The three small pictures are made after the label, so they lie above it within its span.
    Image5 = picture(sPanel4, "Image5", {512, 10, 25, 25}, Pictures::Main::bottomCalendar, false);
    Image6 = picture(sPanel4, "Image6", {414, 10, 25, 25}, Pictures::Main::bottomCoins, false);
    Image7 = picture(sPanel4, "Image7", {320, 10, 25, 25}, Pictures::Main::bottomCar, false);
    for (TImage *image : {Image5, Image6, Image7})
        image->setTransparent(true);
    // The close button at the bar's left end uses the same manager as the bar, sSkinManager5.
    sBitBtn32 = FormKit::pictureButton(sPanel4, "sBitBtn32", {6, 8, 123, 25}, QStringLiteral("إغـــــــــــلاق"),
                                       Pictures::Main::close, sSkinManager5);
}
