/*
 * Drives the data-aware grid TDBGrid with the clicks and keys an operator would use, in a window
 * laid out right to left, and checks the table behind it. The GridTest fixture builds the window
 * with a second line edit outside the grid, which tests use to take focus away. workersGrid and
 * gradesGrid declare, open and fill a table before show creates the grid, binds it to a source for
 * that table and gives it focus. Tests then send input through click and key and compare the
 * table's position, state and stored rows, the grabbed images and the confirmation boxes the
 * fixture records.
 */
#include "tests/dbcontrols/BoxedFixture.h"
#include "dbcontrols/TDBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

#include <functional>
#include <vector>

namespace {

// Distinct colours painted into the two titles, so that a grabbed pixel tells which column's title
// stands at that place.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// Key input goes where the operator's keys go: to the focused widget.
QWidget *focused() { return QApplication::focusWidget(); }

// Each click goes to whatever widget holds focus at that moment, so once a cell editor has opened,
// the keys reach the editor and not the grid.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focused(), k, modifiers); }

} // namespace

class GridTest : public BoxedFixture
{
protected:
    // The grid will sit at y 10 to 310, so the line edit at y 340 lies outside it and can take
    // focus without any click landing on a cell.
    void SetUp() override
    {
        BoxedFixture::SetUp();
        window.setGeometry(100, 100, 560, 380);
        window.setLayoutDirection(Qt::RightToLeft);
        other = new QLineEdit(&window);
        other->setGeometry(10, 340, 100, 24);
    }

