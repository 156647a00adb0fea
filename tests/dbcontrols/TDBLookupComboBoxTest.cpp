/*
 * Tests TDBLookupComboBox, which lists a field of a table reached through a data source and moves
 * that table to the record the operator chooses. LookupTest::makeList fills the workers table,
 * binds the box to Nom_prenom as both key and list field, and gives the box the fixture's now as
 * its search clock, so tests simulate pauses by adding to it. Tests drive the box with arrows,
 * typed characters, clicks in the drop-down and Alt+arrows. They compare the list table's RecNo
 * and current value with the box's text, index and KeyValue. A parameterised suite runs the arrow
 * cases in both read-only and writable modes.
 */
#include "dbcontrols/TDBLookupComboBox.h"
#include "tests/dbcontrols/ControlFixture.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>

#include <ostream>

namespace {

// 'D' presses Down, 'U' presses Up.
void pressArrows(QWidget *w, const QString &keys)
{
    // Any character other than 'U' presses Down.
    for (const QChar k : keys)
        QTest::keyClick(w, k == u'U' ? Qt::Key_Up : Qt::Key_Down);
}

} // namespace

class LookupTest : public ControlFixture
{
protected:
    // A list over the workers' names; the table stands on its first record.
    void makeList(const QStringList &names, bool readOnly = false)
    {
        list = workers();
        listSource = source(list);
        list->Open();
        fill(list, "Nom_prenom", names);
        combo = new TDBLookupComboBox(&window);
        combo->setGeometry(20, 20, 180, 24);
        combo->setListSource(listSource);
        combo->setKeyField("Nom_prenom");
        combo->setListField("Nom_prenom");
        combo->setReadOnly(readOnly);
        // The box reads the time only through this lambda, so a pause in a search is whatever the
        // test adds to now.
        combo->setSearchClock([this] { return now; });
        showWindow();
        combo->setFocus();
    }

    QString current() const { return list->FieldByName("Nom_prenom")->AsString(); }

    void openDropDown()
    {
        // Alt+Down opens the list. The wait for the popup's window to be exposed lets clicks made
        // on it afterwards land.
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(combo->ListVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
    }

    void clickRow(int row)
    {
        QAbstractItemView *view = combo->view();
        // visualRect is in the view's viewport coordinates, so the click goes to the centre of the
        // row there.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    TTable *list = nullptr;
    TDataSource *listSource = nullptr;
    TDBLookupComboBox *combo = nullptr;
    qint64 now = 100000;
};

TEST_F(LookupTest, ListsTheViewInOrderAndShowsNothingUntilChosen)
{
    makeList({"c", "a", "b"});
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "c");
    EXPECT_EQ(combo->itemText(2), "b");
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_FALSE(combo->KeyValue().has_value());
    // The items follow the table's order, not a sorted one, and showing the list neither chooses
    // an item nor moves the table off record 1.
    EXPECT_EQ(list->RecNo(), 1);
}

struct ArrowCase
{
    const char *keys;
    int recNo;
};

// Lets gtest print a case by its key string when a test fails.
void PrintTo(const ArrowCase &c, std::ostream *os) { *os << c.keys; }

// Each case is a read-only flag paired with an arrow case; Combine runs all seven arrow cases in
// both modes, fourteen in all.
class LookupArrowTest : public LookupTest, public ::testing::WithParamInterface<std::tuple<bool, ArrowCase>>
{};

// Down first chooses the first record; ends do not move; "b","b": the choice locates the
// first b, so the second is never reached and c lies beyond it.
TEST_P(LookupArrowTest, UpAndDownWithTheDropDownClosed)
{
    const auto [readOnly, arrows] = GetParam();
    makeList({"a", "b", "b", "c"}, readOnly);
    pressArrows(combo, arrows.keys);
    EXPECT_EQ(list->RecNo(), arrows.recNo) << arrows.keys;
    EXPECT_EQ(combo->currentText(), current());
    // The box's rows follow the record order, so the index is always RecNo minus 1.
    EXPECT_EQ(combo->currentIndex(), arrows.recNo - 1);
}

// With a, b, b, c: "DDU" chooses a, then b, then goes back up to a, which is record 1. "DUUU"
// chooses a first, and the Ups at the top change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, LookupArrowTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(ArrowCase{"D", 1}, ArrowCase{"U", 1},
                                                              ArrowCase{"DD", 2}, ArrowCase{"DDD", 2},
                                                              ArrowCase{"DDDDD", 2}, ArrowCase{"DDU", 1},
                                                              ArrowCase{"DUUU", 1})));

