// The login and the main window stand as their layouts place them: places and sizes
// from the parent's left edge, captions, and the fonts that size their text.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit3.h"
#include "application/Unit4.h"
#include "application/Unit7.h"
#include "application/Unit8.h"
#include "application/Unit9.h"
#include "controls/CheckBox.h"
#include "controls/DateTimePicker.h"
#include "controls/Edit.h"
#include "controls/Image.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "dbcontrols/TDBNavigator.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinProvider.h"
#include "tests/support/DataFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

// One expected widget for expectPlaced. The widget is looked up by objectName and its geometry is
// compared exactly with place. expectCaptions reuses the type but reads place only as a minimum:
// y, height, width and right edge.
struct Placed
{
    // Looked up with findChild over all descendants of the widget passed in, so a name only has to
    // be unique below that widget. Passing a panel, as the rate groups do, narrows the search to
    // that panel.
    const char *name;
    // Relative to the widget's own parent, with x counted from that parent's left edge even in
    // right-to-left forms. Entries in one list can therefore belong to different parents.
    QRect place;
    // An empty string, as given for sSpeedButton7, is still compared; only nullptr skips the
    // check.
    const char *caption; // nullptr: not checked
};

// Reads the visible text by trying three kinds of widget in turn; the first cast that succeeds
// decides which text is read.
QString captionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *panel = qobject_cast<TsPanel *>(widget))
        return panel->Caption();
    // Any other widget yields an empty string, so a caption expected on such a widget fails as a
    // mismatch instead of being skipped.
    return {};
}

// Checks each item in list order. An ASSERT inside this void helper returns from the helper only,
// so a missing name ends the checks of the remaining items while the calling test goes on.
void expectPlaced(QWidget *form, std::initializer_list<Placed> items)
{
    for (const Placed &item : items) {
        auto *widget = form->findChild<QWidget *>(QString::fromLatin1(item.name));
        ASSERT_NE(widget, nullptr) << item.name;
        // geometry() carries the size as well as the position, so both must match to the pixel.
        EXPECT_EQ(widget->geometry(), item.place) << item.name;
        if (item.caption) {
            // Captions in the lists are UTF-8 source literals, hence fromUtf8, while the ASCII
            // names use fromLatin1.
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(item.caption)) << item.name;
        }
    }
}

// The names of the first `count` controls that Tab reaches from `start`, start included.
QStringList tabOrder(QWidget *start, int count)
{
    QStringList names;
    // Follows nextInFocusChain, which also runs through hidden widgets, so the order checked in
    // WorkerDialog includes the hidden edit view's controls. The loop ends once count names are
    // gathered.
    for (QWidget *w = start; w != nullptr && names.size() < count; w = w->nextInFocusChain()) {
        // Skips a widget whose focus is handed on to a proxy, a widget without the Tab bit in its
        // policy (StrongFocus carries it) and a widget without a name.
        if (w->focusProxy() == nullptr && w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty())
            names << w->objectName();
        // Stops before the chain comes back round to start. A chain with fewer qualifying widgets
        // than count then returns a shorter list instead of repeating names, and the comparison
        // fails on length.
        if (w->nextInFocusChain() == start)
            break;
    }
    return names;
}

using LayoutTest = ProgramFixture;

// Every test here calls startProgram before it reads any of the form pointers such as Form9.
TEST_F(LayoutTest, LoginWindow)
{
    startProgram();
    EXPECT_EQ(Form9->size(), QSize(451, 281)); // no frame: the client area is the window
    EXPECT_EQ(Form9->layoutDirection(), Qt::RightToLeft);
    // DBLookupComboBox1 spans x 152 to 336 and sLabelFX6 starts at 337, so the caption sits right
    // against the picker. Both captions end at x 410 (337 + 74 − 1 and 340 + 71 − 1). The buttons
    // at 154 and 248, each 89 wide, leave a 5-pixel gap and the second ends at 336 like the
    // fields.
    expectPlaced(Form9, {{"Image1", {0, 0, 451, 281}, nullptr},
                         {"sLabelFX6", {337, 89, 74, 19}, "المستخـــــــدم :"},
                         {"sLabelFX3", {340, 128, 71, 19}, "كلمة المـــرور :"},
                         {"DBLookupComboBox1", {152, 88, 185, 21}, nullptr},
                         {"sEdit1", {152, 128, 185, 21}, nullptr},
                         {"sBitBtn32", {154, 172, 89, 25}, "مـــــوافق"},
                         {"sBitBtn2", {248, 172, 89, 25}, "الغاء الأمر"}});
}