    // The workers as the main window lists them: no editing, several rows selectable.
    void workersGrid(const QStringList &names)
    {
        t = workers();
        t->Open();
        fill(t, "Nom_prenom", names);
        // dgMultiSelect is what lets Ctrl+click gather several rows for Ctrl+Delete; the grades
        // grid below leaves it out and adds dgEditing.
        show({{.FieldName = "Nom_prenom", .Title = {.Caption = "الاسم", .Alignment = Qt::AlignCenter}, .Width = 150},
              {.FieldName = "Sinf", .Title = {.Caption = "الصنف"}, .Width = 60}},
             dgTitles | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
    }

    // Grades as the reference-data editor edits them.
    void gradesGrid(const QStringList &grades)
    {
        t = table("Table4", "4rotb.DB");
        new TAutoIncField(t, "N");
        // Fields are declared before Open; the length 50 given to Rotba is the limit the cell
        // editor is expected to keep in CellsTakeWhatTheirFieldsTake.
        new TStringField(t, "Rotba", 50);
        new TFloatField(t, "Sinf");
        new TFloatField(t, "Istidlali");
        t->Open();
        fill(t, "Rotba", grades);
        show({{.FieldName = "Rotba", .Width = 241}, {.FieldName = "Sinf", .Width = 64}, {.FieldName = "Istidlali", .Width = 75}},
             dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit);
    }

    void show(std::vector<TColumn> columns, TDBGridOptions options)
    {
        grid = new TDBGrid(&window);
        grid->setGeometry(10, 10, 500, 300);
        grid->setOptions(options);
        grid->setColumns(std::move(columns));
        grid->setDataSource(source(t));
        showWindow();
        // Focus is set after showWindow so that key(), which asks the application for its focus
        // widget, finds the grid; the tab reason makes it count as a tab into the grid.
        grid->setFocus(Qt::TabFocusReason);
    }

    // Row and column are positions in the grid as CellRect takes them. An empty rectangle fails
    // the assertion and ends this helper, so a click never lands on the wrong cell.
    void click(int row, int column = 0, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect cell = grid->CellRect(row, column);
        ASSERT_FALSE(cell.isEmpty()) << "row " << row << " is out of sight";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Reads what was written for the table's name, whereas current reads the open table's current
    // record, which may still hold an unposted change.
    QStringList stored(const QString &field) { return storedValues(t->TableName(), field); }

    QString current(const QString &field) const { return t->FieldByName(field)->AsString(); }

    TTable *t = nullptr;
    TDBGrid *grid = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(GridTest, FirstColumnStandsAtTheReadingStart)
{
    workersGrid({"أحمد", "Omar"});
    std::vector<TColumn> columns = grid->Columns();
    columns[0].Title.Color = kRed;
    columns[1].Title.Color = kGreen;
    grid->setColumns(columns);
    const int width = grid->viewport()->width();

    const QRect first = grid->TitleRect(0);
    // Right to left, column 0's title ends on the viewport's last pixel and column 1's ends one
    // pixel before it starts; with a width of 480, first.right() is 479.
    EXPECT_EQ(first.right(), width - 1);
    EXPECT_EQ(grid->TitleRect(1).right(), first.left() - 1);
    QImage shot = grid->viewport()->grab().toImage();
    // Sampling 3 pixels in from an edge and 2 pixels down lands inside a title, clear of its
    // border lines.
    EXPECT_EQ(shot.pixelColor(width - 3, 2), kRed);
    EXPECT_EQ(shot.pixelColor(first.left() - 3, 2), kGreen);
    EXPECT_EQ(grid->CellRect(1, 0).right(), width - 1);

    // The direction is switched on the window alone; the grid is expected to follow it, with
    // column 0 moving to x 0.
    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(grid->TitleRect(0).left(), 0);
    shot = grid->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), kRed);
}

// What the screen holds after the table moved under the grid is the window drawn afresh:
// the grid redraws what a move changes and only what it cannot change is left standing.
TEST_F(GridTest, AfterMovesTheScreenShowsWhatAFreshDrawingShows)
{
    workersGrid({"أحمد", "Omar", "باية", "Nadia", "جميلة"});
    // Compares what the screen shows with a fresh rendering of the window. processEvents lets
    // pending repaints run first. Both images are converted to RGB32 so that a difference in pixel
    // format alone cannot fail the comparison.
    const auto screenIsFresh = [&] {
        QApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return screen == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(screenIsFresh());
    // Each move changes the table in its own way: one step, a jump to the end, an appended row, a
    // jump to record 3 and a deletion.
    const std::vector<std::function<void()>> moves = {
        [&] { t->Next(); },
        [&] { t->Last(); },
        [&] { fill(t, "Nom_prenom", {QStringLiteral("Zina")}); },
        [&] { t->setRecNo(3); },
        [&] { t->Delete(); },
    };
    // Checking after every move, with its index in the message, names the move after which the
    // screen differed.
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i]();
        EXPECT_TRUE(screenIsFresh()) << "after move " << i;
    }
}

TEST_F(GridTest, ClicksAndKeysMoveTheTable)
{
    // Forty rows are more than a page, which the assertion below caps at 29, so PageDown and
    // Ctrl+End must scroll and 3 + page stays within the 40 records.
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("w%1").arg(i);
    workersGrid(names);
    const int page = grid->VisibleRowCount();
    ASSERT_LT(page, 30);

    // Nothing is scrolled yet, so row 2, counted from 0, is record 3, counted from 1.
    click(2);
    EXPECT_EQ(t->RecNo(), 3);
    key(Qt::Key_Down);
    EXPECT_EQ(t->RecNo(), 4);
    key(Qt::Key_Up);
    EXPECT_EQ(t->RecNo(), 3);
    // PageDown moves by VisibleRowCount records: from record 3, with a page of 12, it reaches
    // record 15.
    key(Qt::Key_PageDown);
    EXPECT_EQ(t->RecNo(), 3 + page);
    key(Qt::Key_PageUp);
    EXPECT_EQ(t->RecNo(), 3);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(current("Nom_prenom"), "w40");
    EXPECT_GT(grid->TopRow(), 0);
    EXPECT_FALSE(grid->CellRect(39, 0).isEmpty());      // scrolled into sight
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(grid->TopRow(), 0);

    // Columns: Left goes on along right-to-left reading; Home and End stay on the row.
    key(Qt::Key_Left);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    key(Qt::Key_Right);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    key(Qt::Key_Home);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(t->RecNo(), 1);
    // The grid has two columns, so the first Tab goes to column 1 and the second wraps to column
    // 0.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);                                   // past the last cell: the next row
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(t->RecNo(), 2);

    // A row change ends a pending edit the data layer's way.
    t->Edit();
    t->FieldByName("Nom_prenom")->setAsString("changed");
    // The click lands on record 5 in column 1, and the change made on record 2 must reach the
    // file, so the stored value at index 1 holds it.
    click(4, 1);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecNo(), 5);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(stored("Nom_prenom").at(1), "changed");
}

