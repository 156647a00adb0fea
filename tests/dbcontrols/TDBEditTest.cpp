/*
 * Tests a data-aware line edit bound to the orders table, driving it the way an operator would,
 * through keystrokes, input method events, clipboard pastes and focus changes, and checking the
 * table's state, the edit's text, the stored values, the beeps and the errors the fixture records.
 * EditTest opens the orders alone, with the edit and a plain line edit in the fixture's window,
 * and startWith stores one order before focusing the edit on a field. Parameterized suites cross
 * the keys that change text with the ways editing can be refused, and check number filtering and
 * money display in several locales. DetailEditTest puts the edit under the workers to test master
 * moves, and WriteOnlyEditTest adds password echo and a stored-form transform.
 */
#include "data/EDatabaseError.h"
#include "dbcontrols/TDBEdit.h"
#include "regional/Regional.h"
#include "tests/dbcontrols/ControlFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QSignalSpy>

#include <ostream>

// The orders file on its own (no master): a text of 9, a number, money and the key.
class EditTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        orders = table("Table3", "ordre_mission.DB");
        declare(orders, {"Num_o_m", "Num_o_me", "Adad_wajabet", "Tot_akl"});
        ordersSource = source(orders);
        orders->Open();
        edit = new TDBEdit(&window);
        edit->setGeometry(10, 10, 200, 24);
        edit->setDataSource(ordersSource);
        // The plain line edit is where tests send the focus when they take it away, so that focus
        // loss in the bound edit, and the write it triggers, can be started by Tab or by setFocus.
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 200, 24);
    }

    // One stored order; the edit bound to `field`, shown and focused.
    void startWith(const QString &field, const QString &number = "A1", const QString &value = {})
    {
        orders->Append();
        orders->FieldByName("Num_o_me")->setAsString(number);
        // An empty value leaves the field as Append made it, so startWith(field) alone stores only
        // the order number.
        if (!value.isEmpty())
            orders->FieldByName(field)->setAsString(value);
        orders->Post();
        focusOn(field);
    }

    void focusOn(const QString &field)
    {
        edit->setDataField(field);
        showWindow();
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
    }

    QString stored(const QString &field) const { return orders->FieldByName(field)->AsString(); }

    TTable *orders = nullptr;
    TDataSource *ordersSource = nullptr;
    TDBEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(EditTest, FirstKeystrokeEntersEditModeAndFocusLossWrites)
{
    startWith("Num_o_me", "A1");
    EXPECT_EQ(orders->State(), dsBrowse);
    // Moves the cursor to the end without selecting, so the typed character is appended: "A1" plus
    // "ب" gives "A1ب".
    edit->end(false);
    typeText(edit, "ب");
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_EQ(edit->text(), "A1ب");
    EXPECT_EQ(stored("Num_o_me"), "A1");        // not before the focus leaves
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(stored("Num_o_me"), "A1ب");
    orders->Post();
    // Refresh reads the record back from the file, so the check sees what was really stored and
    // not only the record buffer.
    orders->Refresh();
    EXPECT_EQ(stored("Num_o_me"), "A1ب");
}

TEST_F(EditTest, TypingIntoAnEmptyViewStartsAnInsert)
{
    focusOn("Num_o_me");
    // No order is stored yet, so the first keystroke must start an insert rather than an edit.
    typeText(edit, "x7");
    EXPECT_EQ(orders->State(), dsInsert);
    EXPECT_EQ(edit->text(), "x7");
    orders->Post();                             // the edit's text is written first
    EXPECT_EQ(orders->RecordCount(), 1);
    EXPECT_EQ(stored("Num_o_me"), "x7");
}