TEST_F(LookupTest, DownPastTheLastRecordChangesNothing)
{
    makeList({"a", "b"});
    // Two records: the first two Downs choose a and then b, and the last two change nothing.
    pressArrows(combo, "DDDD");
    EXPECT_EQ(list->RecNo(), 2);
    EXPECT_EQ(combo->currentText(), "b");
}

TEST_F(LookupTest, BlankValueCanBeChosenAndPassed)
{
    // The blank name is an entry of its own. The second Down chooses it at record 2, and the next
    // Down moves on to c.
    makeList({"a", "", "c"});
    pressArrows(combo, "DD");
    EXPECT_EQ(list->RecNo(), 2);
    pressArrows(combo, "D");
    EXPECT_EQ(current(), "c");
}

TEST_F(LookupTest, ChoosesInATableThatCannotBeWritten)
{
    makeList({"a", "b"}, true);
    list->Close();
    // The file is made unwritable while the list is closed; choosing only moves the table, so it
    // still works after reopening.
    const UnwritableFile unwritable(folder + "/emp.db");
    if (!unwritable.ok())
        GTEST_SKIP() << Unwritable::kCannot;
    list->Open();
    pressArrows(combo, "DD");
    EXPECT_EQ(current(), "b");
    EXPECT_EQ(combo->currentText(), "b");
}

TEST_F(LookupTest, ChoosingMovesTheDetailsOfTheListTable)
{
    makeList({"a", "b"});
    // orders is a detail of the list table through listSource. Its rows for b are filled while the
    // list stands on b, then the list goes back to a, which has none.
    TTable *orders = table("Table3", "ordre_mission.DB", "num empl", listSource, "Num");
    declare(orders, {"Num_emplo", "Num_o_me"});
    orders->Open();
    list->Last();
    fill(orders, "Num_o_me", {"b1", "b2"});
    list->First();
    EXPECT_EQ(orders->RecordCount(), 0);

    // Choosing b moves the list table, and its details follow: two orders, with b1 first.
    pressArrows(combo, "DD");
    EXPECT_EQ(current(), "b");
    EXPECT_EQ(orders->RecordCount(), 2);
    EXPECT_EQ(orders->FieldByName("Num_o_me")->AsString(), "b1");
}

struct SearchStep
{
    qint64 pauseMs;      // before typing
    const char *typed;   // UTF-8; "\b" is Backspace, "\x1b" is Esc
    const char *chosen;  // the current record's value after it
};

// Runs the steps of one case; each step types, then checks the chosen value.
class LookupSearchTest : public LookupTest
{
protected:
    // Each step first moves the clock on by its pause. Backspace and Esc go as key clicks, and
    // every other character is typed on its own.
    void run(const std::vector<SearchStep> &steps)
    {
        for (const SearchStep &step : steps) {
            now += step.pauseMs;
            const QString typed = QString::fromUtf8(step.typed);
            for (const QChar c : typed) {
                if (c == u'\b')
                    QTest::keyClick(combo, Qt::Key_Backspace);
                else if (c == u'\x1b')
                    QTest::keyClick(combo, Qt::Key_Escape);
                else
                    typeText(combo, QString(c));
            }
            EXPECT_EQ(current(), QString::fromUtf8(step.chosen)) << "after typing " << step.typed;
            // After every step, the box shows the value of the record the table stands on.
            EXPECT_EQ(combo->currentText(), current());
        }
    }
};

TEST_F(LookupSearchTest, CollectsCharactersIgnoringLetterCase)
{
    makeList({"Beta", "Alpha", "alpine", "ALPINE2"});
    // "a" finds Alpha; "LP" makes "alp", which still fits Alpha; "i" makes "alpi", which finds
    // alpine. After a pause of 2000 ms, "ne2" extends the same collection to "alpine2", which
    // finds ALPINE2.
    run({{0, "a", "Alpha"}, {0, "LP", "Alpha"}, {0, "i", "alpine"}, {2000, "ne2", "ALPINE2"}});
}

TEST_F(LookupSearchTest, CharacterWithoutAMatchIsNotCollected)
{
    makeList({"Alpha", "alpine", "Beta"});
    // "x" would give "alx", which matches nothing, so it is dropped and "pi" goes on from "al" to
    // "alpi".
    run({{0, "al", "Alpha"}, {0, "x", "Alpha"}, {0, "pi", "alpine"}});
}

TEST_F(LookupSearchTest, PauseOfMoreThanTwoSecondsStartsAfresh)
{
    makeList({"ab", "b", "bc"});
    // After 2000 ms the "b" extends "a" to "ab", which still fits ab. After 2001 ms the "b" starts
    // a new collection and finds b. After 1500 ms, "c" extends it to "bc".
    run({{0, "a", "ab"}, {2000, "b", "ab"}, {2001, "b", "b"}, {1500, "c", "bc"}});
}

