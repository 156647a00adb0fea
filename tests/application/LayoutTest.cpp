// The login and the main window stand as their layouts place them: places and sizes
// from the parent's left edge, captions, and the fonts that size their text.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit9.h"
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
    // One title bar, its own: like the login, it asks a window manager for no decorations.
    EXPECT_EQ(Form1->windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    EXPECT_EQ(Form1->windowFlags(), Form9->windowFlags());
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

} // namespace