TEST_F(EditTest, PostAndMovesWriteWhatTheEditHolds)
{
    startWith("Num_o_me", "A1");
    orders->Append();
    orders->FieldByName("Num_o_me")->setAsString("B2");
    orders->Post();
    orders->First();
    // Selecting everything makes the typed text replace "A1" instead of being added to it.
    edit->selectAll();
    typeText(edit, "C3");
    orders->Next();                             // ends the pending edit: posts what was typed
    EXPECT_EQ(edit->text(), "B2");
    orders->First();
    EXPECT_EQ(stored("Num_o_me"), "C3");
    EXPECT_EQ(edit->text(), "C3");
}

struct KeyCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

// Each key changes the text when editing is allowed. Paste and Shift+Insert insert the clipboard's
// "77", set by the test, while Backspace, Delete and cut act on the selection the test makes
// first. Only the character key carries event text.
const KeyCase kChangeKeys[] = {
    {"char", Qt::Key_Z, Qt::NoModifier, "z"},
    {"backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
    {"delete", Qt::Key_Delete, Qt::NoModifier, ""},
    {"paste", Qt::Key_V, Qt::ControlModifier, ""},
    {"cut", Qt::Key_X, Qt::ControlModifier, ""},
    {"shiftInsert", Qt::Key_Insert, Qt::ShiftModifier, ""},
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

// Each value other than None is one way editing can be prevented. None is the control case, in
// which the key must start an edit.
enum class Refusal { None, ReadOnlyEdit, ReadOnlyField, NoAutoEdit, ReadOnlyTable };

class EditKeyTest : public EditTest, public ::testing::WithParamInterface<std::tuple<KeyCase, Refusal>>
{
protected:
    // Opens the orders again over a file that cannot be written.
    void reopenUnwritable()
    {
        orders->Close();
        unwritable = std::make_unique<UnwritableFile>(folder + "/ordre_mission.DB");
        // GTEST_SKIP only returns from this helper, which is why the test checks IsSkipped itself
        // before going on.
        if (!unwritable->ok())
            GTEST_SKIP() << Unwritable::kCannot;
        orders->Open();
        ASSERT_FALSE(orders->CanModify());
        edit->setFocus();
    }

    std::unique_ptr<UnwritableFile> unwritable;
};

// Every key that changes the text asks to edit first; where editing is impossible the
// key changes nothing, neither the text nor the table's state.
TEST_P(EditKeyTest, ChangeKeysAskToEditOrAreRefused)
{
    const auto [key, refusal] = GetParam();
    QGuiApplication::clipboard()->setText("77");
    // In the ReadOnlyField case the edit is bound to the key column instead of the order number.
    startWith(refusal == Refusal::ReadOnlyField ? "Num_o_m" : "Num_o_me", "12");
    edit->setReadOnly(refusal == Refusal::ReadOnlyEdit);
    ordersSource->setAutoEdit(refusal != Refusal::NoAutoEdit);
    if (refusal == Refusal::ReadOnlyTable)
        reopenUnwritable();
    // Stops here when reopenUnwritable could not make the file unwritable, since the rest would
    // then test a writable table.
    if (IsSkipped())
        return;
    edit->setCursorPosition(1);
    edit->setSelection(0, 1);                   // cut and Backspace need something to act on
    const QString before = edit->text();
    // The event text is passed explicitly so that the character key inserts "z". The other keys
    // act through their key code and modifiers.
    QTest::sendKeyEvent(QTest::Click, edit, key.key, QString::fromUtf8(key.text), key.modifiers);
    if (refusal == Refusal::None) {
        EXPECT_EQ(orders->State(), dsEdit) << key.name;
        EXPECT_NE(edit->text(), before) << key.name;
    } else {
        EXPECT_EQ(orders->State(), dsBrowse) << key.name;
        EXPECT_EQ(edit->text(), before) << key.name;
        EXPECT_FALSE(edit->Modified());
    }
}

// Combine yields 6 keys times 5 refusals, that is 30 cases.
INSTANTIATE_TEST_SUITE_P(Keys, EditKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kChangeKeys),
                                            ::testing::Values(Refusal::None, Refusal::ReadOnlyEdit,
                                                              Refusal::ReadOnlyField, Refusal::NoAutoEdit,
                                                              Refusal::ReadOnlyTable)));