TEST_F(LookupSearchTest, BackspaceAndEscClearTheCollection)
{
    makeList({"ab", "b", "ba"});
    // Backspace empties the collection, so "b" finds b and "a" then makes "ba". Esc empties it
    // again, so the next "a" finds ab.
    run({{0, "a", "ab"}, {0, "\bb", "b"}, {0, "a", "ba"}, {0, "\x1b" "a", "ab"}});
}

TEST_F(LookupSearchTest, ArabicValues)
{
    makeList({"محمد", "مراد", "مريم"});
    // The first letter finds the first entry, and the next two extend the collection to three
    // letters that fit only the third entry.
    run({{0, "م", "محمد"}, {0, "ري", "مريم"}});
}

TEST_F(LookupSearchTest, AtMostThirtyTwoCharactersAreCollected)
{
    const QString stem(32, u'a');
    makeList({stem + "x", stem + "y"});
    now += 1;
    typeText(combo, stem);
    EXPECT_EQ(current(), stem + "x");
    typeText(combo, "y");                    // a 33rd character is not collected
    EXPECT_EQ(current(), stem + "x");
    // Backspace empties the whole collection, so the "a" typed next starts afresh and finds the
    // first entry.
    QTest::keyClick(combo, Qt::Key_Backspace);
    typeText(combo, "a");
    EXPECT_EQ(current(), stem + "x");
}