TEST_F(GridTest, CtrlDeleteAsksThenDeletesTheCurrentOrTheSelectedRecords)
{
    // One click on a visible row; ctrl adds Ctrl to it.
    struct Click
    {
        int row;
        bool ctrl;
    };
    struct Case
    {
        const char *name;
        std::vector<Click> clicks;
        // mrNone queues no answer, so the box closes without a button being pressed.
        TModalResult answer;
        QString question;
        QStringList left;
    };
    // A plain click selects its row alone, and Ctrl+click adds or removes a row. In the "three
    // rows" case, clicks on rows 0, 2 and 4 select a, c and e, so b and d are left. With no click,
    // the current record "a" goes.
    const Case cases[] = {
        {"no click: the current one", {}, mrOk, "Delete record?", {"b", "c", "d", "e"}},
        {"one row", {{1, false}}, mrOk, "Delete record?", {"a", "c", "d", "e"}},
        {"a click selects its row alone", {{1, false}, {3, false}}, mrOk, "Delete record?", {"a", "b", "c", "e"}},
        {"three rows", {{0, false}, {2, true}, {4, true}}, mrOk, "Delete all selected records?", {"b", "d"}},
        {"three rows, cancel", {{0, false}, {2, true}, {4, true}}, mrCancel, "Delete all selected records?",
         {"a", "b", "c", "d", "e"}},
        {"closed without a button", {{0, false}, {2, true}}, mrNone, "Delete all selected records?",
         {"a", "b", "c", "d", "e"}},
        {"ctrl+click takes a row out again", {{1, false}, {3, true}, {3, true}}, mrOk, "Delete record?",
         {"a", "c", "d", "e"}},
    };
    // The grid is built once; each case empties the same table and refills it with a to e, so
    // every case starts from the same five rows.
    workersGrid({});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t->EmptyTable();
        fill(t, "Nom_prenom", {"a", "b", "c", "d", "e"});
        // Boxes are cleared for each case so that the size check counts only the box this case
        // raised.
        boxes.clear();
        for (const Click &k : c.clicks)
            click(k.row, 0, k.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        if (c.answer != mrNone)
            boxes.answerNext(c.answer);
        key(Qt::Key_Delete, Qt::ControlModifier);
        // Exactly one box must appear; otherwise the checks of its text would read the wrong box,
        // so the test stops there.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().text, c.question);
        EXPECT_EQ(boxes.last().buttons, mbOKCancel);
        EXPECT_EQ(boxes.last().caption, "Confirm");
        EXPECT_EQ(stored("Nom_prenom"), c.left);
    }
}