TEST_F(EditTest, TextFieldTakesAtMostItsSize)
{
    focusOn("Num_o_me");
    // The order number's field holds 9 characters, so of the 12 typed only "123456789" is kept. A
    // paste is cut the same way, to "abcdefghi".
    typeText(edit, "123456789012");
    EXPECT_EQ(edit->text(), "123456789");
    edit->selectAll();
    QGuiApplication::clipboard()->setText("abcdefghijkl");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "abcdefghi");
    edit->setMaxLength(4);
    EXPECT_EQ(edit->maxLength(), 4);
    // A maximum length is clamped to the field's size: 4 is taken as is, while 20 becomes 9.
    edit->setMaxLength(20);                     // never beyond the field's size
    EXPECT_EQ(edit->maxLength(), 9);
}

// shown is the text left after characters are filtered, beeps counts the refused characters, and
// stored is the value written when focus leaves. For example, in en_US "x2a.5 " loses x, a and the
// space, giving 3 beeps and "2.5".
struct NumberCase
{
    const char *locale;
    const char *field;
    const char *typed;
    const char *shown;  // in the edit after typing
    int beeps;
    double stored;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.locale << ' ' << c.field << " \"" << c.typed << '"'; }

class EditNumberTest : public EditTest, public ::testing::WithParamInterface<NumberCase>
{};

TEST_P(EditNumberTest, NumberFieldsTakeOnlyNumberCharacters)
{
    const NumberCase &c = GetParam();
    const Regional::Scoped pinned{QLocale(QString::fromLatin1(c.locale))};
    focusOn(c.field);
    QSignalSpy beeps(edit, &TDBEdit::beeped);
    typeText(edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(beeps.count(), c.beeps);
    // Moving the focus away writes the text into the field. An empty reported list means the text
    // was accepted as a number.
    other->setFocus();
    EXPECT_TRUE(reported.isEmpty()) << reported.join("|").toStdString();
    EXPECT_DOUBLE_EQ(orders->FieldByName(c.field)->AsFloat(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditNumberTest,
    ::testing::Values(NumberCase{"en_US", "Adad_wajabet", "1E2", "1E2", 0, 100},
                      NumberCase{"en_US", "Adad_wajabet", "1e2", "1e2", 0, 100},
                      NumberCase{"en_US", "Adad_wajabet", "x2a.5 ", "2.5", 3, 2.5},
                      NumberCase{"fr_FR", "Adad_wajabet", "2.5,5", "25,5", 1, 25.5},
                      NumberCase{"fr_FR", "Tot_akl", "-1,25€", "-1,25", 1, -1.25},
                      NumberCase{"ar_DZ", "Tot_akl", "+7,5د", "+7,5", 1, 7.5},
                      NumberCase{"en_US", "Tot_akl", "١2", "2", 1, 2}));

TEST_F(EditTest, EscPutsTheFieldValueBack)
{
    startWith("Num_o_me", "A1");
    edit->selectAll();
    typeText(edit, "zz");
    EXPECT_TRUE(edit->Modified());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "A1");
    EXPECT_FALSE(edit->Modified());
    other->setFocus();
    EXPECT_EQ(stored("Num_o_me"), "A1");
    EXPECT_FALSE(orders->Modified());
}

TEST_F(EditTest, RefusedNumberOnFocusLossKeepsTheFocusWithTheTextSelected)
{
    startWith("Adad_wajabet", "A1", "3");
    edit->selectAll();
    // "1E" passes the key filter, as "1E2" does, but it is not a complete number, so the write on
    // focus loss is refused.
    typeText(edit, "1E");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first(), "'1E' is not a valid floating point value for field 'Adad_wajabet'");
    // After a refusal the focus stays in the edit with the text selected, and the field keeps its
    // earlier value of "3".
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(other->hasFocus());
    EXPECT_EQ(edit->selectedText(), "1E");
    EXPECT_EQ(stored("Adad_wajabet"), "3");
}

TEST_F(EditTest, RefusedNumberStopsThePost)
{
    startWith("Adad_wajabet", "A1", "3");
    edit->selectAll();
    typeText(edit, "--");
    other->setFocus(Qt::ActiveWindowFocusReason);    // as when another window is activated
    // Drops anything the focus change reported, so that the post's refusal is checked only through
    // the exception it throws.
    reported.clear();
    try {
        orders->Post();
        ADD_FAILURE() << "the post went through";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), "'--' is not a valid floating point value for field 'Adad_wajabet'");
    }
    // The refused post leaves the table editing, so retyping a valid number and posting again
    // succeeds.
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "--");
    edit->selectAll();
    typeText(edit, "4");
    orders->Post();
    EXPECT_EQ(stored("Adad_wajabet"), "4");
}

