// The login and the main window stand as their layouts place them: places and sizes
// from the parent's left edge, captions, and the fonts that size their text.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit4.h"
#include "application/Unit7.h"
#include "application/Unit9.h"
#include "controls/Image.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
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

// A caption laid out for another font keeps its line and its right edge (or stands just
// beside its edit) and is as wide as its text, so no word is cut.
void expectCaptions(QWidget *form, std::initializer_list<Placed> captions)
{
    for (const Placed &item : captions) {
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
    expectCaptions(Form2, {{"sLabelFX1", {462, 54, 72, 19}, "اسم المؤسسة :"},
                           {"sLabelFX2", {462, 102, 72, 19}, "البلديـــــــــــة :"},
                           {"sLabelFX3", {462, 150, 71, 19}, "الدائــــــــــرة :"},
                           {"sLabelFX4", {461, 198, 72, 19}, "الولايـــــــــــة :"}});
    EXPECT_EQ(Form2->Image1->Picture().size(), QSize(980, 436));
    EXPECT_TRUE(Form2->Image1->Stretch());
    EXPECT_EQ(Form2->Image2->Picture().size(), QSize(128, 128));
}

TEST_F(LayoutTest, AccountingSettings)
{
    startProgram();
    EXPECT_EQ(Form7->size(), QSize(545, 313));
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
        const bool first = group == Form7->sPanel5;
        expectPlaced(group, {{first ? "DBEdit5" : "DBEdit10", {80, 4, 33, 21}, nullptr},
                             {first ? "DBEdit6" : "DBEdit11", {8, 4, 33, 21}, nullptr},
                             {first ? "DBEdit7" : "DBEdit12", {8, 28, 105, 21}, nullptr},
                             {first ? "DBEdit8" : "DBEdit13", {8, 52, 105, 21}, nullptr}});
        expectCaptions(group, {{first ? "sLabel1" : "sLabel5", {118, 8, 49, 13}, "من الصنف :"},
                               {first ? "sLabel2" : "sLabel6", {48, 8, 23, 13}, "إلى :"},
                               {first ? "sLabel3" : "sLabel7", {118, 32, 49, 13}, "الإطعــــام :"},
                               {first ? "sLabel4" : "sLabel8", {118, 56, 49, 13}, "الايـــــواء :"}});
    }
    expectCaptions(Form7, {{"sLabelFX15", {462, 46, 72, 19}, "السنة الماليــة :"},
                           {"sLabel9", {315, 38, 28, 13}, "الباب :"},
                           {"sLabel10", {183, 37, 40, 13}, "الباب ف :"},
                           {"sLabel11", {39, 37, 32, 13}, "المادة :"}});
    // No caption runs under the edit at its left.
    EXPECT_GT(Form7->sLabel11->x(), Form7->DBEdit15->geometry().right());
    EXPECT_GT(Form7->sLabel1->x(), Form7->DBEdit5->geometry().right());
}

TEST_F(LayoutTest, PasswordDialogAndAboutBox)
{
    startProgram();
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
    EXPECT_EQ(Form10->sBitBtn32->SkinManager(), Form1->sSkinManager3);

    EXPECT_EQ(Form4->size(), QSize(499, 243));
    EXPECT_EQ(Form4->BorderStyle(), bsDialog);
    expectPlaced(Form4, {{"sPanel1", {0, 0, 499, 243}, nullptr}, {"Image2", {1, 1, 497, 241}, nullptr}});
    // The 627 x 302 picture shrinks with its proportions, from the top left corner.
    EXPECT_EQ(Form4->Image2->Picture().size(), QSize(627, 302));
    EXPECT_EQ(Form4->Image2->pictureRect(), QRect(0, 0, 497, 239));
}

} // namespace
