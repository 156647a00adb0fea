// The expression language: parsing once, errors, SUM as an aggregate, names without case.
#include "report/QRError.h"
#include "report/QRExpression.h"
#include "tests/report/MemoryDataSet.h"

#include <gtest/gtest.h>

namespace {

// Checks the report expression language in three ways. A table of malformed texts must each raise
// EQRError whose message holds both the named fault and the whole source text. A fixture binds SUM
// terms to an in-memory set called Table1 and drives reset and accumulate over its rows, then
// reads the result with evaluate. Literal arithmetic and text joining are checked without binding
// any table.
struct BadCase
{
    const char *text;
    const char *message; // part of the error message
};

class ExpressionErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ExpressionErrorTest, NamesTheFault)
{
    const BadCase &c = GetParam();
    try {
        QRExpression e{QString::fromLatin1(c.text)};
        ADD_FAILURE() << c.text << " parsed";
    } catch (const EQRError &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.message))) << e.Message().toStdString();
        // The full source text must appear as well, not only the offending token.
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.text))) << e.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, ExpressionErrorTest, ::testing::Values(
    BadCase{"SUM(", "unexpected end"},
    BadCase{"SUM(table1.Tot_akl", "expected ')' at the end"},
    BadCase{"SUM(1)", "unexpected '1'"},
    BadCase{"AVG(table1.x)", "unknown function 'AVG'"},
    BadCase{"FormatNumeric('##,###,##0' SUM(t.x))", "expected ','"},
    BadCase{"FormatNumeric(##, 1)", "expected a quoted text"},
    BadCase{"FormatNumeric('##x', 1)", "Invalid character 'x'"},
    BadCase{"FormatNumeric('##,###,##0, 1)", "unterminated text"},
    BadCase{"SUM(t.a) +", "unexpected end"},
    BadCase{"SUM(t.a) SUM(t.b)", "unexpected 'S'"},
    BadCase{"(1 + 2", "expected ')'"}));

class ExpressionSumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orders.rows = {{{"tot_akl", 100.25}, {"tot_iwa", 10.0}},
                       {{"tot_akl", 200.5}},                     // lodging blank: adds 0
                       {{"tot_akl", 0.25}, {"tot_iwa", 5.0}}};
    }
    void run(QRExpression &e)
    {
        // Table names match without regard to case, so table1 and TABLE1 both reach this set; any
        // other name gets nullptr, which the binding test expects to end in an "Unknown table"
        // error.
        e.bind([this](const QString &name) -> QRDataSet * {
            return name.compare(orders.dataSetName(), Qt::CaseInsensitive) == 0 ? &orders : nullptr;
        });
        // reset comes before the loop so that each run sums from zero; the second run in the test
        // depends on it.
        e.reset();
        for (orders.first(); !orders.eof(); orders.next())
            e.accumulate();
    }
    // Pins en_US so the mask groups with commas and uses a decimal point.
    Regional::Scoped pin{QLocale(QStringLiteral("en_US"))};
    MemoryDataSet orders{QStringLiteral("Table1")};
};

TEST_F(ExpressionSumTest, AddsEveryRunAndStartsAgainAtZero)
{
    QRExpression e(QStringLiteral("FormatNumeric('##,###,##0.00', (SUM(table1.Tot_akl) + SUM(TABLE1.tot_iwa) ))"));
    EXPECT_EQ(e.evaluate().toString(), "0.00"); // before any run
    run(e);
    // tot_akl gives 100.25 + 200.5 + 0.25 = 301.00 and tot_iwa gives 10 + 0 + 5 = 15, so the sum
    // is 316.00.
    EXPECT_EQ(e.evaluate().toString(), "316.00");
    run(e);
    EXPECT_EQ(e.evaluate().toString(), "316.00"); // not 632: each build starts at 0
}

TEST_F(ExpressionSumTest, UnknownTableIsReportedAtBinding)
{
    QRExpression e(QStringLiteral("SUM(table2.Tot_akl)"));
    try {
        run(e);
        FAIL() << "bound";
    } catch (const EQRError &err) {
        EXPECT_TRUE(err.Message().contains("Unknown table 'table2'")) << err.Message().toStdString();
    }
}

TEST(Expression, TextsJoinAndNumbersSubtract)
{
    // A doubled quote inside a quoted text stands for one quote.
    EXPECT_EQ(QRExpression(QStringLiteral("'a''b' + 'c'")).evaluate().toString(), "a'bc");
    EXPECT_DOUBLE_EQ(QRExpression(QStringLiteral("10 - 2.5 + 1")).evaluate().number, 8.5);
    // Parsing succeeds; joining a text with a number fails only when evaluated.
    EXPECT_THROW(QRExpression(QStringLiteral("'a' + 1")).evaluate(), EQRError);
}

} // namespace