struct MoneyCase
{
    const char *locale;
    const char *display;
    const char *focused;
};

void PrintTo(const MoneyCase &c, std::ostream *os) { *os << c.locale; }

class EditMoneyTest : public EditTest, public ::testing::WithParamInterface<MoneyCase>
{};

TEST_P(EditMoneyTest, DisplayTextAndFocusedEditText)
{
    const MoneyCase &c = GetParam();
    const Regional::Scoped pinned{QLocale(QString::fromLatin1(c.locale))};
    // Makes the stored value from the focused text by dropping spaces, narrow no-break spaces
    // included. With the cases given, "1234,50" and "1234.50" pass through unchanged.
    startWith("Tot_akl", "A1", QString::fromUtf8(c.focused).replace(u'\u202F', u' ').remove(u' '));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.focused));
    other->setFocus();
    // Without focus the edit shows the formatted display text with grouping and currency, such as
    // "$1,234.50". With focus it shows the plain text for editing.
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.display));
    edit->setReadOnly(true);                    // a read-only edit shows the display text
    edit->setFocus();
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.display));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditMoneyTest,
                         ::testing::Values(MoneyCase{"en_US", "$1,234.50", "1234.50"},
                                           MoneyCase{"fr_FR", "1\u202F234,50\u00A0€", "1234,50"}));

TEST_F(EditTest, FollowsTheRecord)
{
    startWith("Num_o_me", "A1");
    typeText(edit, "x");
    orders->Cancel();                           // drops what was typed
    EXPECT_EQ(edit->text(), "A1");
    EXPECT_FALSE(edit->Modified());
    orders->Append();
    // Append empties the record, so the edit shows nothing until the field is set.
    EXPECT_EQ(edit->text(), "");
    orders->FieldByName("Num_o_me")->setAsString("B2");
    EXPECT_EQ(edit->text(), "B2");
    orders->Post();
    orders->First();
    EXPECT_EQ(edit->text(), "A1");
    orders->Close();
    EXPECT_EQ(edit->text(), "");
}

TEST_F(EditTest, InputMethodTextObeysTheSameRules)
{
    startWith("Adad_wajabet", "A1", "3");
    QSignalSpy beeps(edit, &TDBEdit::beeped);
    QInputMethodEvent letters;
    letters.setCommitString("ع");
    // A letter committed by the input method into a number field is refused with one beep, leaves
    // the text as "3" and starts no edit.
    QApplication::sendEvent(edit, &letters);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(edit->text(), "3");
    EXPECT_EQ(orders->State(), dsBrowse);

    QInputMethodEvent digits;
    digits.setCommitString("4");
    // A digit is accepted. It is appended to give "34" and puts the table into edit.
    QApplication::sendEvent(edit, &digits);
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_EQ(edit->text(), "34");
}

