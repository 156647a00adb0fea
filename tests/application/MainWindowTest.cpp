// The main window: the clock, panel switching, the accounting launcher, the appearance
// track bars and every way of ending the program.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit7.h"
#include "controls/Label.h"
#include "controls/Timer.h"
#include "data/TTable.h"
#include "regional/Regional.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSkinProvider.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTitleBar.h"
#include "skin/TsTrackBar.h"

#include <QAction>
#include <QTest>
#include <QTimer>

namespace {

// The main window is shown and activated directly, without logging in, so these tests see its
// state before any account restrictions.
class MainWindowTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startProgram();
        Form1->Show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
};

TEST_F(MainWindowTest, ClockShowsPlaceholdersUntilItsFirstTickThenTimeAndDate)
{
    // The placeholder stays until the timer first runs the handler.
    const QString placeholder = QStringLiteral(".......................");
    EXPECT_EQ(Form1->Label19->Caption(), placeholder);
    EXPECT_EQ(Form1->Label16->Caption(), placeholder);

    // The locale applies only while this object lives, and it sets how the date label is written.
    Regional::Scoped locale(QLocale(QStringLiteral("ar_DZ")));
    QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 59));
    // The handler reads the time from Now, so the labels come from this fixed instant and not from
    // the system clock.
    Form1->Now = [&now] { return now; };
    QTest::qWait(1100); // the real timer ticks with the injected clock
    EXPECT_EQ(Form1->Label19->Caption(), QStringLiteral("23:59:59"));
    EXPECT_EQ(Form1->Label16->Caption(), QStringLiteral("الخميس 31 ديسمبر 2026"));

    now = now.addSecs(1); // midnight: the date changes with the time
    emit Form1->Timer1->OnTimer(); // the bound handler, as a tick runs it
    EXPECT_EQ(Form1->Label19->Caption(), QStringLiteral("00:00:00"));
    // One second after 23:59:59 on 31 December 2026 is 00:00:00 on 1 January 2027. The time and
    // date labels change on the same tick.
    EXPECT_EQ(Form1->Label16->Caption(), QStringLiteral("الجمعة 01 جانفي 2027"));
}

TEST_F(MainWindowTest, NavigationShowsExactlyOnePanel)
{
    struct Case
    {
        TsSpeedButton *button;
        TsPanel *shown;
    };
    // The home panel covers the other two at start.
    EXPECT_TRUE(Form1->sPanel21->isVisible() && Form1->sPanel3->isVisible() && Form1->sPanel11->isVisible());
    // The first button is clicked twice, so clicking an already shown panel's button must still
    // leave exactly one panel visible.
    for (const Case &c : {Case{Form1->sSpeedButton8, Form1->sPanel3}, Case{Form1->sSpeedButton8, Form1->sPanel3},
                          Case{Form1->sSpeedButton1, Form1->sPanel11}, Case{Form1->sSpeedButton2, Form1->sPanel21}}) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        for (TsPanel *panel : {Form1->sPanel21, Form1->sPanel3, Form1->sPanel11})
            EXPECT_EQ(panel->isVisible(), panel == c.shown) << c.button->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, AccountingLauncherPutsTheStoredYearIntoTheDialog)
{
    // 2013 is not among the combo's years; the empty year stays empty.
    for (const char *year : {"2013", "", "2020"}) {
        // The year is posted to the table because the launcher reads the stored value, not the
        // combo.
        Form1->Table1->Edit();
        Form1->Table1ANNE->setAsString(QString::fromLatin1(year));
        Form1->Table1->Post();
        QString shown;
        bool wasModal = false;
        // mouseClick does not return while the modal dialog runs. This zero-delay timer fires
        // inside that loop, reads the dialog and closes it, which lets the click return.
        QTimer::singleShot(0, [&] {
            wasModal = Form7->isShownModal();
            shown = Form7->sComboBox3->Text();
            Form7->Close();
        });
        QTest::mouseClick(Form1->sSpeedButton4, Qt::LeftButton);
        EXPECT_TRUE(wasModal) << year;
        EXPECT_EQ(shown, QString::fromLatin1(year));
        EXPECT_FALSE(Form7->isVisible());
    }
}