TEST_F(LayoutTest, MainWindow)
{
    startProgram();
    // The 956 x 638 size is read from the skin provider's client area, not the window. sPanel1
    // fills it at (0, 0).
    EXPECT_EQ(Form1->sSkinProvider1->clientArea()->size(), QSize(956, 638));
    // One title bar, its own: like the login, it asks a window manager for no decorations.
    EXPECT_EQ(Form1->windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    // Compares the whole flag set, so a window with any extra hint, such as stay-on-top, would
    // differ from the login's flags.
    EXPECT_EQ(Form1->windowFlags(), Form9->windowFlags());
    // family() gives the family that was asked for, not one substituted when the text is drawn.
    EXPECT_EQ(Form1->font().family(), QStringLiteral("MS Sans Serif"));
    // The speed buttons step left by 104 from x 836, so sSpeedButton6 ends at 107 and
    // sSpeedButton7 fills the 4 pixels from 0 to 3. Image8's 711 x 439 at (1, 1) is 713 x 441 less
    // one pixel on each side, and Image1's 223 x 521 relates to sPanel2's 225 x 523 the same way.
    expectPlaced(Form1, {{"sPanel1", {0, 0, 956, 638}, nullptr},
                         {"sPageControl1", {1, 1, 954, 104}, nullptr},
                         {"sPanel7", {8, 112, 713, 25}, nullptr},
                         {"sPanel21", {8, 144, 713, 441}, nullptr},
                         {"sPanel3", {8, 144, 713, 439}, nullptr},
                         {"sPanel11", {8, 144, 713, 439}, nullptr},
                         {"sPanel2", {725, 110, 225, 523}, nullptr},
                         {"sPanel4", {8, 589, 713, 41}, nullptr},
                         {"sSpeedButton2", {836, 0, 106, 64}, "الرئيسيــــة"},
                         {"sSpeedButton8", {732, 0, 104, 64}, "الموظفيـــــن"},
                         {"sSpeedButton1", {628, 0, 104, 64}, "النفقــــــات"},
                         {"sSpeedButton10", {524, 0, 104, 64}, "تفريغ البيانـات"},
                         {"sSpeedButton3", {420, 0, 104, 64}, "تعديل الرتب والـوظائــف"},
                         {"sSpeedButton4", {316, 0, 104, 64}, "اعــدادت المحاسبة"},
                         {"sSpeedButton5", {212, 0, 104, 64}, "اعـدادات المؤسسة"},
                         {"sSpeedButton9", {108, 0, 104, 64}, "اعـــــدادات المتستحدمين"},
                         {"sSpeedButton6", {4, 0, 104, 64}, "عـــن البرنامج"},
                         {"sSpeedButton7", {0, 0, 4, 64}, ""},
                         {"sTrackBar1", {80, 4, 825, 24}, nullptr},
                         {"sTrackBar2", {80, 44, 825, 24}, nullptr},
                         {"DBText1", {8, 5, 209, 13}, nullptr},
                         {"DBText5", {8, 6, 49, 17}, nullptr},
                         {"sLabelFX24", {58, 4, 63, 19}, "السنة المالية:"},
                         {"Label19", {128, 53, 69, 15}, "......................."},
                         {"Image8", {1, 1, 711, 439}, nullptr},
                         {"Image1", {1, 1, 223, 521}, nullptr},
                         {"Image4", {672, 0, 41, 41}, nullptr},
                         {"sBitBtn32", {6, 8, 123, 25}, "إغـــــــــــلاق"},
                         {"sBitBtn13", {86, 366, 35, 35}, nullptr},
                         {"sBitBtn14", {46, 366, 35, 35}, nullptr},
                         {"sBitBtn15", {6, 366, 35, 35}, nullptr}});
    // The stacked panels: the home panel on top of the workers and expenses panels.
    const QObjectList stack = Form1->sPanel1->children();
    // children() lists siblings in stacking order, with later ones drawn above earlier ones. These
    // two checks put sPanel21 above sPanel3 and sPanel3 above sPanel11, the three panels that
    // share x 8, y 144 and width 713.
    EXPECT_LT(stack.indexOf(Form1->sPanel11), stack.indexOf(Form1->sPanel3));
    EXPECT_LT(stack.indexOf(Form1->sPanel3), stack.indexOf(Form1->sPanel21));
}

TEST_F(LayoutTest, WorkersList)
{
    startProgram();
    expectPlaced(Form1,
                 {{"sPanel8", {0, 1, 713, 33}, "قائمة العمال والموظفين المستفيدين من المهام والتنقلات"},
                  {"sPanel9", {0, 32, 713, 407}, nullptr},
                  {"DBGrid1", {1, 1, 711, 360}, nullptr}});
    const TDBGrid *grid = Form1->DBGrid1;
    // TDBGridOptions(dgTitles) starts a flag set that the | chain extends. Equality demands
    // exactly these five options, with every other option off.
    EXPECT_EQ(grid->Options(),
              TDBGridOptions(dgTitles) | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
    // pixelSize() gives -1 for a font sized in points, so this also requires the grid's font to be
    // set in pixels.
    EXPECT_EQ(grid->font().pixelSize(), 11);
    struct Column
    {
        const char *field;
        const char *title;
        int width;
    };
    const Column expected[] = {{"Nom_prenom", "الاسم", 150},
                               {"Prenom", "اللقب", 150},
                               {"Rotba", "الوظيفة", 240},
                               {"Sinf", "الصنف", 59},
                               {"Istidlali", "الرقم الاستدلالي", 89}};
    // Checked first, with ASSERT, so the loop below never indexes past the grid's columns.
    ASSERT_EQ(grid->Columns().size(), std::size(expected));
    // Each column's field, caption and width are checked in grid order. Every column and its title
    // are centred, and every title is red.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TColumn &column = grid->Columns()[i];
        EXPECT_EQ(column.FieldName, QString::fromLatin1(expected[i].field));
        EXPECT_EQ(column.Title.Caption, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(column.Width, expected[i].width);
        EXPECT_EQ(column.Alignment, Qt::AlignCenter);
        EXPECT_EQ(column.Title.Alignment, Qt::AlignCenter);
        EXPECT_EQ(column.Title.FontColor, QColor(Qt::red));
    }
    // Tab from the grid reaches the three 35-pixel buttons placed at y 366 in the main window's
    // list. The order sBitBtn13, 14, 15 runs leftward by x: 86, 46, then 6.
    EXPECT_EQ(tabOrder(Form1->DBGrid1, 4), (QStringList{"DBGrid1", "sBitBtn13", "sBitBtn14", "sBitBtn15"}));
}

TEST_F(LayoutTest, WorkerDialog)
{
    startProgram();
    Form3->Show(); // its captions take their widths when it is first shown
    EXPECT_EQ(Form3->size(), QSize(585, 249));
    EXPECT_EQ(Form3->layoutDirection(), Qt::RightToLeft);
    // A flag test, not equality, so other flags may be set as well.
    EXPECT_TRUE(Form3->windowFlags() & Qt::WindowStaysOnTopHint);
    // The read-only view sPanel20 and the edit view sPanel2 take the same 569 x 165 place. Each
    // has a header panel and rows at y 40, 64, 88, 112 and 136, so each field lines up with its
    // counterpart in the other view. DBLookupComboBox4, at 296 and 201 wide, ends at x 496 like
    // DBEdit32 (312 + 185 − 1).
    expectPlaced(Form3, {{"sPanel1", {0, 0, 585, 249}, nullptr},
                         {"sPanel20", {8, 4, 569, 165}, nullptr},
                         {"sPanel21", {0, 0, 569, 29}, "تحديد السلك والرتبة"},
                         {"DBEdit29", {80, 40, 417, 21}, nullptr},
                         {"DBEdit30", {80, 64, 417, 21}, nullptr},
                         {"DBEdit31", {80, 88, 417, 21}, nullptr},
                         {"DBEdit32", {312, 112, 185, 21}, nullptr},
                         {"DBEdit5", {208, 112, 33, 21}, nullptr},
                         {"DBEdit26", {80, 112, 33, 21}, nullptr},
                         {"DBEdit47", {80, 136, 417, 21}, nullptr},
                         {"sBitBtn11", {8, 40, 65, 118}, "تعديل"},
                         {"sPanel2", {8, 4, 569, 165}, nullptr},
                         {"sPanel3", {0, 0, 569, 29}, "تحديد السلك والرتبة"},
                         {"DBLookupComboBox1", {80, 40, 417, 21}, nullptr},
                         {"DBLookupComboBox2", {80, 64, 417, 21}, nullptr},
                         {"DBLookupComboBox3", {80, 88, 417, 21}, nullptr},
                         {"DBLookupComboBox4", {296, 112, 201, 21}, nullptr},
                         {"DBEdit15", {200, 112, 33, 21}, nullptr},
                         {"DBEdit16", {80, 112, 33, 21}, nullptr},
                         {"sComboBox4", {80, 136, 417, 21}, nullptr},
                         {"sBitBtn15", {8, 40, 65, 118}, "حفظ"},
                         {"DBEdit1", {304, 176, 201, 21}, nullptr},
                         {"DBEdit2", {8, 176, 209, 21}, nullptr},
                         {"sPanel4", {8, 208, 569, 33}, nullptr},
                         {"sBitBtn2", {136, 4, 129, 25}, "الغاء الأمر"},
                         {"sBitBtn32", {2, 4, 127, 25}, "مـــــوافق"}});
    // Each row's label stands at its place, right of its control, on the view's width.
    struct Label
    {
        const char *name;
        // Position relative to the label's parent, compared exactly.
        QPoint at;
        const char *caption;
        const char *control; // the control it labels, at its left
    };
    // The labels of the two views mirror each other row by row. Only the class caption's x
    // differs: 250 in the read-only view and 242 in the edit view.
    const Label labels[] = {{"sLabelFX1", {501, 40}, "الســــــــــلك :", "DBEdit29"},
                            {"sLabelFX2", {503, 64}, "الشعبــــــــة :", "DBEdit30"},
                            {"sLabelFX3", {504, 88}, "سلك الشعبة :", "DBEdit31"},
                            {"sLabelFX4", {503, 112}, "الرتبــــــــــة :", "DBEdit32"},
                            {"sLabelFX5", {250, 112}, "الصنـــــف :", "DBEdit5"},
                            {"sLabelFX6", {118, 112}, "الرقم الاستدلالي :", "DBEdit26"},
                            {"sLabelFX7", {502, 136}, "نوع العقـــــد :", "DBEdit47"},
                            {"sLabelFX8", {501, 40}, "الســــــــــلك :", "DBLookupComboBox1"},
                            {"sLabelFX9", {503, 64}, "الشعبــــــــة :", "DBLookupComboBox2"},
                            {"sLabelFX10", {504, 88}, "سلك الشعبة :", "DBLookupComboBox3"},
                            {"sLabelFX11", {503, 112}, "الرتبــــــــــة :", "DBLookupComboBox4"},
                            {"sLabelFX12", {242, 112}, "الصنـــــف :", "DBEdit15"},
                            {"sLabelFX13", {118, 112}, "الرقم الاستدلالي :", "DBEdit16"},
                            {"sLabelFX14", {502, 136}, "نوع العقـــــد :", "sComboBox4"},
                            {"sLabelFX15", {506, 177}, "الاســــــــــــم :", "DBEdit1"},
                            {"sLabelFX16", {219, 176}, "اللقــــــــــــب :", "DBEdit2"}};
    for (const Label &l : labels) {
        auto *label = Form3->findChild<QLabel *>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->pos(), l.at) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
        auto *control = Form3->findChild<QWidget *>(QString::fromLatin1(l.control));
        // sLabelFX5 at x 250 passes against DBEdit5, whose right edge is 208 + 33 − 1 = 240.
        EXPECT_GT(label->x(), control->geometry().right()) << l.name;
        // Whole: no wider than the space up to the next control or the parent's edge.
        int limit = label->parentWidget()->width();
        // The limit starts at the parent's width and drops to the x of any sibling that starts
        // right of the label and crosses the label's row band. Example: sLabelFX5 on row 112 meets
        // DBEdit32 at x 312, so its right edge must stay at 311 or less.
        for (QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (sibling != label && sibling->x() > label->x() &&
                sibling->geometry().intersects(QRect(0, label->y(), limit, label->height())))
                limit = std::min(limit, sibling->x());
        EXPECT_LE(label->geometry().right(), limit - 1) << l.name;
        // A width of at least the size hint means no text is cut. With the limit above, the
        // caption fits whole between its control and the next one.
        EXPECT_GE(label->width(), label->sizeHint().width()) << l.name;
    }
    // The read-only view shows at load, the edit view not; its fields cannot be typed into.
    EXPECT_TRUE(Form3->sPanel20->isVisibleTo(Form3));
    EXPECT_FALSE(Form3->sPanel2->isVisibleTo(Form3));
    // Nine data edits across both views are read-only, including the edit view's DBEdit15 and
    // DBEdit16. Of the edits checked, only DBEdit1 takes typing.
    for (TDBEdit *edit : {Form3->DBEdit29, Form3->DBEdit30, Form3->DBEdit31, Form3->DBEdit32, Form3->DBEdit5,
                          Form3->DBEdit26, Form3->DBEdit47, Form3->DBEdit15, Form3->DBEdit16})
        EXPECT_TRUE(edit->ReadOnly()) << edit->objectName().toStdString();
    EXPECT_FALSE(Form3->DBEdit1->ReadOnly());
    EXPECT_EQ(Form3->sComboBox4->Items(),
              (QStringList{"/", "عقد محدد المدة بالتوقيت الكامل", "عقد غير محدد المدة بالتوقيت الكامل"}));
    // The box shows "/" as its text while no item is selected, even though "/" is also item 0.
    EXPECT_EQ(Form3->sComboBox4->Text(), QStringLiteral("/"));
    EXPECT_EQ(Form3->sComboBox4->currentIndex(), -1);
    // The edit view, name, surname, cancel, OK, then the read-only view.
    EXPECT_EQ(tabOrder(Form3, 20),
              (QStringList{"DBLookupComboBox1", "DBLookupComboBox2", "DBLookupComboBox3", "DBLookupComboBox4",
                           "DBEdit15",          "DBEdit16",          "sBitBtn15",         "sComboBox4",
                           "DBEdit1",           "DBEdit2",           "sBitBtn2",          "sBitBtn32",
                           "DBEdit29",          "DBEdit30",          "DBEdit31",          "DBEdit32",
                           "DBEdit5",           "DBEdit26",          "sBitBtn11",         "DBEdit47"}));
}

// A caption laid out for another font keeps its line and its right edge (or stands just
// beside its edit) and is as wide as its text, so no word is cut.
void expectCaptions(QWidget *form, std::initializer_list<Placed> captions)
{
    // Unlike expectPlaced, only y and height are exact here. The width may grow past the laid-out
    // width to fit the text, and the right edge may move right but never left. Example: sLabelFX1,
    // laid out at (462, 54, 72, 19), keeps y 54 and height 19, is at least 72 and its size hint
    // wide, and ends at x 533 or further.
    for (const Placed &item : captions) {
        // Searched with findChild<QLabel *>, so each name given must be a label; a widget of
        // another kind reads as missing.
        auto *label = form->findChild<QLabel *>(QString::fromLatin1(item.name));
        ASSERT_NE(label, nullptr) << item.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(label->y(), item.place.y()) << item.name;
        EXPECT_EQ(label->height(), item.place.height()) << item.name;
        EXPECT_GE(label->width(), std::max(item.place.width(), label->sizeHint().width())) << item.name;
        EXPECT_GE(label->geometry().right(), item.place.right()) << item.name;
    }
}

TEST_F(LayoutTest, EstablishmentSettings)
{
    startProgram();
    Form2->Show(); // its captions take their widths when it is first shown
    EXPECT_EQ(Form2->size(), QSize(545, 257));
    EXPECT_EQ(Form2->BorderStyle(), bsDialog);
    EXPECT_TRUE(Form2->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form2->layoutDirection(), Qt::RightToLeft);
    expectPlaced(Form2, {{"Image1", {0, 0, 545, 257}, nullptr},
                         {"Image2", {8, 24, 129, 121}, nullptr},
                         {"sPanel1", {8, 8, 529, 25}, "اعدادات البرنامج"},
                         {"DBEdit1", {152, 52, 305, 21}, nullptr},
                         {"DBEdit2", {152, 100, 305, 21}, nullptr},
                         {"DBEdit3", {152, 148, 305, 21}, nullptr},
                         {"DBEdit4", {152, 196, 305, 21}, nullptr},
                         {"sBitBtn32", {8, 152, 127, 25}, "مـــــوافق"},
                         {"sBitBtn2", {8, 196, 129, 25}, "الغاء الأمر"}});
    // The four captions follow the edits' 48-pixel row step, each two pixels below its edit: 54
    // against 52, 102 against 100, and so on.
    expectCaptions(Form2, {{"sLabelFX1", {462, 54, 72, 19}, "اسم المؤسسة :"},
                           {"sLabelFX2", {462, 102, 72, 19}, "البلديـــــــــــة :"},
                           {"sLabelFX3", {462, 150, 71, 19}, "الدائــــــــــرة :"},
                           {"sLabelFX4", {461, 198, 72, 19}, "الولايـــــــــــة :"}});
    // The 980 x 436 picture is larger than the 545 x 257 image that shows it, and Stretch is
    // expected on.
    EXPECT_EQ(Form2->Image1->Picture().size(), QSize(980, 436));
    EXPECT_TRUE(Form2->Image1->Stretch());
    EXPECT_EQ(Form2->Image2->Picture().size(), QSize(128, 128));
}

TEST_F(LayoutTest, AccountingSettings)
{
    startProgram();
    Form7->Show(); // its captions take their widths when it is first shown
    EXPECT_EQ(Form7->size(), QSize(545, 313));
    // Sizeable, unlike the establishment dialog, yet its size at first showing is still checked
    // exactly.
    EXPECT_EQ(Form7->BorderStyle(), bsSizeable);
    EXPECT_TRUE(Form7->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form7->layoutDirection(), Qt::RightToLeft);
    expectPlaced(Form7, {{"Image1", {0, 0, 545, 313}, nullptr},
                         {"Image2", {8, 40, 129, 121}, nullptr},
                         {"sPanel1", {8, 8, 529, 25}, "اعدادات المحاسبة"},
                         {"sComboBox3", {152, 46, 305, 21}, nullptr},
                         {"sPanel2", {152, 72, 377, 209}, nullptr},
                         {"sPanel3", {8, 8, 361, 25}, "المحاسبة"},
                         {"sPanel5", {192, 32, 177, 81}, nullptr},
                         {"sPanel4", {8, 32, 177, 81}, nullptr},
                         {"sPanel6", {8, 136, 361, 65}, nullptr},
                         {"sPanel7", {0, 0, 361, 25}, "عنوان الاعتماد في الميزانية"},
                         {"DBEdit9", {280, 35, 33, 21}, nullptr},
                         {"DBEdit14", {144, 35, 33, 21}, nullptr},
                         {"DBEdit15", {8, 35, 33, 21}, nullptr},
                         {"sBitBtn32", {8, 208, 129, 25}, "مـــــوافق"},
                         {"sBitBtn2", {8, 256, 129, 25}, "الغاء الأمر"}});
    // Both rate groups stand alike inside their panels.
    for (TsPanel *group : {Form7->sPanel5, Form7->sPanel4}) {
        // The two groups differ only in names: DBEdit5–8 and sLabel1–4 against DBEdit10–13 and
        // sLabel5–8. Searching inside each group lets the same relative places apply to both.
        const bool first = group == Form7->sPanel5;
        expectPlaced(group, {{first ? "DBEdit5" : "DBEdit10", {80, 4, 33, 21}, nullptr},
                             {first ? "DBEdit6" : "DBEdit11", {8, 4, 33, 21}, nullptr},
                             {first ? "DBEdit7" : "DBEdit12", {8, 28, 105, 21}, nullptr},
                             {first ? "DBEdit8" : "DBEdit13", {8, 52, 105, 21}, nullptr}});
        // Inside a group the captions at x 118 stand right of the 105-wide edits ending at 112.
        // sLabel2 and sLabel6, at 48 and 23 wide, fit between the 33-wide edits ending at 40 and
        // starting at 80.
        expectCaptions(group, {{first ? "sLabel1" : "sLabel5", {118, 8, 49, 13}, "من الصنف :"},
                               {first ? "sLabel2" : "sLabel6", {48, 8, 23, 13}, "إلى :"},
                               {first ? "sLabel3" : "sLabel7", {118, 32, 49, 13}, "الإطعــــام :"},
                               {first ? "sLabel4" : "sLabel8", {118, 56, 49, 13}, "الايـــــواء :"}});
    }
    // Found in the whole form, so sLabel9 to sLabel11 are checked under whichever panel holds
    // them.
    expectCaptions(Form7, {{"sLabelFX15", {462, 46, 72, 19}, "السنة الماليــة :"},
                           {"sLabel9", {315, 38, 28, 13}, "الباب :"},
                           {"sLabel10", {183, 37, 40, 13}, "الباب ف :"},
                           {"sLabel11", {39, 37, 32, 13}, "المادة :"}});
    // No caption runs under the edit at its left.
    EXPECT_GT(Form7->sLabel11->x(), Form7->DBEdit15->geometry().right());
    // DBEdit15 ends at 8 + 33 − 1 = 40 while sLabel11's laid-out x is 39, so this check needs the
    // caption to stand further right than that layout. sLabel1 at 118 clears DBEdit5's end at 112.
    EXPECT_GT(Form7->sLabel1->x(), Form7->DBEdit5->geometry().right());
}

TEST_F(LayoutTest, PasswordDialogAndAboutBox)
{
    startProgram();
    // Form10 repeats Form9's login layout, with DBEdit1 where Form9 has sEdit1, but as a bsDialog
    // rather than a frameless window.
    EXPECT_EQ(Form10->size(), QSize(451, 281));
    EXPECT_EQ(Form10->BorderStyle(), bsDialog);
    EXPECT_EQ(Form10->layoutDirection(), Qt::RightToLeft);
    expectPlaced(Form10, {{"Image1", {0, 0, 451, 281}, nullptr},
                          {"sLabelFX6", {337, 89, 74, 19}, "المستخـــــــدم :"},
                          {"sLabelFX3", {340, 128, 71, 19}, "كلمة المـــرور :"},
                          {"DBLookupComboBox1", {152, 88, 185, 21}, nullptr},
                          {"DBEdit1", {152, 128, 185, 21}, nullptr},
                          {"sBitBtn32", {154, 172, 89, 25}, "مـــــوافق"},
                          {"sBitBtn2", {248, 172, 89, 25}, "الغاء الأمر"}});
    EXPECT_EQ(Form10->Image1->Picture().size(), QSize(450, 278));
    // The button's skin manager belongs to Form1, so the dialog's look is tied to the main window.
    EXPECT_EQ(Form10->sBitBtn32->SkinManager(), Form1->sSkinManager3);

    EXPECT_EQ(Form4->size(), QSize(499, 243));
    EXPECT_EQ(Form4->BorderStyle(), bsDialog);
    expectPlaced(Form4, {{"sPanel1", {0, 0, 499, 243}, nullptr}, {"Image2", {1, 1, 497, 241}, nullptr}});
    // The 627 x 302 picture shrinks with its proportions, from the top left corner.
    EXPECT_EQ(Form4->Image2->Picture().size(), QSize(627, 302));
    // 497 / 627 scales 302 to about 239.4, kept as 239, which is within 241. Scaling by 241 / 302
    // instead would widen 627 to about 500, over 497. The width decides, so the picture fills 497
    // x 239 from (0, 0).
    EXPECT_EQ(Form4->Image2->pictureRect(), QRect(0, 0, 497, 239));
}

} // namespace

namespace {

TEST_F(LayoutTest, ExpensesPanel)
{
    startProgram();
    // Searched under sPanel11 only. sPanel15 and sPanel18 share the 209 x 433 place at x 500, and
    // Edit2013 is zero wide.
    expectPlaced(Form1->sPanel11,
                 {{"sPanel12", {0, 1, 489, 33}, "المهام والتنقلات"},
                  {"sPanel13", {8, 40, 481, 303}, nullptr},
                  {"sPanel14", {8, 352, 481, 81}, nullptr},
                  {"sPanel15", {500, 2, 209, 433}, nullptr},
                  {"sPanel18", {500, 2, 209, 433}, nullptr},
                  {"sBitBtn19", {24, 128, 161, 33}, "معاينة قبل الطباعة "},
                  {"sBitBtn7", {24, 168, 161, 33}, "اضافة أمـــر بمهمة "},
                  {"sBitBtn10", {24, 208, 161, 33}, "تعديل أمــــر بمهمة "},
                  {"sBitBtn12", {24, 248, 161, 33}, "حذف أمــــــر بمهمة "},
                  {"Edit2013", {0, 0, 0, 21}, nullptr},
                  {"sBitBtn16", {110, 402, 91, 21}, "الغاء الأمر"},
                  {"sBitBtn17", {8, 402, 91, 21}, "مـــــوافق"},
                  {"Label5", {113, 40, 72, 21}, "مبلغ النقل :"},
                  {"Label15", {47, 3, 70, 21}, "نسبة الحساب :"},
                  {"CheckBox1", {119, 3, 70, 21}, "التخفيض"}});
    EXPECT_EQ(Form1->sPanel20->size(), QSize(121, 81));
    EXPECT_EQ(Form1->sPanel16->width(), 5);
    EXPECT_EQ(Form1->sPanel17->width(), 5);
    // In the loop after this check, left plus width equal to 129 puts every entry's right edge at
    // x 128, so a full 121-wide entry starts at 8.
    EXPECT_EQ(Form1->sComboBox3->width(), 97);
    // The entry column is 121 pixels wide; the wider and narrower entries as given.
    for (QWidget *entry : std::initializer_list<QWidget *>{Form1->sComboBox2, Form1->DBEdit6, Form1->DBEdit5,
                                                           Form1->DateTimePicker1, Form1->DBEdit7, Form1->DBEdit4,
                                                           Form1->DateTimePicker2, Form1->DBEdit8})
        EXPECT_EQ(entry->geometry().left() + entry->width(), 129) << entry->objectName().toStdString();
    EXPECT_EQ(Form1->DBEdit9->width(), 177);
    EXPECT_EQ(Form1->sComboBox1->width(), 177);
    EXPECT_EQ(Form1->DBEdit1->width(), 25);
    EXPECT_EQ(Form1->DBEdit2->width(), 33);
    EXPECT_EQ(Form1->DBEdit10->width(), 41);
    // Visibility is taken relative to sPanel11 and sPanel15, so the result holds whichever panel
    // of the main window's stack is on top.
    EXPECT_FALSE(Form1->sPanel18->isVisibleTo(Form1->sPanel11));
    EXPECT_TRUE(Form1->sPanel15->isVisibleTo(Form1->sPanel11));
    EXPECT_FALSE(Form1->Edit2013->isVisibleTo(Form1->sPanel15));

    // The list: three columns from the right, no indicator, lines or editing.
    const std::vector<TColumn> &columns = Form1->DBGrid4->Columns();
    // Asserted because the three arrays below hold exactly three entries each.
    ASSERT_EQ(columns.size(), 3u);
    const char *fields[] = {"Num_o_me", "Mawdou_mission", "Moin"};
    const char *titles[] = {"رقم الأمر بالمهمة", "موضوع المهمة", "الشهر"};
    const int widths[] = {84, 283, 100};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].FieldName, QString::fromLatin1(fields[i]));
        EXPECT_EQ(columns[i].Title.Caption, QString::fromUtf8(titles[i]));
        EXPECT_EQ(columns[i].Width, widths[i]);
        EXPECT_EQ(columns[i].Title.Color, QColor(128, 0, 128));
    }
    // Same option set as DBGrid1. Then TitleRect(0) must begin right of TitleRect(2), so column 0
    // is drawn at the grid's right.
    EXPECT_EQ(Form1->DBGrid4->Options(),
              TDBGridOptions(dgTitles) | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
    // The first column stands at the right.
    EXPECT_GT(Form1->DBGrid4->TitleRect(0).left(), Form1->DBGrid4->TitleRect(2).left());

    // Nothing cut: every caption fits its place.
    for (QLabel *label : Form1->sPanel11->findChildren<QLabel *>()) {
        // Labels with no text, or with word wrap on, are skipped, since a wrapping label may
        // spread its text over several lines.
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        // horizontalAdvance gives the text's one-line width in the label's own font. contentsRect
        // leaves out the frame and margins.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->objectName().toStdString();
    }
    for (TsBitBtn *button : Form1->sPanel11->findChildren<TsBitBtn *>()) {
        // The space a button needs is its text's advance, its glyph's width, the gap between glyph
        // and text, and 8 more pixels. The sum must not exceed the button's width.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + button->Glyph().width()
                           + button->Spacing() + 8;
        EXPECT_LE(needed, button->width()) << button->objectName().toStdString();
    }
    // Only group boxes inside sPanel18 are checked. Each title must be more than 16 pixels
    // narrower than its box.
    for (QGroupBox *group : Form1->sPanel18->findChildren<QGroupBox *>())
        EXPECT_LT(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
    EXPECT_LE(Form1->CheckBox1->sizeHint().width(), Form1->CheckBox1->width());
}

} // namespace