TEST_F(GridTest, SelectionFollowsItsRecordsNotTheirRows)
{
    workersGrid({"a", "b", "c", "d", "e"});
    click(1);
    click(3, 0, Qt::ControlModifier);                  // b and d
    TTable *elsewhere = workers("Other");
    elsewhere->Open();
    elsewhere->Delete();                                // "a", through another view
    // After Refresh, "a" is gone and every row moves up one: b is now row 0 and d row 2. The
    // selection must still hold b and d, and deleting them leaves c and e.
    t->Refresh();
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"b", "c", "d", "e"}));
    EXPECT_EQ(grid->SelectedRows().size(), 2u);
    boxes.answerNext(mrOk);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(), QStringList({"Delete all selected records?"}));
    EXPECT_EQ(stored("Nom_prenom"), QStringList({"c", "e"}));

    // A move by key leaves the selection: Ctrl+Delete then means the current row.
    click(0);
    // click(0) puts the current row on c, Down moves to e, and Ctrl+Delete then removes e alone,
    // leaving c.
    key(Qt::Key_Down);
    EXPECT_TRUE(grid->SelectedRows().empty());
    boxes.answerNext(mrOk);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(stored("Nom_prenom"), QStringList({"c"}));
}

// A record that the view stops showing (another filter, another master record) leaves the
// selection for good: what is selected is always in sight of the operator.
TEST_F(GridTest, RecordsOutOfTheViewLeaveTheSelection)
{
    t = orders(nullptr);
    t->Open();
    addOrder(t, "1", "جانفي");
    addOrder(t, "2", "فيفري");
    addOrder(t, "3", "جانفي");
    t->First();
    show({{.FieldName = "Num_o_me"}, {.FieldName = "Moin"}}, dgTitles | dgConfirmDelete | dgMultiSelect);
    click(0);
    click(1, 0, Qt::ControlModifier);
    click(2, 0, Qt::ControlModifier);
    // The filter keeps orders 1 and 3, which share a Moin value. The count of selected rows drops
    // to two and stays at two once the filter is lifted, so deleting leaves only order 2.
    t->setFilter("Moin='جانفي'");
    t->setFiltered(true);
    EXPECT_EQ(grid->SelectedRows().size(), 2u);
    t->setFiltered(false);
    EXPECT_EQ(grid->SelectedRows().size(), 2u);
    boxes.answerNext(mrOk);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(stored("Num_o_me"), QStringList({"2"}));
}

TEST_F(GridTest, NothingToDeleteAsksNothing)
{
    workersGrid({});
    // An empty table gives Ctrl+Delete nothing to delete, so no box appears.
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    fill(t, "Nom_prenom", {"a"});
    t->Close();
    // The file is made unwritable while the table is closed. Where that cannot be done, the rest
    // is skipped.
    UnwritableFile unwritable(folder + "/emp.db");
    if (!unwritable.ok())
        GTEST_SKIP() << Unwritable::kCannot;
    t->Open();
    // Even with a record in sight, the unwritable file gets no confirmation box and the record
    // stays.
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(t->RecordCount(), 1);
}

TEST_F(GridTest, TypingEditsTheRowAndLeavingTheRowStoresIt)
{
    gradesGrid({"r1", "r2"});
    // Typing with the grid focused opens an editor on record 1, column 0, and puts the table in
    // dsEdit.
    typeText(focused(), "متصرف");
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(current("Rotba"), "r1");                  // written when the cell is left
    // Tab writes the editor's text into Rotba and moves on to column 1.
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(current("Rotba"), "متصرف");
    typeText(focused(), "12");
    // Down posts the row and moves to record 2. Its Sinf was never set, so it reads back as "".
    key(Qt::Key_Down);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(stored("Rotba"), QStringList({"متصرف", "r2"}));
    EXPECT_EQ(stored("Sinf"), QStringList({"12", ""}));

    // A click on the current cell opens it without typing; Enter writes and closes it.
    click(1, 1);
    EXPECT_TRUE(grid->EditorMode());
    typeText(focused(), "7");
    key(Qt::Key_Return);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(current("Sinf"), "7");
    // Moving to another record posts the 7 written by Enter.
    click(0, 1);
    EXPECT_EQ(stored("Sinf"), QStringList({"12", "7"}));
}

