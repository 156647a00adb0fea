// What the main window shows is whole and stands where it reads: every ribbon caption, the
// appearance page's longest values, the date in any language, and the information boxes on
// their light colour.
#include "tests/application/ProgramFixture.h"

#include "skin/ButtonContent.h"
#include "regional/DateTimeFormat.h"
#include "controls/Label.h"
#include "controls/Timer.h"
#include "regional/Regional.h"
#include "dbcontrols/TDBText.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTrackBar.h"
#include "application/Unit1.h"

#include <QFontMetrics>
#include <QTest>

namespace {

class ScreenTextTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startProgram();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    static void showPage(TsTabSheet *page)
    {
        Form1->sPageControl1->setActivePage(page);
        QTest::qWait(200); // the ribbon fades from page to page
    }
};

TEST_F(ScreenTextTest, EveryRibbonCaptionIsShownWhole)
{
    for (TsSpeedButton *button : {Form1->sSpeedButton2, Form1->sSpeedButton8, Form1->sSpeedButton1,
                                  Form1->sSpeedButton10, Form1->sSpeedButton3, Form1->sSpeedButton4,
                                  Form1->sSpeedButton5, Form1->sSpeedButton9, Form1->sSpeedButton6}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const CaptionFit shown = button->content().fit(*button, button->contentRect());
        EXPECT_EQ(shown.shown, button->Caption()); // no ellipsis
        EXPECT_FALSE(shown.flags & Qt::TextWrapAnywhere) << "no word is broken";
        EXPECT_GE(shown.condense, CaptionFit::kMostCondensed);
        // Beside the picture, within the button.
        EXPECT_LE(shown.size.width(), button->contentRect().width() - 32 - button->Spacing());
        EXPECT_LE(shown.size.height(), button->contentRect().height());
    }
}

TEST_F(ScreenTextTest, AppearanceValuesShowWholeInsideThePage)
{
    showPage(Form1->sTabSheet1);
    Form1->sTrackBar1->setPosition(360);
    Form1->sTrackBar2->setPosition(-100);
    for (TsLabel *value : {Form1->sLabel1, Form1->sLabel2}) {
        SCOPED_TRACE(value->objectName().toStdString());
        EXPECT_TRUE(Form1->sTabSheet1->rect().contains(value->geometry())) << "not cut by the page's edge";
        EXPECT_LE(QFontMetrics(value->font()).horizontalAdvance(value->Caption()), value->width());
        EXPECT_EQ(value->layoutDirection(), Qt::LeftToRight); // the minus sign before the digits
    }
    EXPECT_EQ(Form1->sLabel2->Caption(), QStringLiteral("-100"));
    // Still at the designed place's height, and right of the track bars' end.
    EXPECT_EQ(Form1->sLabel2->y(), 47);
    EXPECT_GT(Form1->sLabel2->x(), Form1->sTrackBar2->geometry().right());
}

TEST_F(ScreenTextTest, TheDateStaysWholeOnThePageInEveryLanguage)
{
    showPage(Form1->sTabSheet4);
    // The longest day and month names of each.
    const QDateTime longest(QDate(2026, 9, 30), QTime(12, 0, 0));
    Form1->Now = [&] { return longest; };
    for (const QLocale &locale : {QLocale::c(), QLocale(QStringLiteral("ar_DZ")), QLocale(QStringLiteral("de_DE")),
                                  QLocale(QStringLiteral("pt_PT")), QLocale(QStringLiteral("ru_RU")),
                                  QLocale(QStringLiteral("fr_FR"))}) {
        SCOPED_TRACE(locale.name().toStdString());
        Regional::Scoped regional(locale);
        emit Form1->Timer1->OnTimer();
        TLabel *date = Form1->Label16;
        EXPECT_EQ(date->Caption(), Regional::formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), longest));
        EXPECT_EQ(date->text(), date->Caption()) << "not cut short";
        EXPECT_GE(date->x(), 0);
        EXPECT_LT(date->geometry().right(), Form1->Label19->x()) << "clear of the time";
        EXPECT_LE(QFontMetrics(date->font()).horizontalAdvance(date->text()), date->width());
        EXPECT_EQ(date->y(), 53);
    }
}

TEST_F(ScreenTextTest, EstablishmentAndYearStandOnTheLightColour)
{
    showPage(Form1->sTabSheet4);
    const QColor light(227, 227, 227);
    for (TDBText *text : {Form1->DBText1, Form1->DBText2, Form1->DBText3, Form1->DBText4, Form1->DBText5}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_FALSE(text->Transparent());
        // A corner, where no letter reaches.
        EXPECT_EQ(text->grab().toImage().pixelColor(0, 0), light);
    }
    // The year strip's box, drawn in the window as a whole, is light where the strip is not.
    const QImage strip = Form1->sPanel7->grab().toImage();
    EXPECT_EQ(strip.pixelColor(Form1->DBText5->geometry().topLeft()), light);
}

} // namespace
