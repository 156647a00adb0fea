/*
 * Tests a database navigator bar bound to a worker table in a right-to-left window. The tests
 * cover which buttons are enabled in each table state, what each button does to the table, how a
 * post behaves while a bound edit keeps the focus, how the bar splits its width by reading
 * direction, and when it takes a skin's look. SetUp builds the window, the table and the navigator
 * and binds them, but leaves the table closed, so each test opens and fills it itself. Button
 * states are read back as names through kNames.
 */
#include "tests/dbcontrols/BoxedFixture.h"
#include "skin/SectionStyle.h"
#include "tests/skin/SkinFixture.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBNavigator.h"
#include "skin/TsSkinManager.h"

#include <QAbstractButton>
#include <QImage>

namespace {

// The name at index b stands for TNavigateBtn(b) in enabled(), so this order has to match the
// order of the buttons.
const char *const kNames[] = {"first", "prior", "next", "last", "insert", "delete", "edit", "post", "cancel", "refresh"};

// Where the dark pixels of a picture lie across it, from 0 (left) to 1 (right).
double inkCentre(const QImage &image)
{
    // Pixels with lightness below 80 count as ink; their x positions are summed and counted.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 80) {
                sum += x;
                ++count;
            }
    // The mean column is divided by width - 1 so that the leftmost column maps to 0 and the
    // rightmost to 1. For example, a 41-pixel-wide picture with ink only at x=10 and x=20 gives
    // 15/40 = 0.375. A picture with no dark pixel at all gives -1.
    return count ? sum / count / (image.width() - 1) : -1;
}

} // namespace

class NavigatorTest : public BoxedFixture
{
protected:
    // The window's direction is set before the navigator is created, so the bar starts out
    // right-to-left. Its 408-pixel width is what the layout test divides among the buttons. The
    // table is bound to the bar but stays closed.
    void SetUp() override
    {
        BoxedFixture::SetUp();
        window.setGeometry(100, 100, 440, 340);
        window.setLayoutDirection(Qt::RightToLeft);
        t = workers();
        navigator = new TDBNavigator(&window);
        navigator->setGeometry(8, 288, 408, 25);
        navigator->setDataSource(source(t));
    }

    // Lists the names in button order, so the result compares directly with a list written in that
    // same order.
    QStringList enabled() const
    {
        QStringList names;
        for (int b = 0; b < TDBNavigator::ButtonCount; ++b)
            if (navigator->Button(TNavigateBtn(b))->isEnabled())
                names << kNames[b];
        return names;
    }

    void press(TNavigateBtn button) { QTest::mouseClick(navigator->Button(button), Qt::LeftButton); }

    // Used after post and delete to check the Nom_prenom values kept for emp.db.
    QStringList stored() { return storedValues("emp.db", "Nom_prenom"); }

    TTable *t = nullptr;
    TDBNavigator *navigator = nullptr;
};

