// The expenses panel of the main window: the order list, the details strip, and on the
// right the button panel or, in its place, the entry panel.
#include "application/Unit1.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/OrderLists.h"
#include "controls/CheckBox.h"
#include "controls/DateTimePicker.h"
#include "controls/Edit.h"
#include "controls/GroupBox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBText.h"
#include "regional/Regional.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

using FormKit::fieldEdit;
using FormKit::panel;
using FormKit::pictureButton;
using FormKit::place;
using FormKit::windowsFont;
using namespace Colours;

namespace {

// Every order's two dates start here, for the whole run.
const QDate PickerStart(2013, 5, 20);

// Sets the skin manager first and then the section name, which is taken as Latin-1 text. listCombo
// and the two entry buttons are skinned through here.
void skin(SkinClient *control, TsSkinManager *manager, const char *section)
{
    control->setSkinManager(manager);
    control->setSkinSection(QString::fromLatin1(section));
}

// The picture takes the parent's rectangle at the moment of the call. So the parent must already
// have its final size, as the panels made just before do.
TImage *background(QWidget *parent, const char *name, const char *resource)
{
    return FormKit::picture(parent, name, parent->rect(), resource, true);
}

// A caption of the details strip.
TsLabelFX *stripCaption(QWidget *parent, const char *name, QRect r, const QString &caption)
{
    return FormKit::shadowedLabel(parent, name, r, caption, "MENUITEM");
}

// Only the horizontal part of the alignment comes from the caller; vertical centring is always
// added. For example, Qt::AlignRight becomes Qt::AlignRight | Qt::AlignVCenter, and the default
// gives left and centred.
TDBText *fieldText(QWidget *parent, const char *name, QRect r, TDataSource *source, const char *field,
                   Qt::Alignment alignment = Qt::AlignLeft)
{
    TDBText *text = FormKit::fieldText(parent, name, r, source, field);
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

// A caption of the right-hand column of the button and entry panels.
TLabel *caption(QWidget *parent, const char *name, QRect r, const QString &text)
{
    // The position and size are given as one rectangle and passed on as the four numbers place
    // expects.
    auto *label = place<TLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setCaption(text);
    return label;
}

// The items must not be empty, because the edit text is taken from the first of them.
TsComboBox *listCombo(QWidget *parent, const char *name, QRect r, TsSkinManager *manager, const QStringList &items)
{
    auto *combo = place<TsComboBox>(parent, name, r.x(), r.y(), r.width(), r.height());
    skin(combo, manager, "COMBOBOX");
    combo->setItems(items);
    // The first name as its text, no item chosen.
    combo->setCurrentIndex(-1);
    combo->setEditText(items.first());
    return combo;
}

TDateTimePicker *datePicker(QWidget *parent, const char *name, QRect r)
{
    auto *picker = place<TDateTimePicker>(parent, name, r.x(), r.y(), r.width(), r.height());
    // The display format is read from the regional settings once, when the picker is made. A later
    // change of the setting does not reach an existing picker.
    picker->setDisplayFormat(Regional::settings().shortDateFormat);
    picker->setDate(PickerStart);
    return picker;
}

} // namespace

// Later siblings lie above earlier ones, so the background comes first and everything else is
// drawn over it. The header is 489 pixels wide, level with the 481-pixel list and strip that start
// at x 8.
void TForm1::createExpensesPanel()
{
    Image11 = background(sPanel11, "Image11", Pictures::Expenses::background);
    sPanel12 = panel(sPanel11, "sPanel12", {0, 1, 489, 33}, sSkinManager4, "TB_MENUBTN",
                     QStringLiteral("المهام والتنقلات"));
    sPanel12->setFontColor(clMaroon);
    createOrderList();
    createDetailsStrip();
    // The button panel and the entry panel lie one over the other; one is visible.
    sPanel15 = panel(sPanel11, "sPanel15", {500, 2, 209, 433}, sSkinManager2, "TOOLBAR");
    createButtonPanel();
    sPanel18 = panel(sPanel11, "sPanel18", {500, 2, 209, 433}, sSkinManager3, "PANEL_LOW");
    createEntryPanel();
    // The entry panel is created after the button panel and so lies on top of it. Hiding it once
    // its children exist leaves the button panel showing.
    sPanel18->setVisible(false);
}

void TForm1::createOrderList()
{
    // The grid sits inside the panel with a 1-pixel border on each side: 481 - 2 = 479 and 303 - 2
    // = 301.
    sPanel13 = panel(sPanel11, "sPanel13", {8, 40, 481, 303}, sSkinManager2, "PANEL");
    DBGrid4 = place<TDBGrid>(sPanel13, "DBGrid4", 1, 1, 479, 301);
    DBGrid4->setDataSource(DataSource3);
    // The first option is wrapped in TDBGridOptions so that the following | operators combine into
    // one option set.
    DBGrid4->setOptions(TDBGridOptions(dgTitles) | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
    DBGrid4->setColor(clInactiveBorder);
    DBGrid4->setFixedColor(clBlack);
    DBGrid4->setTitleFontColor(clMenuBar);
    // All columns centre both their title and their cells and share the same colours. Their
    // widths, 84 + 283 + 100 = 467, leave 12 of the grid's 479 pixels.
    auto column = [](const char *field, const QString &title, int width) {
        return TColumn{.FieldName = QString::fromLatin1(field),
                       .Title = {.Caption = title, .Alignment = Qt::AlignCenter, .Color = clPurple},
                       .Width = width,
                       .Alignment = Qt::AlignCenter,
                       .Color = clHighlightText};
    };
    // From the right.
    DBGrid4->setColumns({column("Num_o_me", QStringLiteral("رقم الأمر بالمهمة"), 84),
                         column("Mawdou_mission", QStringLiteral("موضوع المهمة"), 283),
                         column("Moin", QStringLiteral("الشهر"), 100)});
}

// Three columns of a caption and its value, from the right: journey out, journey back,
// amounts; the total box at the left end.
void TForm1::createDetailsStrip()
{
    // No skin manager is given to the strip panel, unlike the order list's panel.
    sPanel14 = panel(sPanel11, "sPanel14", {8, 352, 481, 81}, nullptr, "PANEL");
    // Rows of 26 pixels: a value that does not fit its place takes a second line.
    auto row = [](int x, int width, int index) { return QRect(x, 1 + 26 * index, width, 26); };
    // Column one has captions at 438–478 and values at 377–436, with a 5-pixel divider at 371.
    // Column two has captions at 327–368, values at 266–325 and a divider at 260. Column three has
    // captions at 213–258 and values at 124–212, just right of the total box at 0–121.
    sLabelFX6 = stripCaption(sPanel14, "sLabelFX6", row(438, 40, 0), QStringLiteral("الذهاب :"));
    sLabelFX7 = stripCaption(sPanel14, "sLabelFX7", row(438, 40, 1), QStringLiteral("التاريخ :"));
    sLabelFX8 = stripCaption(sPanel14, "sLabelFX8", row(438, 40, 2), QStringLiteral("الساعة :"));
    DBText6 = fieldText(sPanel14, "DBText6", row(377, 59, 0), DataSource3, "Dahab");
    DBText7 = fieldText(sPanel14, "DBText7", row(377, 59, 1), DataSource3, "Date_d_allez", Qt::AlignRight);
    DBText8 = fieldText(sPanel14, "DBText8", row(377, 59, 2), DataSource3, "Saa_d_allez");
    sPanel16 = place<TsPanel>(sPanel14, "sPanel16", 371, 2, 5, 77);
    sLabelFX9 = stripCaption(sPanel14, "sLabelFX9", row(327, 41, 0), QStringLiteral("الإيــاب :"));
    sLabelFX10 = stripCaption(sPanel14, "sLabelFX10", row(327, 41, 1), QStringLiteral("التاريخ :"));
    sLabelFX11 = stripCaption(sPanel14, "sLabelFX11", row(327, 41, 2), QStringLiteral("الساعة :"));
    DBText9 = fieldText(sPanel14, "DBText9", row(266, 59, 0), DataSource3, "Wosol");
    DBText10 = fieldText(sPanel14, "DBText10", row(266, 59, 1), DataSource3, "Date_d_router", Qt::AlignRight);
    DBText11 = fieldText(sPanel14, "DBText11", row(266, 59, 2), DataSource3, "Saa_d_router");
    sPanel17 = place<TsPanel>(sPanel14, "sPanel17", 260, 2, 5, 77);
    sLabelFX12 = stripCaption(sPanel14, "sLabelFX12", row(213, 45, 0), QStringLiteral("الوجبات :"));
    sLabelFX13 = stripCaption(sPanel14, "sLabelFX13", row(213, 45, 1), QStringLiteral("الايــواء :"));
    sLabelFX14 = stripCaption(sPanel14, "sLabelFX14", row(213, 45, 2), QStringLiteral("النقــــل :"));
    DBText15 = fieldText(sPanel14, "DBText15", row(124, 88, 0), DataSource3, "Tot_akl", Qt::AlignRight);
    DBText16 = fieldText(sPanel14, "DBText16", row(124, 88, 1), DataSource3, "Tot_iwa", Qt::AlignRight);
    DBText17 = fieldText(sPanel14, "DBText17", row(124, 88, 2), DataSource3, "Tot_tran", Qt::AlignRight);
    // All nine values wrap. Dates and amounts are right-aligned, the others left-aligned.
    for (TDBText *value : {DBText6, DBText7, DBText8, DBText9, DBText10, DBText11, DBText15, DBText16, DBText17})
        value->setWordWrap(true);

    sPanel20 = panel(sPanel14, "sPanel20", {0, 0, 121, 81}, sSkinManager3, "ALPHACOMBOBOX");
    sLabelFX15 = place<TsLabelFX>(sPanel20, "sLabelFX15", 2, 3, 117, 17);
    sLabelFX15->setAlignment(Qt::AlignCenter);
    sLabelFX15->setCaption(QStringLiteral("مجموع نفقات المهمة"));
    // The total fills 27–119 of the box below its title. The currency label at 3–27 sits to its
    // left, about level with the middle of the value's 22–78 height.
    DBText12 = fieldText(sPanel20, "DBText12", {27, 22, 92, 56}, DataSource3, "Total", Qt::AlignRight);
    DBText12->setFont(windowsFont(QStringLiteral("Times New Roman"), 14, true)); // 19 pixels
    DBText12->setWordWrap(true);
    // The palette is copied, changed and set back, so only the text colour differs from the
    // value's inherited palette.
    QPalette red = DBText12->palette();
    red.setColor(QPalette::WindowText, clRed);
    DBText12->setPalette(red);
    sLabelFX16 = place<TsLabelFX>(sPanel20, "sLabelFX16", 3, 38, 24, 22);
    sLabelFX16->setFont(windowsFont(QStringLiteral("Times New Roman"), 12, true)); // 16 pixels
    sLabelFX16->setCaption(QStringLiteral("د.ج"));
}

void TForm1::createButtonPanel()
{
    Image3 = background(sPanel15, "Image3", Pictures::Expenses::buttonPanel);
    // The captions run from x 133 to 203 inside the 209-pixel panel. The values span 8–129.
    Label13 = caption(sPanel15, "Label13", {133, 16, 70, 21}, QStringLiteral("الشهــــــــر :"));
    sComboBox3 = listCombo(sPanel15, "sComboBox3", {32, 16, 97, 21}, sSkinManager2, OrderLists::monthNames());
    sComboBox3->setColor(clPaleBlue);
    sComboBox3->setFontColor(clBlack);
    // A long name takes a second line.
    Label14 = caption(sPanel15, "Label14", {133, 48, 70, 17}, QStringLiteral("الاســـــــــم :"));
    // Each name is 30 pixels high for two lines. The first ends at y 78, before the next row at
    // 82.
    DBText18 = fieldText(sPanel15, "DBText18", {8, 48, 121, 30}, DataSource2, "Nom_prenom");
    Label17 = caption(sPanel15, "Label17", {133, 82, 70, 17}, QStringLiteral("اللقـــــــــب :"));
    DBText13 = fieldText(sPanel15, "DBText13", {8, 82, 121, 30}, DataSource2, "Prenom");
    for (TDBText *name : {DBText18, DBText13}) {
        // This replaces the vertical centring that fieldText added: a wrapped name starts at the
        // top of its place instead.
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        name->setWordWrap(true);
    }
    // The buttons are 161 pixels wide at x 24. They stand 40 pixels apart (y 128, 168, 208, 248)
    // and are 33 high, leaving 7 pixels between them.
    auto button = [this](const char *name, int y, const QString &text, const char *glyph) {
        return pictureButton(sPanel15, name, {24, y, 161, 33}, text, glyph);
    };
    sBitBtn19 = button("sBitBtn19", 128, QStringLiteral("معاينة قبل الطباعة "), Pictures::Expenses::preview);
    sBitBtn7 = button("sBitBtn7", 168, QStringLiteral("اضافة أمـــر بمهمة "), Pictures::Expenses::addOrder);
    sBitBtn10 = button("sBitBtn10", 208, QStringLiteral("تعديل أمــــر بمهمة "), Pictures::Expenses::editOrder);
    sBitBtn12 = button("sBitBtn12", 248, QStringLiteral("حذف أمــــــر بمهمة "), Pictures::Expenses::deleteOrder);
    Edit2013 = place<TEdit>(sPanel15, "Edit2013", 0, 0, 0, 21);
    Edit2013->setVisible(false);
}

// Captions in a right-hand column, entries in a left-hand column 121 pixels wide.
void TForm1::createEntryPanel()
{
    // Rows are 23 pixels apart and 21 high, leaving 2 pixels. The eighth row (index 7) starts at 5
    // + 161 = 166 and ends at 187, just above the first group at 189.
    auto line = [](int index) { return 5 + 23 * index; };
    auto label = [&](const char *name, int index, const QString &text) {
        // The captions span 133–205 in the 209-pixel panel. The entries end at 129, 4 pixels to
        // the left.
        return caption(sPanel18, name, {133, line(index), 72, 21}, text);
    };
    auto entry = [&](int index) { return QRect(8, line(index), 121, 21); };
    Label2 = label("Label2", 0, QStringLiteral("الشهـــــــــــر :"));
    sComboBox2 = listCombo(sPanel18, "sComboBox2", entry(0), sSkinManager2, OrderLists::monthNames());
    sComboBox2->setColor(clPaleBlue);
    sComboBox2->setFontColor(clBlack);
    Label3 = label("Label3", 1, QStringLiteral("رقـــــــم الأمر :"));
    DBEdit6 = fieldEdit(sPanel18, "DBEdit6", entry(1), DataSource3, "Num_o_me");
    Label4 = label("Label4", 2, QStringLiteral("نقطة الانطلاق :"));
    DBEdit5 = fieldEdit(sPanel18, "DBEdit5", entry(2), DataSource3, "Dahab");
    Label6 = label("Label6", 3, QStringLiteral("تاريخ الذهاب :"));
    DateTimePicker1 = datePicker(sPanel18, "DateTimePicker1", entry(3));
    Label7 = label("Label7", 4, QStringLiteral("ساعة الذهاب :"));
    DBEdit7 = fieldEdit(sPanel18, "DBEdit7", entry(4), DataSource3, "Saa_d_allez");
    Label8 = label("Label8", 5, QStringLiteral("نقطة الوصول :"));
    DBEdit4 = fieldEdit(sPanel18, "DBEdit4", entry(5), DataSource3, "Wosol");
    Label9 = label("Label9", 6, QStringLiteral("تاريـخ الإياب :"));
    DateTimePicker2 = datePicker(sPanel18, "DateTimePicker2", entry(6));
    Label10 = label("Label10", 7, QStringLiteral("ساعـة الإياب :"));
    DBEdit8 = fieldEdit(sPanel18, "DBEdit8", entry(7), DataSource3, "Saa_d_router");
    // The groups continue the column below the eight rows, from y 189 down to 366.
    createEntryGroups();

    // Panel2 spans y 368–395, below the last group (300 + 66 = 366) and above the buttons at 402.
    // Inside it, from the right, are the check box (119–189), the caption (47–117) and the value
    // (4–45).
    Panel2 = place<TPanel>(sPanel18, "Panel2", 8, 368, 193, 27);
    CheckBox1 = place<TCheckBox>(Panel2, "CheckBox1", 119, 3, 70, 21);
    CheckBox1->setCaption(QStringLiteral("التخفيض"));
    Label15 = caption(Panel2, "Label15", {47, 3, 70, 21}, QStringLiteral("نسبة الحساب :"));
    DBEdit10 = fieldEdit(Panel2, "DBEdit10", {4, 3, 41, 21}, DataSource3, "TAKHFID");
    // The rate caption and its entry start hidden, and only the check box shows.
    Label15->setVisible(false);
    DBEdit10->setVisible(false);

    // The two buttons stand side by side at 8–99 and 110–201, 11 pixels apart, with cancel on the
    // right.
    sBitBtn16 = pictureButton(sPanel18, "sBitBtn16", {110, 402, 91, 21}, QStringLiteral("الغاء الأمر"),
                              Pictures::Expenses::cancel);
    sBitBtn17 = pictureButton(sPanel18, "sBitBtn17", {8, 402, 91, 21}, QStringLiteral("مـــــوافق"),
                              Pictures::Expenses::ok);
    // These buttons take sSkinManager4, not the manager of the entry panel that holds them.
    for (TsBitBtn *b : {sBitBtn16, sBitBtn17})
        skin(b, sSkinManager4, "BUTTON");
    // The tab order is set last, because every widget in the chain must already exist.
    setEntryTabOrder();
}

void TForm1::createEntryGroups()
{
    // Every group shares the left edge (8) and width (193) of Panel2 below them.
    auto group = [this](const char *name, int y, int height, const QString &text) {
        auto *box = place<TGroupBox>(sPanel18, name, 8, y, 193, height);
        box->setCaption(text);
        return box;
    };
    // Each group starts just under the one before: 189 + 43 = 232, then 233; 233 + 66 = 299, then
    // 300.
    GroupBox1 = group("GroupBox1", 189, 43, QStringLiteral("موضوع المهمة"));
    DBEdit9 = fieldEdit(GroupBox1, "DBEdit9", {8, 16, 177, 21}, DataSource3, "Mawdou_mission");

    GroupBox2 = group("GroupBox2", 233, 66, QStringLiteral("وسيلـــة النـقل"));
    sComboBox1 = listCombo(GroupBox2, "sComboBox1", {8, 16, 177, 21}, sSkinManager2, OrderLists::meansOfTransport());
    Label5 = caption(GroupBox2, "Label5", {113, 40, 72, 21}, QStringLiteral("مبلغ النقل :"));
    DBEdit3 = fieldEdit(GroupBox2, "DBEdit3", {8, 40, 101, 21}, DataSource3, "Tot_tran");
    // The transport amount and its caption start hidden, leaving only the list in the group.
    Label5->setVisible(false);
    DBEdit3->setVisible(false);

    GroupBox3 = group("GroupBox3", 300, 66, QStringLiteral("الايواء والاطعام"));
    Label11 = caption(GroupBox3, "Label11", {113, 16, 72, 21}, QStringLiteral("عدد الوجبات :"));
    // The two small counts end at x 109, 4 pixels left of their captions at 113.
    DBEdit1 = fieldEdit(GroupBox3, "DBEdit1", {84, 16, 25, 21}, DataSource3, "Adad_wajabet");
    Label12 = caption(GroupBox3, "Label12", {113, 40, 72, 21}, QStringLiteral("الايـــــــــواء :"));
    DBEdit2 = fieldEdit(GroupBox3, "DBEdit2", {76, 40, 33, 21}, DataSource3, "Adad_mabit");
}

// Tab walks the journey first, the groups, the two buttons, then month and number, and
// last the reduction box; hidden entries are passed over.
void TForm1::setEntryTabOrder()
{
    QWidget *const chain[] = {DBEdit5,   DateTimePicker1, DBEdit7,   DBEdit4,    DateTimePicker2,
                              DBEdit8,   DBEdit9,         DBEdit3,   sComboBox1, DBEdit1,
                              DBEdit2,   sBitBtn16,       sBitBtn17, sComboBox2, DBEdit6,
                              CheckBox1, DBEdit10};
    // Each step puts chain[i] after chain[i - 1]. Starting at 1 keeps i - 1 in range, so the 17
    // widgets give 16 links.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