TEST_F(GridTest, EscDropsTheCellThenTheRow)
{
    gradesGrid({"r1"});
    typeText(focused(), "new");
    key(Qt::Key_Tab);
    typeText(focused(), "5");
    // Rotba already holds "new", written by the Tab, so only the text of the Sinf editor is
    // dropped here.
    key(Qt::Key_Escape);                                // the cell's text goes
    EXPECT_EQ(focused()->property("text").toString(), "");
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_EQ(current("Rotba"), "new");
    key(Qt::Key_Escape);                                // then the row's change
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(current("Rotba"), "r1");
    EXPECT_EQ(stored("Rotba"), QStringList({"r1"}));
}

TEST_F(GridTest, InsertAddsBeforeTheRowAndDownOnTheLastRowAppends)
{
    gradesGrid({"r1", "r2"});
    key(Qt::Key_Down);
    // Insert on record 2 makes a new record at position 2 and pushes r2 to 3, so the count becomes
    // 3.
    key(Qt::Key_Insert);
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(t->RecordCount(), 3);
    typeText(focused(), "between");
    key(Qt::Key_Down);                                  // leaving the new row stores it
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(current("Rotba"), "r2");
    // column() gives the view's order, where the new row sits where it was inserted. The stored
    // order below puts "between" after r2.
    EXPECT_EQ(column(t, "Rotba"), QStringList({"r1", "between", "r2"}));

    key(Qt::Key_Down);                                  // on the last row: a new one
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(t->RecNo(), 4);
    key(Qt::Key_Down);                                  // an untouched new row gets no other
    EXPECT_EQ(t->RecordCount(), 4);
    // Typed into the appended row at record 4; Up then leaves it and stores it.
    typeText(focused(), "end");
    key(Qt::Key_Up);
    EXPECT_EQ(stored("Rotba"), QStringList({"r1", "r2", "between", "end"}));

    // An untouched new row moved away from is dropped by the data layer.
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_EQ(stored("Rotba").size(), 4);
}

TEST_F(GridTest, CellsTakeWhatTheirFieldsTake)
{
    gradesGrid({"r1"});
    // Sixty characters are typed into a field of length 50, and the editor keeps the first 50.
    typeText(focused(), QString(60, u'ب'));
    EXPECT_EQ(focused()->property("text").toString().size(), 50);

    key(Qt::Key_Tab);
    // Sinf is a float field: the letter is refused, while digits and the minus sign are kept.
    typeText(focused(), "x1-2");                        // the letter is refused
    EXPECT_EQ(focused()->property("text").toString(), "1-2");
    key(Qt::Key_Tab);                                   // a refused number keeps the cell
    // reported holds the error messages the fixture collects; the refused value is named in it.
    EXPECT_EQ(reported, QStringList({"'1-2' is not a valid floating point value for field 'Sinf'"}));
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_TRUE(grid->EditorMode());
    // The focused widget is still the cell editor inside the viewport, so the operator can correct
    // the value.
    EXPECT_EQ(focused()->parentWidget(), grid->viewport());
    // Down is refused the same way: a second report, the record stays in dsEdit and nothing is
    // stored.
    key(Qt::Key_Down);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_EQ(stored("Rotba"), QStringList({"r1"}));

    // Ctrl+A selects the editor's text so that "1E2" replaces it. As a float, 1E2 is 100, which is
    // what gets stored.
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(focused(), "1E2");
    key(Qt::Key_Up);                                    // on the first row it still ends the edit
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(stored("Rotba"), QStringList({QString(50, u'ب')}));
    EXPECT_EQ(stored("Sinf"), QStringList({"100"}));
}