// The reference-data editor: the page control's pages with their pickers, grids and
// navigators, places counted from each page's left edge; the grids' columns and colours;
// the skins the layout names.
TEST_F(LayoutTest, ReferenceDataEditor)
{
    startProgram();
    Form8->Show(); // its captions take their widths when it is first shown
    EXPECT_EQ(Form8->size(), QSize(633, 393));
    EXPECT_EQ(Form8->Caption(), QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"));
    EXPECT_EQ(Form8->layoutDirection(), Qt::RightToLeft);
    // Grids and pickers of different pages share coordinates such as (8, 8) because each is placed
    // within its own page. Every grid ends at y 280, losing 32 pixels of height per picker row
    // above it: 273, 241, 209, 177.
    expectPlaced(Form8, {{"sPanel1", {0, 0, 633, 393}, nullptr},
                         {"sBitBtn10", {160, 360, 145, 25}, "الغاء الأمر"},
                         {"sBitBtn9", {8, 360, 145, 25}, "موافق"},
                         {"sPanel3", {8, 8, 617, 345}, nullptr},
                         {"sPageControl2", {8, 8, 601, 329}, nullptr},
                         {"sDBGrid1", {8, 8, 409, 273}, nullptr},
                         {"DBLookupComboBox1", {8, 8, 337, 21}, nullptr},
                         {"sDBGrid2", {8, 40, 409, 241}, nullptr},
                         {"DBLookupComboBox2", {8, 8, 337, 21}, nullptr},
                         {"DBLookupComboBox3", {8, 40, 337, 21}, nullptr},
                         {"sDBGrid3", {8, 72, 409, 209}, nullptr},
                         {"DBLookupComboBox4", {8, 8, 337, 21}, nullptr},
                         {"DBLookupComboBox5", {8, 40, 337, 21}, nullptr},
                         {"DBLookupComboBox6", {8, 72, 337, 21}, nullptr},
                         {"sDBGrid4", {8, 104, 409, 177}, nullptr}});
    EXPECT_EQ(Form8->sBitBtn10->Glyph().size(), QSize(16, 17));
    EXPECT_EQ(Form8->sBitBtn9->Glyph().size(), QSize(16, 14));

    TsPageControl *pages = Form8->sPageControl2;
    // The four pages in order, each with its caption, image index, grid, navigator, and zero to
    // three pairs of caption and picker name.
    const struct
    {
        TsTabSheet *page;
        const char *caption;
        int image;
        TDBGrid *grid;
        TDBNavigator *navigator;
        std::vector<std::pair<const char *, const char *>> pickers; // label, picker
    } expected[] = {
        {Form8->sTabSheet8, "السلك أو القطاع", 0, Form8->sDBGrid1, Form8->sDBNavigator1, {}},
        {Form8->sTabSheet9, "شعب السلك أو القطاع", 1, Form8->sDBGrid2, Form8->sDBNavigator2,
         {{"الســــــــــلك :", "DBLookupComboBox1"}}},
        {Form8->sTabSheet10, "سلك شعب السلك أو القطاع", 4, Form8->sDBGrid3, Form8->sDBNavigator3,
         {{"الســــــــــلك :", "DBLookupComboBox2"}, {"الشعبــــــــة :", "DBLookupComboBox3"}}},
        {Form8->sTabSheet11, "الرتب والوظائف", 5, Form8->sDBGrid4, Form8->sDBNavigator4,
         {{"الســــــــــلك :", "DBLookupComboBox4"}, {"الشعبــــــــة :", "DBLookupComboBox5"},
          {"سلك الشعبة :", "DBLookupComboBox6"}}},
    };
    // Asserted because the loop below indexes pages 0 to 3.
    ASSERT_EQ(pages->PageCount(), 4);
    // The last page, sTabSheet11, is the one open.
    EXPECT_EQ(pages->ActivePage(), Form8->sTabSheet11.data());
    EXPECT_EQ(pages->TabPosition(), TsPageControl::TabSide::Right);
    EXPECT_TRUE(pages->ShowCloseBtns());
    EXPECT_EQ(pages->Images(), Form1->ImageList16);
    EXPECT_EQ(pages->SkinManager(), Form1->sSkinManager2);
    for (int i = 0; i < 4; ++i) {
        const auto &e = expected[i];
        SCOPED_TRACE(e.page->objectName().toStdString());
        EXPECT_EQ(pages->Pages(i), e.page);
        EXPECT_EQ(e.page->Caption(), QString::fromUtf8(e.caption));
        EXPECT_EQ(e.page->ImageIndex(), e.image);
        EXPECT_EQ(e.page->SkinSection(), QStringLiteral("BAR"));
        // Tabs stand on the right, each 170 x 27 at x 601 − 170 = 431, stacked downward. The third
        // page's tab is at (431, 54).
        EXPECT_EQ(pages->tabRect(i), QRect(601 - 170, i * 27, 170, 27));
        // Every navigator sits at y 288, below its grid, which ends at y 280.
        EXPECT_EQ(e.navigator->geometry(), QRect(8, 288, 408, 25));
        EXPECT_EQ(e.navigator->SkinManager(), Form1->sSkinManager2);
        EXPECT_EQ(e.grid->SkinManager(), Form1->sSkinManager2);
        EXPECT_EQ(e.grid->Color(), QColor(228, 238, 241));
        EXPECT_EQ(e.grid->FontColor(), QColor(Qt::black));
        // Unlike the main window's two lists, these grids allow editing, draw row and column
        // lines, and let columns be resized.
        EXPECT_EQ(e.grid->Options(), TDBGridOptions(dgEditing) | dgTitles | dgColumnResize | dgColLines | dgRowLines
                                         | dgTabs | dgConfirmDelete | dgCancelOnExit);
        EXPECT_EQ(e.navigator->DataSource(), e.grid->DataSource());
        // Each picker's caption stands to its right, on its line, whole inside the page.
        for (const auto &[caption, pickerName] : e.pickers) {
            // Searched on the page itself, so each picker must be on its own page.
            auto *picker = e.page->findChild<TDBLookupComboBox *>(QString::fromLatin1(pickerName));
            ASSERT_NE(picker, nullptr) << pickerName;
            const TsLabelFX *label = nullptr;
            // The caption taken is the last TsLabelFX whose top and bottom fall within the
            // picker's rows. With pickers 21 tall and rows 32 apart, a label can match only one
            // picker's row.
            for (const TsLabelFX *l : e.page->findChildren<TsLabelFX *>())
                if (l->y() >= picker->y() && l->geometry().bottom() <= picker->geometry().bottom())
                    label = l;
            ASSERT_NE(label, nullptr) << pickerName;
            EXPECT_EQ(label->Caption(), QString::fromUtf8(caption));
            // Each picker spans x 8 to 344, so its caption starts 2 to 5 pixels right of it.
            EXPECT_GE(label->x(), 347);
            EXPECT_LE(label->x(), 350);
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_LE(label->geometry().right(), e.page->width() - 1);
            EXPECT_EQ(label->SkinSection(), QStringLiteral("CHECKBOX"));
            EXPECT_EQ(picker->KeyField(), picker->ListField());
        }
    }
    // Three columns are expected on the grades page's grid, in this order and with these widths.
    const std::vector<TColumn> &grades = Form8->sDBGrid4->Columns();
    ASSERT_EQ(grades.size(), 3u);
    const struct
    {
        const char *field;
        const char *title;
        int width;
    } gradeColumns[] = {{"Rotba", "الرتبة أو الوظيفة", 241}, {"Sinf", "الصنف", 64}, {"Istidlali", "الرقم الاستدلالي", 75}};
    for (size_t i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(grades[i].FieldName, QString::fromLatin1(gradeColumns[i].field));
        EXPECT_EQ(grades[i].Title.Caption, QString::fromUtf8(gradeColumns[i].title));
        EXPECT_EQ(grades[i].Title.Alignment, Qt::AlignCenter);
        EXPECT_EQ(grades[i].Width, gradeColumns[i].width);
    }
    EXPECT_EQ(Form8->sDBGrid1->Columns().at(0).Width, 383);
    EXPECT_EQ(Form8->sDBGrid2->Columns().at(0).Width, 384);
    EXPECT_EQ(Form8->sDBGrid3->Columns().at(0).Title.Caption, QStringLiteral("أسلاك الشعبة"));
    EXPECT_EQ(Form8->sBitBtn9->SkinManager(), Form1->sSkinManager4);
    EXPECT_EQ(Form8->sBitBtn10->SkinManager(), Form1->sSkinManager4);
    // No skin manager is set on sPanel1. The buttons use sSkinManager4 and the page control uses
    // sSkinManager2.
    EXPECT_EQ(Form8->sPanel1->SkinManager(), nullptr);
}

// The captions drawn black over a purple shadow, each in its skin section: every caption
// of the login window, the password dialog, the worker dialog and the reference-data
// editor, and the main window's financial year and details strip.
TEST_F(LayoutTest, ShadowedCaptions)
{
    startProgram();
    std::vector<std::pair<const TsLabelFX *, const char *>> labels;
    for (const QWidget *form : std::initializer_list<const QWidget *>{Form9, Form10, Form3, Form8})
        for (const TsLabelFX *label : form->findChildren<TsLabelFX *>())
            labels.emplace_back(label, "CHECKBOX");
    // 2 + 2 + 16 + 6 = 26: two labels each on Form9 and Form10, sLabelFX1 to 16 on Form3, and 0 +
    // 1 + 2 + 3 picker captions on Form8's pages. The ASSERT stops the test if a label is added or
    // lost.
    ASSERT_EQ(labels.size(), 2u + 2u + 16u + 6u);
    // Ten of the main window's captions take the MENUITEM section, making 36 labels in all.
    for (const TsLabelFX *label : {Form1->sLabelFX24, Form1->sLabelFX6, Form1->sLabelFX7, Form1->sLabelFX8,
                                   Form1->sLabelFX9, Form1->sLabelFX10, Form1->sLabelFX11, Form1->sLabelFX12,
                                   Form1->sLabelFX13, Form1->sLabelFX14})
        labels.emplace_back(label, "MENUITEM");
    // Each label must be black, with a (128, 0, 128) shadow and its expected section.
    for (const auto &[label, section] : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->FontColor(), QColor(Qt::black));
        EXPECT_EQ(label->ShadowColor(), QColor(128, 0, 128));
        EXPECT_EQ(label->SkinSection(), QString::fromLatin1(section));
    }
}
