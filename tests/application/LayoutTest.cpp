// The login and the main window stand as their layouts place them: places and sizes
// from the parent's left edge, captions, and the fonts that size their text.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit8.h"
#include "application/Unit9.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "dbcontrols/TDBNavigator.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinProvider.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

struct Placed
{
    const char *name;
    QRect place;
    const char *caption; // nullptr: not checked
};

QString captionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *panel = qobject_cast<TsPanel *>(widget))
        return panel->Caption();
    return {};
}

void expectPlaced(QWidget *form, std::initializer_list<Placed> items)
{
    for (const Placed &item : items) {
        auto *widget = form->findChild<QWidget *>(QString::fromLatin1(item.name));
        ASSERT_NE(widget, nullptr) << item.name;
        EXPECT_EQ(widget->geometry(), item.place) << item.name;
        if (item.caption) {
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(item.caption)) << item.name;
        }
    }
}

using LayoutTest = ProgramFixture;

TEST_F(LayoutTest, LoginWindow)
{
    startProgram();
    EXPECT_EQ(Form9->size(), QSize(451, 281)); // no frame: the client area is the window
    EXPECT_EQ(Form9->layoutDirection(), Qt::RightToLeft);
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
    EXPECT_EQ(Form1->sSkinProvider1->clientArea()->size(), QSize(956, 638));
    EXPECT_EQ(Form1->font().family(), QStringLiteral("MS Sans Serif"));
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
    EXPECT_LT(stack.indexOf(Form1->sPanel11), stack.indexOf(Form1->sPanel3));
    EXPECT_LT(stack.indexOf(Form1->sPanel3), stack.indexOf(Form1->sPanel21));
}

// The reference-data editor: the page control's pages with their pickers, grids and
// navigators, places counted from each page's left edge; the grids' columns and colours;
// the skins the layout names.
TEST_F(LayoutTest, ReferenceDataEditor)
{
    startProgram();
    EXPECT_EQ(Form8->size(), QSize(633, 393));
    EXPECT_EQ(Form8->Caption(), QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"));
    EXPECT_EQ(Form8->layoutDirection(), Qt::RightToLeft);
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
    ASSERT_EQ(pages->PageCount(), 4);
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
        EXPECT_EQ(pages->tabRect(i), QRect(601 - 170, i * 27, 170, 27));
        EXPECT_EQ(e.navigator->geometry(), QRect(8, 288, 408, 25));
        EXPECT_EQ(e.navigator->SkinManager(), Form1->sSkinManager2);
        EXPECT_EQ(e.grid->SkinManager(), Form1->sSkinManager2);
        EXPECT_EQ(e.grid->Color(), QColor(228, 238, 241));
        EXPECT_EQ(e.grid->FontColor(), QColor(Qt::black));
        EXPECT_EQ(e.grid->Options(), TDBGridOptions(dgEditing) | dgTitles | dgColumnResize | dgColLines | dgRowLines
                                         | dgTabs | dgConfirmDelete | dgCancelOnExit);
        EXPECT_EQ(e.navigator->DataSource(), e.grid->DataSource());
        // Each picker's caption stands to its right, on its line, whole inside the page.
        for (const auto &[caption, pickerName] : e.pickers) {
            auto *picker = e.page->findChild<TDBLookupComboBox *>(QString::fromLatin1(pickerName));
            ASSERT_NE(picker, nullptr) << pickerName;
            const TsLabelFX *label = nullptr;
            for (const TsLabelFX *l : e.page->findChildren<TsLabelFX *>())
                if (l->y() >= picker->y() && l->geometry().bottom() <= picker->geometry().bottom())
                    label = l;
            ASSERT_NE(label, nullptr) << pickerName;
            EXPECT_EQ(label->Caption(), QString::fromUtf8(caption));
            EXPECT_GE(label->x(), 347);
            EXPECT_LE(label->x(), 350);
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_LE(label->geometry().right(), e.page->width() - 1);
            EXPECT_EQ(label->SkinSection(), QStringLiteral("CHECKBOX"));
            EXPECT_EQ(picker->KeyField(), picker->ListField());
        }
    }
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
    EXPECT_EQ(Form8->sPanel1->SkinManager(), nullptr);
}

} // namespace