// A new row that nobody wrote in is dropped when the focus leaves the grid, though the
// link to its parent counts as a change for the data layer.
TEST_F(GridTest, LeavingTheGridDropsAnUntouchedNewRow)
{
    // corps is the master table, holding the single record c1; t below is a detail of it.
    TTable *corps = table("Table1", "1silk.db");
    new TAutoIncField(corps, "N");
    new TStringField(corps, "Silk", 30);
    TDataSource *corpsSource = source(corps);
    corps->Open();
    fill(corps, "Silk", {"c1"});
    // The expected N_sl of 1 on both stored rows follows from the link to c1, which the detail
    // fills in itself.
    t = table("Table2", "2cho.DB", "n_slk", corpsSource, "N");
    new TStringField(t, "Choba", 40);
    new TFloatField(t, "N_sl");
    t->Open();
    fill(t, "Choba", {"b1"});
    show({{.FieldName = "Choba", .Width = 384}},
         dgEditing | dgTitles | dgColLines | dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit);

    // Insert alone already marks the record modified, because the detail link fills N_sl; the grid
    // must still treat the row as untouched.
    key(Qt::Key_Insert);
    EXPECT_TRUE(t->Modified());
    key(Qt::Key_F2);                                    // into its own editor: still in the grid
    EXPECT_EQ(t->State(), dsInsert);
    // Focus goes to the line edit outside the grid, and the untouched new row is dropped: back to
    // dsBrowse, still one record.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 1);

    grid->setFocus(Qt::TabFocusReason);
    // An insert made in code rather than through the key is dropped the same way when focus
    // leaves.
    t->Insert();                                        // as a navigator inserts
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(t->RecordCount(), 1);

    grid->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Insert);
    typeText(focused(), "b2");
    other->setFocus(Qt::TabFocusReason);                // what was typed is written, and kept
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(current("Choba"), "b2");
    // The kept insert is posted here, giving the file b1 and b2.
    t->Post();
    EXPECT_EQ(stored("Choba"), QStringList({"b1", "b2"}));
    EXPECT_EQ(stored("N_sl"), QStringList({"1", "1"}));
}

// A title a little wider than its column is narrowed to fit, not cut at its ends: every
// one of ten bars stays in sight.
TEST_F(GridTest, TitleALittleTooWideIsNarrowedNotCut)
{
    // Ten bars separated by spaces; each bar is one dark run when it is drawn whole.
    const QString bars = QStringLiteral("| | | | | | | | | |");
    workersGrid({"a"});
    // The title's text width plus 4 pixels. The two widths tried are 10 pixels wider and nine
    // tenths of it: with needed = 100, that gives 110 and 90.
    const int needed = grid->fontMetrics().horizontalAdvance(bars) + 4;
    for (int width : {needed + 10, needed * 9 / 10}) {
        SCOPED_TRACE(width);
        grid->setColumns({{.FieldName = "Nom_prenom", .Title = {.Caption = bars, .Alignment = Qt::AlignCenter},
                           .Width = width}});
        const QRect title = grid->TitleRect(0);
        // One pixel is trimmed on each side so that column lines do not count as ink.
        const QImage image = grid->viewport()->grab(title.adjusted(1, 0, -1, 0)).toImage();
        int runs = 0;
        bool inInk = false;
        for (int x = 0; x < image.width(); ++x) {
            // Counts each change from light to dark along the middle pixel row, with lightness
            // under 180 counting as ink; each whole bar adds one run.
            const bool ink = image.pixelColor(x, image.height() / 2).lightness() < 180;
            runs += ink && !inInk;
            inInk = ink;
        }
        EXPECT_EQ(runs, 10);
    }
}

TEST_F(GridTest, TitleEdgesResizeColumns)
{
    gradesGrid({"r1"});
    const QRect title = grid->TitleRect(0);
    const QPoint edge(title.left(), title.center().y());  // its trailing edge, at the left
    // Right to left, dragging the left edge 30 pixels further left widens column 0 from 241 to
    // 271, and column 1 moves left with it.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(grid->viewport(), edge - QPoint(30, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, edge - QPoint(30, 0));
    EXPECT_EQ(grid->Columns()[0].Width, 271);
    EXPECT_EQ(grid->TitleRect(1).right(), title.left() - 30 - 2);
}
