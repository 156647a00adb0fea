/*
 * Tests a read-only data label bound through a data source. It must follow cursor moves, edits,
 * cancel, close and reopen, show locale-formatted display text for numbers and money, and show
 * nothing when the field or the source is missing.
 */
#include "dbcontrols/TDBText.h"
#include "regional/Regional.h"
#include "tests/dbcontrols/ControlFixture.h"

using TDBTextTest = ControlFixture;

TEST_F(TDBTextTest, FollowsMovesWritesCancelAndClose)
{
    TTable *t = workers();
    TDataSource *s = source(t);
    t->Open();
    // An Arabic and a Latin value check that the text reaches the label unchanged.
    fill(t, "Nom_prenom", {"أحمد", "Omar"});
    TDBText label(&window);
    showWindow();
    label.setDataSource(s);
    label.setDataField("nom_PRENOM");        // found with letter case ignored
    EXPECT_EQ(label.text(), "أحمد");

    t->Next();
    EXPECT_EQ(label.text(), "Omar");
    t->Edit();
    t->FieldByName("Nom_prenom")->setAsString("Omar B");
    EXPECT_EQ(label.text(), "Omar B");
    // Cancel brings back the value that was there before the edit.
    t->Cancel();
    EXPECT_EQ(label.text(), "Omar");
    // Closing the table empties the label, and reopening shows the first record again.
    t->Close();
    EXPECT_EQ(label.text(), "");
    t->Open();
    EXPECT_EQ(label.text(), "أحمد");
}

TEST_F(TDBTextTest, ShowsTheDisplayTextOfNumbersAndMoney)
{
    // The French locale is pinned for this test, so the number is expected with a decimal comma.
    const Regional::Scoped pinned(QLocale(QLocale::French, QLocale::France));
    TTable *t = table("Table1", "soci.db");
    declare(t, {"A", "A_b"});
    TDataSource *s = source(t);
    t->Open();
    t->Append();
    t->FieldByName("A")->setAsFloat(2.5);
    t->FieldByName("A_b")->setAsFloat(1234.5);
    t->Post();

    TDBText number(&window), money(&window);
    showWindow();
    number.setDataSource(s);
    number.setDataField("A");
    money.setDataSource(s);
    money.setDataField("A_b");
    EXPECT_EQ(number.text(), "2,5");
    // Money is compared with formatCurrency under the same locale, and it must differ from the
    // plain number text.
    EXPECT_EQ(money.text(), Regional::formatCurrency(1234.5));
    EXPECT_NE(money.text(), "1234,5");
}

TEST_F(TDBTextTest, UnboundOrUnknownFieldShowsNothing)
{
    TTable *t = workers();
    TDataSource *s = source(t);
    t->Open();
    fill(t, "Nom_prenom", {"a"});
    TDBText label(&window);
    showWindow();
    label.setDataSource(s);
    label.setDataField("NoSuchField");
    EXPECT_EQ(label.text(), "");
    label.setDataField("Nom_prenom");
    EXPECT_EQ(label.text(), "a");
    // Removing the source empties the label even though the field name is still valid.
    label.setDataSource(nullptr);
    EXPECT_EQ(label.text(), "");
}