TEST_F(LookupTest, ClickOrEnterInTheDropDownChooses)
{
    // With an interval of 0, the click that opens the list and the click that chooses in it are
    // never taken as one double click.
    QApplication::setDoubleClickInterval(0);
    makeList({"a", "b", "b", "c"});
    openDropDown();
    clickRow(2);                             // the second "b": the first one becomes current
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(list->RecNo(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->currentText(), "b");

    openDropDown();
    // The list opens on item 1, the current b; two Downs reach item 3, c, and Return chooses it,
    // which is record 4.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_FALSE(combo->ListVisible());
    EXPECT_EQ(current(), "c");
    EXPECT_EQ(list->RecNo(), 4);
}

TEST_F(LookupTest, ReadOnlyDropDownShowsButChoosesNothing)
{
    QApplication::setDoubleClickInterval(0);
    makeList({"a", "b", "c"}, true);
    list->Next();                            // the list does not follow the table by itself
    openDropDown();
    EXPECT_EQ(combo->view()->model()->rowCount(), 3);
    // The click and the Return that follows only close the list: nothing is shown, and the table
    // stays on b.
    clickRow(2);
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_EQ(current(), "b");

    openDropDown();
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_EQ(current(), "b");

    // Typing in a read-only box chooses nothing either, and leaves KeyValue empty.
    typeText(combo, "c");
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_EQ(current(), "b");
    EXPECT_FALSE(combo->KeyValue().has_value());

    QTest::keyClick(combo, Qt::Key_Down);    // the first press chooses the first record
    EXPECT_EQ(current(), "a");
    EXPECT_EQ(combo->currentText(), "a");
}

TEST_F(LookupTest, AltArrowsAndAClickOnTheBoxOpenAndClose)
{
    makeList({"a", "b"});
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->ListVisible());
    QTest::keyClick(combo->view(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(combo->ListVisible());
    QTest::keyClick(combo, Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(combo->ListVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(combo->ListVisible());
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_TRUE(combo->ListVisible());
    // The popup opens below the box, at or under the box's bottom edge in screen coordinates.
    EXPECT_GE(combo->view()->window()->y(), combo->mapToGlobal(QPoint(0, combo->height())).y());
    // Through the window, as the operator's click comes, so that the open popup sees it.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, combo->geometry().center());
    EXPECT_FALSE(combo->ListVisible());
    // Closing the list by a click on the box chooses nothing: the table stays on record 1 and the
    // text stays empty.
    EXPECT_EQ(list->RecNo(), 1);
    EXPECT_EQ(combo->currentText(), "");
}

TEST_F(LookupTest, ListFollowsChangesOfTheListTable)
{
    makeList({"a", "b"});
    pressArrows(combo, "DD");
    // The box has to pick up a changed value and an appended record without being set up again.
    list->Edit();
    list->FieldByName("Nom_prenom")->setAsString("bb");
    list->Post();
    EXPECT_EQ(combo->itemText(1), "bb");
    list->Append();
    list->FieldByName("Nom_prenom")->setAsString("c");
    list->Post();
    EXPECT_EQ(combo->count(), 3);
}

// The box keeps showing the last choice when the list table moves under another master
// record; the list offers what the table holds now.
TEST_F(LookupTest, ShowsTheLastChoiceWhenTheListNoLongerHoldsIt)
{
    makeList({"a", "b"});
    TTable *orders = table("Table3", "ordre_mission.DB", "num empl", listSource, "Num");
    declare(orders, {"Num_emplo", "Num_o_me"});
    orders->Open();
    fill(orders, "Num_o_me", {"a1", "a2"});
    // The detail box lists the orders' Num_o_me for whichever worker the list table stands on.
    TDBLookupComboBox *detail = new TDBLookupComboBox(&window);
    detail->setGeometry(20, 60, 180, 24);
    detail->setListSource(source(orders));
    detail->setKeyField("Num_o_me");
    detail->show();
    // The box is given the same source but nothing is ever chosen in it; its image is how an empty
    // box looks.
    TDBLookupComboBox untouched(&window);
    untouched.setGeometry(detail->geometry());
    untouched.setListSource(detail->ListSource());
    untouched.setKeyField("Num_o_me");
    const QImage empty = untouched.grab().toImage();

    pressArrows(detail, "DD");
    EXPECT_EQ(detail->Text(), "a2");
    list->Last();                                       // "b" has no orders
    EXPECT_EQ(detail->count(), 0);
    EXPECT_EQ(detail->Text(), "a2");
    EXPECT_EQ(detail->KeyValue().value_or(""), "a2");
    // With no item left, the detail box still draws its last choice, so its image differs from the
    // empty one.
    EXPECT_NE(detail->grab().toImage(), empty);
    list->First();
    EXPECT_EQ(detail->currentText(), "a2");
    EXPECT_EQ(orders->FieldByName("Num_o_me")->AsString(), "a1");  // the table moved, the box did not
}

// Choosing ends the list table's pending insert, which takes its row out of the list: the
// box still keeps the text of the entry chosen, not of the one that moved into its row.
TEST_F(LookupTest, KeepsTheChosenTextWhenChoosingEndsAPendingInsert)
{
    makeList({"a", "b", "c"});
    list->Insert(); // a blank row at the top of the list
    // The blank inserted row sits before a, so b is at index 2.
    ASSERT_EQ(combo->itemText(2), "b");
    // Typing b chooses it, which ends the pending insert, so the table is back in dsBrowse on b.
    typeText(combo, "b");
    EXPECT_EQ(list->State(), dsBrowse);
    EXPECT_EQ(current(), "b");
    // Renaming b afterwards must not change what the box holds: its key and text stay "b".
    list->Edit();
    list->FieldByName("Nom_prenom")->setAsString("bb");
    list->Post();
    EXPECT_EQ(combo->KeyValue().value_or(""), "b");
    EXPECT_EQ(combo->Text(), "b");
}

TEST_F(LookupTest, RefusedPendingEditOfTheListTableChoosesNothing)
{
    makeList({"a", "b"});
    pressArrows(combo, "D");
    list->Edit();
    // Another copy changes the record meanwhile: the pending edit cannot be posted.
    TTable *other = workers();
    other->setObjectName("Other");
    other->Open();
    other->Edit();
    other->FieldByName("Nom_prenom")->setAsString("a2");
    other->Post();
    list->FieldByName("Nom_prenom")->setAsString("a1");
    // This Down has to post the pending edit before moving, and the post is refused. One error is
    // reported, the box keeps "a", and list stays in dsEdit.
    pressArrows(combo, "D");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(combo->KeyValue().value_or(""), "a");
    EXPECT_EQ(list->State(), dsEdit);
}

TEST_F(LookupTest, RightToLeftMirrorsTheArrowNotThePlace)
{
    window.setLayoutDirection(Qt::RightToLeft);
    makeList({"a"});
    // Right to left, the box keeps the place its geometry gave it.
    EXPECT_EQ(combo->geometry(), QRect(20, 20, 180, 24));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    // Asks the style where the arrow goes; the style gives places as they are drawn, so right to
    // left puts the arrow in the left half.
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    EXPECT_LT(arrow.center().x(), combo->width() / 2);   // the style gives visual places
    openDropDown();
    EXPECT_EQ(combo->view()->layoutDirection(), Qt::RightToLeft);
    // The entries read from the right edge of the drop-down.
    QAbstractItemView *view = combo->view();
    const QRect entry = view->visualRect(view->model()->index(0, 0));
    const QImage image = view->viewport()->grab(entry).toImage();
    // Finds the leftmost dark pixel, with lightness under 100, in the first entry. Beyond the
    // middle means the text starts from the right edge.
    int inkLeft = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                inkLeft = std::min(inkLeft, x);
    EXPECT_GT(inkLeft, image.width() / 2);
}