TEST_F(MainWindowTest, TrackBarsShowTheirPositionAndSetTheDefaultManager)
{
    struct Case
    {
        TsTrackBar *bar;
        TsLabel *label;
        int position;
    };
    for (const Case &c : {Case{Form1->sTrackBar1, Form1->sLabel1, 360}, Case{Form1->sTrackBar1, Form1->sLabel1, 0},
                          Case{Form1->sTrackBar2, Form1->sLabel2, -100},
                          Case{Form1->sTrackBar2, Form1->sLabel2, 100},
                          Case{Form1->sTrackBar2, Form1->sLabel2, -35}}) {
        c.bar->setPosition(c.position);
        EXPECT_EQ(c.label->Caption(), QString::number(c.position));
        // sTrackBar1 sets the default manager's hue offset, and sTrackBar2 sets its saturation.
        const int held = c.bar == Form1->sTrackBar1 ? Form1->sSkinManager1->HueOffset()
                                                    : Form1->sSkinManager1->Saturation();
        EXPECT_EQ(held, c.position);
    }
    // Past the ends the bar holds its limit.
    Form1->sTrackBar1->setFocus();
    // End drives the bar to its top, 360.
    QTest::keyClick(Form1->sTrackBar1, Qt::Key_End);
    EXPECT_EQ(Form1->sLabel1->Caption(), QStringLiteral("360"));
    // Another manager's hue stays at 0, so the bar changes only the default manager.
    EXPECT_EQ(Form1->sSkinManager7->HueOffset(), 0);
}

TEST_F(MainWindowTest, HueRecoloursOnlyWhatTheDefaultManagerDraws)
{
    // The background panel and the year strip are the default manager's; the bottom bar,
    // the ribbon and the home panel belong to other managers.
    const std::vector<QWidget *> recoloured = {Form1->sPanel1, Form1->sPanel7, Form1->sPanel2};
    const std::vector<QWidget *> kept = {Form1->sPanel4, Form1->sPageControl1, Form1->sPanel21, Form1->sBitBtn32};
    auto windowColours = [](const std::vector<QWidget *> &widgets) {
        std::vector<QColor> colours;
        for (QWidget *widget : widgets)
            colours.push_back(widget->palette().color(QPalette::Window));
        return colours;
    };
    // Without skinning the palettes would not follow the hue, and the test would fail for the
    // wrong reason.
    ASSERT_TRUE(Form1->sSkinManager1->isSkinned());
    const auto before = windowColours(recoloured);
    const auto keptBefore = windowColours(kept);
    Form1->sTrackBar1->setPosition(180);
    const auto after = windowColours(recoloured);
    for (std::size_t i = 0; i < recoloured.size(); ++i)
        EXPECT_NE(before[i], after[i]) << recoloured[i]->objectName().toStdString();
    // The kept widgets are compared as a whole list, so any one of them changing fails the test.
    EXPECT_EQ(windowColours(kept), keptBefore);
}

// This and the tests below end the program in different ways: the close button, Close, Alt+F4, the
// title bar's close box and the system menu. Each must set Terminated.
TEST_F(MainWindowTest, CloseButtonEndsTheProgram)
{
    QTest::mouseClick(Form1->sBitBtn32, Qt::LeftButton);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram)
{
    Form1->Close();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowTest, AltF4EndsTheProgram)
{
    QTest::keyClick(Form1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowTest, CloseBoxEndsTheProgram)
{
    QTest::mouseClick(Form1->sTitleBar2, Qt::LeftButton, {}, Form1->sTitleBar2->closeBoxRect().center());
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowTest, SystemMenuCloseEndsTheProgram)
{
    Form1->sSkinProvider1->closeAction()->trigger();
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