TEST_F(NavigatorTest, ButtonsAreEnabledByWhereTheTableStands)
{
    // Each step acts on the table and then lists the buttons it expects enabled. The steps run in
    // order, so each starts from the table state the previous one left.
    struct Step
    {
        const char *name;
        std::function<void()> act;
        QStringList enabled;
    };
    const QStringList moves = {"first", "prior", "next", "last"};
    // Closed enables nothing. Open but empty allows only insert, edit and refresh. On the first of
    // three rows, first and prior go off; on the middle row every move is on; on the last row,
    // next and last go off. In edit or insert, post and cancel come on and edit goes off.
    const Step steps[] = {
        {"closed", [] {}, {}},
        {"empty", [&] { t->Open(); }, {"insert", "edit", "refresh"}},
        {"first of three", [&] { fill(t, "Nom_prenom", {"a", "b", "c"}); },
         {"next", "last", "insert", "delete", "edit", "refresh"}},
        {"middle", [&] { t->Next(); }, {"first", "prior", "next", "last", "insert", "delete", "edit", "refresh"}},
        {"last", [&] { t->Last(); }, {"first", "prior", "insert", "delete", "edit", "refresh"}},
        {"edit", [&] { t->Prior(); t->Edit(); },
         {"first", "prior", "next", "last", "insert", "delete", "post", "cancel", "refresh"}},
        {"insert at the end", [&] { t->Append(); }, {"first", "prior", "insert", "delete", "post", "cancel", "refresh"}},
        {"inserted first", [&] { t->First(); t->Insert(); },
         {"next", "last", "insert", "delete", "post", "cancel", "refresh"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(enabled(), step.enabled);
    }

    // Reopened over a file that cannot be written, the table leaves only the four moves enabled.
    // Where the file cannot be made unwritable, the rest of the test is skipped.
    t->Close();
    UnwritableFile unwritable(folder + "/emp.db");
    if (!unwritable.ok())
        GTEST_SKIP() << Unwritable::kCannot;
    t->Open();
    t->Next();
    EXPECT_EQ(enabled(), moves);
}

TEST_F(NavigatorTest, ButtonsMoveAndChangeTheTable)
{
    t->Open();
    fill(t, "Nom_prenom", {"a", "b", "c"});
    showWindow();
    const auto name = [&] { return t->FieldByName("Nom_prenom")->AsString(); };
    press(nbNext);
    EXPECT_EQ(name(), "b");
    press(nbLast);
    EXPECT_EQ(name(), "c");
    press(nbPrior);
    EXPECT_EQ(name(), "b");
    press(nbFirst);
    EXPECT_EQ(name(), "a");

    press(nbEdit);
    EXPECT_EQ(t->State(), dsEdit);
    t->FieldByName("Nom_prenom")->setAsString("a2");
    press(nbPost);
    EXPECT_EQ(stored(), QStringList({"a2", "b", "c"}));
    // Insert from the second record opens the new row at that position, so RecNo stays 2.
    // Cancelling it leaves the record count at three.
    press(nbNext);
    press(nbInsert);
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(t->RecNo(), 2);
    press(nbCancel);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 3);

    // A second table adds d. After Refresh, t shows d as well while its cursor stays on b.
    TTable *elsewhere = workers("Other");
    elsewhere->Open();
    addWorker(elsewhere, "d");
    press(nbRefresh);
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"a2", "b", "c", "d"}));
    EXPECT_EQ(name(), "b");

    // The next confirmation box answers Cancel, so this delete asks once and all four rows stay.
    // The following delete is answered with OK, removes b and lands on c.
    boxes.answerNext(mrCancel);
    press(nbDelete);
    EXPECT_EQ(boxTexts(), QStringList({"Delete record?"}));
    EXPECT_EQ(boxes.last().buttons, mbOKCancel);
    EXPECT_EQ(stored().size(), 4);
    boxes.answerNext(mrOk);
    press(nbDelete);
    EXPECT_EQ(stored(), QStringList({"a2", "c", "d"}));
    EXPECT_EQ(name(), "c");

    // With confirmation off, no new box appears (the count stays at the two already shown), and c
    // goes straight away.
    navigator->setConfirmDelete(false);
    press(nbDelete);
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(stored(), QStringList({"a2", "d"}));
}

// The buttons take no focus: an edit keeps what was typed until the post writes it, and
// a refusal is reported with the table left as it was.
TEST_F(NavigatorTest, PostWritesTheFocusedEditAndReportsItsRefusal)
{
    t->Open();
    fill(t, "Nom_prenom", {"a"});
    TDBEdit edit(&window);
    edit.setGeometry(8, 8, 100, 21);
    edit.setDataSource(navigator->DataSource());
    edit.setDataField("Sinf");
    showWindow();
    // Focus is put in the float field Sinf and text that does not convert is typed into it.
    edit.setFocus();
    typeText(&edit, "1-2");
    press(nbPost);
    // Post leaves the focus in the edit because the buttons take none. The conversion error is
    // reported, and the table stays in edit with its row unchanged.
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(reported, QStringList({"'1-2' is not a valid floating point value for field 'Sinf'"}));
    EXPECT_EQ(t->State(), dsEdit);
    // Replacing the text with 9 lets the next post succeed, and 9 is stored.
    edit.selectAll();
    typeText(&edit, "9");
    press(nbPost);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->FieldByName("Sinf")->AsInteger(), 9);
}