// An edit on the orders while the workers move: the orders end their pending edit down the
// chain, which writes what the edit holds, or stops the move when it is refused.
class DetailEditTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        master = workers();
        TDataSource *masterSource = source(master);
        detail = orders(masterSource);
        master->Open();
        detail->Open();
        // The first worker has one order, A1, and the second has none. The test stands on the
        // first worker.
        addWorker(master, "first");
        addOrder(detail, "A1");
        addWorker(master, "second");
        master->First();
        edit = new TDBEdit(&window);
        edit->setDataSource(source(detail));
        showWindow();
    }

    void typeInto(const QString &field, const QString &text)
    {
        edit->setDataField(field);
        edit->setFocus();
        edit->selectAll();
        typeText(edit, text);
        // Typing must have put the detail into edit. Otherwise the master move would have no
        // pending edit to end.
        ASSERT_EQ(detail->State(), dsEdit);
    }

    TTable *master = nullptr;
    TTable *detail = nullptr;
    TDBEdit *edit = nullptr;
};

TEST_F(DetailEditTest, MasterMoveWritesAndPostsWhatTheEditHolds)
{
    typeInto("Num_o_me", "B7");
    master->Next();
    // The typed "B7" is posted before the master moves. The second worker has no orders, so the
    // detail is empty until the test goes back.
    EXPECT_TRUE(detail->IsEmpty());
    EXPECT_EQ(edit->text(), "");
    master->First();
    EXPECT_EQ(detail->FieldByName("Num_o_me")->AsString(), "B7");
    EXPECT_EQ(edit->text(), "B7");
}

TEST_F(DetailEditTest, RefusedNumberStopsTheMasterMove)
{
    typeInto("Adad_wajabet", "1E");
    // "1E" cannot be written, so ending the detail's edit throws and the master stays on "first".
    EXPECT_ANY_THROW(master->Next());
    EXPECT_EQ(master->FieldByName("Nom_prenom")->AsString(), "first");
    EXPECT_EQ(detail->State(), dsEdit);
    EXPECT_EQ(edit->text(), "1E");
    EXPECT_EQ(edit->selectedText(), "1E");
}

// The context menu's paste reaches the text without a key: the edit asks afterwards.
TEST_F(EditTest, PasteWithoutAKeyStartsTheInsertAndKeepsTheText)
{
    focusOn("Num_o_me");
    QGuiApplication::clipboard()->setText("P9");
    edit->paste();
    EXPECT_EQ(orders->State(), dsInsert);
    EXPECT_EQ(edit->text(), "P9");
    EXPECT_TRUE(edit->Modified());
    other->setFocus();
    EXPECT_EQ(stored("Num_o_me"), "P9");
}

// Qt would place digits and Latin text at the left of a right-to-left edit; the edit keeps
// every text where its window's reading starts, and follows a change of direction.
TEST_F(EditTest, TextStandsWhereReadingStarts)
{
    // The columns holding ink of the edit's text, between its frame's edges.
    auto inkSpan = [this] {
        const QImage image = edit->grab().toImage();
        const QColor base = edit->palette().color(QPalette::Base);
        // Starts with an empty span, as (width, -1), so that an edit with no ink shows up as
        // failing both checks.
        int first = image.width(), last = -1;
        // A 4-pixel margin skips the frame. A pixel counts as ink when its gray level is more than
        // 80 below the base colour's.
        for (int x = 4; x < image.width() - 4; ++x)
            for (int y = 4; y < image.height() - 4; ++y)
                if (qGray(image.pixel(x, y)) < qGray(base.rgb()) - 80) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    window.setLayoutDirection(Qt::RightToLeft);
    startWith("Num_o_me", "150");
    other->setFocus();
    for (const char *text : {"150", "AB", "ب٣"}) {
        edit->setText(QString::fromUtf8(text));
        const auto [first, last] = inkSpan();
        // In right to left, the ink must start past the middle and end within 12 pixels of the
        // right edge, whatever script the text is in.
        EXPECT_GT(first, edit->width() / 2) << text;
        EXPECT_GT(last, edit->width() - 12) << text;
    }
    window.setLayoutDirection(Qt::LeftToRight);
    edit->setText("150");
    // After the switch to left to right, the same text must end before the middle.
    EXPECT_LT(inkSpan().second, edit->width() / 2);
}

// A write-only edit over the order number, whose stored form is marked so a test can tell it.
class WriteOnlyEditTest : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        edit->setPasswordChar(u'*');
        edit->setMaxLength(6);
        // The stored form is "#" followed by the first three typed characters, so "abcdef" is
        // written as "#abc". With refuse set it throws instead.
        edit->setStoredForm([this](const QString &typed) {
            if (refuse)
                throw Exception("cannot protect it");
            return "#" + QString(typed).left(3);
        });
        startWith("Num_o_me", "A1");
    }

    bool refuse = false;
};

