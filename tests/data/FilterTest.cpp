/*
 * Tests TTable filters of the form Field='text': a trailing star matches a prefix, letter case
 * counts, and spaces around the parts are ignored. Malformed text raises an error that gives its
 * position and leaves the filter, the view and the current record as they were, and changing the
 * filter ends a pending edit.
 */
#include "tests/support/DataFixture.h"

using FilterTest = DataFolderTest;

namespace {
// The last value is a prefix of the first two, and the star and the mixed-case value test literal
// and case-sensitive matching.
const QStringList kMonths = {"مارس", "ماي", "جوان", "جويلية", "*", "Abc", "ما"};
}

TEST_F(FilterTest, PrefixRuleAndExactMatch)
{
    struct Case
    {
        QString filter;
        QStringList kept;
    };
    // A lone star keeps only the value *, so it is not taken as an empty prefix; text holding a
    // semicolon is simply compared as a value.
    const Case cases[] = {
        {"Moin='ما*'", {"مارس", "ماي", "ما"}},
        {"Moin='جوان*'", {"جوان"}},
        {"Moin='جوان'", {"جوان"}},
        {"Moin='*'", {"*"}},
        {"Moin='ما'", {"ما"}},
        {"Moin='ab*'", {}},          // letter case counts
        {"  Moin = 'Abc*' ", {"Abc"}},
        {"Moin='x; DROP TABLE records'", {}},
        {"", kMonths},
    };
    TTable *t = orders(nullptr);
    t->Open();
    for (const QString &month : kMonths)
        addOrder(t, "1", month);
    t->setFiltered(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        t->setFilter(c.filter);
        // The new view stands on its first record (the walk below left the last one current).
        EXPECT_EQ(t->RecNo(), c.kept.isEmpty() ? 0 : 1);
        EXPECT_EQ(column(t, "Moin"), c.kept);
    }
    t->setFilter("Moin='ما*'");
    t->setFiltered(false);
    // With filtering off every record shows, whatever the filter text.
    EXPECT_EQ(column(t, "Moin"), kMonths);
}

TEST_F(FilterTest, MalformedTextRaisesAndChangesNothing)
{
    TTable *t = orders(nullptr);
    t->Open();
    for (const QString &month : kMonths)
        addOrder(t, "1", month);
    t->setFilter("Moin='ما*'");
    t->setFiltered(true);
    // The current record is now the second of the three kept, and it must stay current after each
    // refusal.
    t->Next();
    const struct
    {
        QString filter;
        QString message;
    } cases[] = {
        {"Moin='ما'ر*'", "Table3: Filter expression \"Moin='ما'ر*'\": unexpected text after the quoted text (a "
                         "quote inside the text?) at position 10"},
        {"Moin='مارس", "Table3: Filter expression \"Moin='مارس\": closing quote missing at position 11"},
        {"Moin=", "Table3: Filter expression \"Moin=\": quoted text expected at position 6"},
        {"='x'", "Table3: Filter expression \"='x'\": field name expected at position 1"},
        {"Moin 'x'", "Table3: Filter expression \"Moin 'x'\": '=' expected at position 6"},
        {"Nope='x'", "Table3: Field 'Nope' not found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(databaseError([&] { t->setFilter(c.filter); }), c.message);
        EXPECT_EQ(t->Filter(), "Moin='ما*'");
        EXPECT_EQ(column(t, "Moin"), QStringList({"مارس", "ماي", "ما"}));
        EXPECT_EQ(t->FieldByName("Moin")->AsString(), "ماي");
    }
}

TEST_F(FilterTest, ChangingTheFilterEndsAPendingEdit)
{
    TTable *t = orders(nullptr);
    t->Open();
    addOrder(t, "1", "مارس");
    t->Append();
    t->FieldByName("Moin")->setAsString("ماي");
    t->setFilter("Moin='ماي'");
    t->setFiltered(true);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(column(t, "Moin"), QStringList({"ماي"}));
}