TEST_F(NavigatorTest, ButtonsShareTheWidthFromTheReadingStart)
{
    showWindow();
    // 408 pixels over ten buttons averages 40.8, so each button gets 40 or 41 and together they
    // fill the whole width.
    int total = 0;
    for (int b = 0; b < TDBNavigator::ButtonCount; ++b) {
        const QAbstractButton *button = navigator->Button(TNavigateBtn(b));
        EXPECT_GE(button->width(), 40);
        EXPECT_LE(button->width(), 41);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(button->toolTip().isEmpty());
        total += button->width();
    }
    EXPECT_EQ(total, 408);
    // Right-to-left puts First against the right edge (right() is 407) and Refresh at x=0.
    EXPECT_EQ(navigator->Button(nbFirst)->geometry().right(), 407);
    EXPECT_EQ(navigator->Button(nbRefresh)->x(), 0);
    t->Open();
    fill(t, "Nom_prenom", {"a", "b", "c"});
    t->Next();
    // "Prior" points back along the reading: to the right here.
    EXPECT_LT(inkCentre(navigator->Button(nbPrior)->grab().toImage()), 0.5);

    // Switching the window's direction relays the bar at once: First moves to x=0 and the Prior
    // glyph's ink moves past the middle.
    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(navigator->Button(nbFirst)->x(), 0);
    EXPECT_GT(inkCentre(navigator->Button(nbPrior)->grab().toImage()), 0.5);
}

TEST_F(NavigatorTest, PlainUntilAFormNamesASkinManager)
{
    t->Open();
    TDBGrid grid(&window);
    grid.setGeometry(8, 8, 300, 200);
    showWindow();
    QAbstractButton *insert = navigator->Button(nbInsert);
    const QImage plainButton = insert->grab().toImage();
    const QColor plainBase = grid.palette().color(QPalette::Base);

    QTemporaryDir skins;
    // Loading a skin into a manager changes nothing by itself: the button picture and the grid
    // frame stay plain until each control is given the manager.
    TsSkinManager manager;                              // the default manager, with a skin
    SkinFixture::useSkin(manager, skins.path(), "DarkMetro");
    EXPECT_EQ(insert->grab().toImage(), plainButton);
    EXPECT_EQ(grid.frameStyle(), QFrame::StyledPanel | QFrame::Sunken);

    // Once the navigator has the manager, the insert button's pixel near its left edge at
    // mid-height has a red value between the two normal colours of the TABBOTTOM section, with one
    // unit of slack either way.
    navigator->setSkinManager(&manager);
    const SectionStyle *tab = manager.section("TABBOTTOM");
    ASSERT_NE(tab, nullptr);
    const QColor shown = SkinFixture::pixel(*insert, QPoint(3, insert->height() / 2));
    EXPECT_GE(shown.red(), std::min(tab->normal.color.red(), tab->normal.color2.red()) - 1);
    EXPECT_LE(shown.red(), std::max(tab->normal.color.red(), tab->normal.color2.red()) + 1);
    EXPECT_NE(insert->grab().toImage(), plainButton);

    // The grid picks the EDIT section: a plain box frame, the section's border colour as
    // WindowText, and the manager's EDIT base colour, which differs from the plain one.
    grid.setSkinManager(&manager);
    EXPECT_EQ(grid.SkinSection(), "EDIT");
    EXPECT_EQ(grid.frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(grid.palette().color(QPalette::WindowText), manager.section("EDIT")->normal.border);
    EXPECT_EQ(grid.palette().color(QPalette::Base), manager.palette("EDIT").color(QPalette::Base));
    EXPECT_NE(grid.palette().color(QPalette::Base), plainBase);
}