TEST_F(WriteOnlyEditTest, ShowsNothingOfTheFieldAndWritesTheStoredFormOnPost)
{
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    typeText(edit, "abcdefg");
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_EQ(edit->text(), "abcdef");          // at most its MaxLength, not the field's 9
    other->setFocus();                          // no write on focus loss
    EXPECT_EQ(stored("Num_o_me"), "A1");
    EXPECT_EQ(edit->text(), "abcdef");
    orders->Post();
    EXPECT_EQ(stored("Num_o_me"), "#abc");
    // After the post the edit is emptied and its undo history dropped, so what was typed cannot be
    // brought back.
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(edit->isUndoAvailable());
}

TEST_F(WriteOnlyEditTest, WhatWasTypedStaysWhileTheTableEditsEvenHidden)
{
    typeText(edit, "xyz");
    edit->hide();
    edit->show();
    // Hiding and showing keep the typed text while the table is still editing. Only Cancel clears
    // it.
    EXPECT_EQ(edit->text(), "xyz");
    orders->Cancel();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(stored("Num_o_me"), "A1");

    edit->setFocus();
    typeText(edit, "pq");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "");
    // Escape emptied the edit, so the post writes nothing and the field keeps "A1".
    orders->Post();                             // nothing left to write
    EXPECT_EQ(stored("Num_o_me"), "A1");
}

TEST_F(WriteOnlyEditTest, AnEmptiedEditWritesNothing)
{
    typeText(edit, "k");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(orders->State(), dsEdit);
    orders->Post();
    // Backspace left the edit empty. The table still edits, but nothing is written, so "A1" stays.
    EXPECT_EQ(stored("Num_o_me"), "A1");
}

TEST_F(WriteOnlyEditTest, AMoveWritesForTheRecordItWasTypedFor)
{
    orders->Append();
    orders->FieldByName("Num_o_me")->setAsString("B2");
    orders->Post();
    orders->First();
    edit->setFocus();
    typeText(edit, "mnop");
    // The move writes "#mno" into the first record, where it was typed, and leaves the second
    // record's "B2" as it was.
    orders->Next();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(stored("Num_o_me"), "B2");
    orders->First();
    EXPECT_EQ(stored("Num_o_me"), "#mno");
}

TEST_F(WriteOnlyEditTest, ARefusedStoredFormStopsThePostAndKeepsTheText)
{
    typeText(edit, "abc");
    refuse = true;
    // The refused post leaves the table in edit with the text kept and selected. Once refuse is
    // cleared, "abcd" is posted and stored as "#abc".
    EXPECT_THROW(orders->Post(), Exception);
    EXPECT_EQ(orders->State(), dsEdit);
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_EQ(edit->selectedText(), "abc");     // as a refused number is
    refuse = false;
    edit->end(false);
    typeText(edit, "d");
    orders->Post();
    EXPECT_EQ(stored("Num_o_me"), "#abc");
}
