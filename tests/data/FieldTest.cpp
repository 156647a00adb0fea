/*
 * Tests how TField reads and writes values: a stored double read as a whole number or as Money,
 * whose count is in ten-thousandths, with halves rounded to even and values out of range refused;
 * numbers as text with the regional separator; text cut to the field size; display and edit texts;
 * and the change signal together with the record's Modified flag. Each test works on a record
 * appended to a table from the fixture.
 */
#include "tests/support/DataFixture.h"

#include "regional/Regional.h"

#include <cmath>
#include <limits>

using FieldTest = DataFolderTest;

// Whole numbers and money read from stored doubles: halves to even.
TEST_F(FieldTest, RoundingOfWholeNumbersAndMoney)
{
    struct Case
    {
        double stored;
        int whole;
        qint64 count;
    };
    // Halves go to the even neighbour: 2.5 reads 2, 3.5 reads 4, -3.5 reads -4; money counts scale
    // by 10000, so 2.5 gives exactly 25000.
    const Case cases[] = {
        {2.5, 2, 25000},
        {3.5, 4, 35000},
        {12.5, 12, 125000},
        {87.5, 88, 875000},
        {-2.5, -2, -25000},
        // 16.66665 is stored as 16.666650000000000630...: just above the half.
        {16.66665, 17, 166667},
        {0.5, 0, 5000},
        {-3.5, -4, -35000},
    };
    TTable *t = workers();
    t->Open();
    t->Append();
    TField *sinf = t->FieldByName("Sinf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        sinf->setAsFloat(c.stored);
        EXPECT_EQ(sinf->AsInteger(), c.whole);
        EXPECT_EQ(sinf->AsCurrency().count(), c.count);
    }
    // A cleared field reads zero through every accessor here rather than raising.
    sinf->Clear();
    EXPECT_EQ(sinf->AsInteger(), 0);
    EXPECT_EQ(sinf->AsCurrency().count(), 0);
    EXPECT_EQ(sinf->AsFloat(), 0.0);
}

// Reads beyond the range of whole numbers and of money are refused, never wrapped.
TEST_F(FieldTest, ReadsBeyondTheirRangeAreRefused)
{
    struct Case
    {
        double stored;
        QString whole; // the refusal of a whole-number read; empty: it reads
        QString money; // the refusal of a money read
    };
    const QString notWhole = QStringLiteral("EConvertError: '%1' is not a valid integer value");
    const QString notMoney = QStringLiteral("EConvertError: '%1' is beyond the range of money values");
    // 2147483647.4 rounds to the largest int. 922337203685477.5 is 9223372036854775000
    // ten-thousandths, which fits in qint64, while the .625 values fall outside its range of
    // -9223372036854775808 to 9223372036854775807. Messages show the value as text of at most 15
    // significant digits.
    const Case cases[] = {
        {2147483647.4, "", ""},
        {2147483647.5, notWhole.arg("2147483647.5"), ""}, // halves to the even 2147483648
        {-2147483648.5, "", ""},                            // halves to the even -2147483648
        {-2147483649.0, notWhole.arg("-2147483649"), ""},
        {922337203685477.5, notWhole.arg("922337203685478"), ""},
        {922337203685477.625, notWhole.arg("922337203685478"), notMoney.arg("922337203685478")},
        {-922337203685477.625, notWhole.arg("-922337203685478"), notMoney.arg("-922337203685478")},
        {1e15, notWhole.arg("1E15"), notMoney.arg("1E15")},
    };
    // Returns "ClassName: message" for the Exception thrown by read, or an empty string when read
    // returns normally.
    const auto refusal = [](auto read) {
        try {
            read();
        } catch (const Exception &error) {
            return QStringLiteral("%1: %2").arg(QLatin1String(error.ClassName()), error.Message());
        }
        return QString();
    };
    TTable *t = workers();
    t->Open();
    t->Append();
    TField *sinf = t->FieldByName("Sinf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        sinf->setAsFloat(c.stored);
        EXPECT_EQ(refusal([&] { sinf->AsInteger(); }), c.whole);
        EXPECT_EQ(refusal([&] { sinf->AsCurrency(); }), c.money);
    }
    // The smallest qint64 converts exactly and is accepted; a count just above the largest is
    // refused, and so is NaN.
    EXPECT_EQ(Money::fromExtendedCount(-9223372036854775808.0L).count(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(refusal([] { Money::fromExtendedCount(9223372036854775807.5L); }),
              notMoney.arg("922337203685478"));
    EXPECT_EQ(refusal([] { Money::fromExtendedCount(std::nanl("")); }), notMoney.arg("NAN"));
}

TEST(MoneyTest, ExtendedArithmeticRoundsOnceHalfToEven)
{
    // meal rate 33.3333, 1 meal, 50 %: 166666.5 ten-thousandths, stored as 16.6666.
    const Money rate = Money::fromDouble(33.3333);
    EXPECT_EQ(rate.count(), 333333);
    // 333333 * 50 / 100 is 166666.5 in extended precision, which is rounded once, to the even
    // 166666.
    EXPECT_EQ(Money::fromExtendedCount(rate.extendedCount() * 1 * 50 / 100.0L).count(), 166666);
    EXPECT_EQ((rate * 0.5L).count(), 166666);
    // 166667.5 halves up to the even 166668.
    EXPECT_EQ(Money::fromExtendedCount(166667.5L).count(), 166668);
    EXPECT_EQ(Money::fromCount(875000).toDouble(), 87.5);
    EXPECT_EQ(Money::fromCount(166666).toDouble(), 16.6666);
    // 4500000 + 6000000 + 10000000 = 20500000 ten-thousandths, which is 2050.
    EXPECT_EQ((Money::fromCount(4500000) + Money::fromCount(6000000) + Money::fromCount(10000000)).toDouble(), 2050.0);
}

TEST_F(FieldTest, MoneyWritesTheNearestDoubleAndReadsBackExactly)
{
    TTable *t = orders(nullptr);
    t->Open();
    t->Append();
    TField *total = t->FieldByName("Total");
    // setAsCurrency stores the nearest double, and reading it back as money gives the same count,
    // both here and after Post, when the record is read from the table.
    total->setAsCurrency(Money::fromCount(875000));
    EXPECT_EQ(total->AsFloat(), 87.5);
    EXPECT_EQ(total->AsCurrency().count(), 875000);
    total->setAsCurrency(Money::fromCount(166666));
    EXPECT_EQ(total->AsFloat(), 16.6666);
    t->Post();
    t->First();
    EXPECT_EQ(t->FieldByName("Total")->AsCurrency().count(), 166666);
}

// Numbers as text, both ways, in a point locale and a comma locale.
TEST_F(FieldTest, NumbersAsTextFollowTheRegionalSeparator)
{
    struct Case
    {
        const char *locale;
        double value;
        const char *text;
    };
    // en_US writes a point and ar_DZ writes a comma; 1/3 shows 15 significant digits, and 1e20 is
    // written 1E20.
    const Case cases[] = {
        {"en_US", 150, "150"},       {"en_US", 87.5, "87.5"},    {"en_US", 2.5, "2.5"},
        {"en_US", 1.0 / 3, "0.333333333333333"},                  {"en_US", 1e20, "1E20"},
        {"ar_DZ", 150, "150"},       {"ar_DZ", 87.5, "87,5"},    {"ar_DZ", 12345.25, "12345,25"},
        {"ar_DZ", -0.5, "-0,5"},
    };
    TTable *t = orders(nullptr);
    t->Open();
    t->Append();
    TField *meals = t->FieldByName("Adad_wajabet");
    TField *total = t->FieldByName("Total");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        // Pins the regional locale that this case's texts are written and read in.
        Regional::Scoped pin{QLocale(QString::fromLatin1(c.locale))};
        meals->setAsFloat(c.value);
        EXPECT_EQ(meals->AsString(), QString::fromLatin1(c.text));
        total->setAsString(QString::fromLatin1(c.text));
        EXPECT_EQ(total->AsString(), QString::fromLatin1(c.text));
        if (c.value != 1.0 / 3) { // 15 digits do not carry every double
            EXPECT_EQ(total->AsFloat(), c.value);
        }
    }
}

TEST_F(FieldTest, TextWritesOfNumbers)
{
    Regional::Scoped pin{QLocale(QStringLiteral("ar_DZ"))};
    TTable *t = orders(nullptr);
    t->Open();
    t->Append();
    TField *meals = t->FieldByName("Adad_wajabet");
    // Under ar_DZ, exponent text is accepted: 1E2 reads as 100.
    meals->setAsString("1E2");
    EXPECT_EQ(meals->AsFloat(), 100.0);
    meals->setAsString("");
    EXPECT_TRUE(meals->IsNull());
    EXPECT_EQ(meals->AsString(), "");
    meals->setAsString("3");
    // 2.5 is refused because this locale's separator is a comma; each failed write leaves the
    // previous value of 3.
    for (const char *bad : {"abc", "2.5", "1,2,3", "--1"}) {
        EXPECT_EQ(databaseError([&] { meals->setAsString(bad); }),
                  QStringLiteral("'%1' is not a valid floating point value for field 'Adad_wajabet'").arg(bad));
        EXPECT_EQ(meals->AsFloat(), 3.0); // unchanged
    }
}

TEST_F(FieldTest, TextIsCutToItsSizeAndEmptyIsBlank)
{
    TTable *t = orders(nullptr);
    t->Open();
    t->Append();
    TField *number = t->FieldByName("Num_o_me");
    // Num_o_me holds 9 characters: the 12 digits keep their first 9, and the Arabic text is cut to
    // 9 characters, counting its space.
    number->setAsString("123456789012");
    EXPECT_EQ(number->AsString(), "123456789");
    number->setAsString("أمر بمهمة رقم");
    EXPECT_EQ(number->AsString(), "أمر بمهمة");
    t->Post();
    t->First();
    EXPECT_EQ(t->FieldByName("Num_o_me")->AsString(), "أمر بمهمة");
    t->Edit();
    t->FieldByName("Num_o_me")->setAsString("");
    t->Post();
    // Writing empty text stores null rather than an empty string.
    EXPECT_TRUE(t->FieldByName("Num_o_me")->IsNull());
}

TEST_F(FieldTest, DisplayAndEditTextsOfMoneyAndDates)
{
    Regional::Scoped pin{QLocale(QStringLiteral("en_US"))};
    TTable *t = orders(nullptr);
    t->Open();
    t->Append();
    TField *total = t->FieldByName("Total");
    // A null money field displays as empty text; a value shows as its shortest text in AsString,
    // in the regional currency format in DisplayText, and with two decimals in EditText.
    EXPECT_EQ(total->DisplayText(), "");
    total->setAsFloat(1234.5);
    EXPECT_EQ(total->AsString(), "1234.5");
    EXPECT_EQ(total->DisplayText(), Regional::formatCurrency(1234.5));
    EXPECT_EQ(total->EditText(), "1234.50");

    auto *date = static_cast<TDateField *>(t->FieldByName("Date_d_allez"));
    date->setAsDateTime(QDateTime(QDate(2024, 5, 15), QTime(13, 45)));
    EXPECT_EQ(date->AsDate(), QDate(2024, 5, 15));
    // The date field drops the time of day, and the stored value reads back as ISO date text.
    EXPECT_EQ(date->AsDateTime().time(), QTime(0, 0));
    EXPECT_EQ(date->AsString(), Regional::formatShortDate(QDate(2024, 5, 15)));
    t->Post();
    t->First();
    EXPECT_EQ(t->FieldByName("Date_d_allez")->Value().toString(), "2024-05-15");
}

TEST_F(FieldTest, AWriteNotifiesAndMarksTheRecordModified)
{
    TTable *t = workers();
    TDataSource *s = source(t);
    int changes = 0;
    QObject::connect(s, &TDataSource::fieldChanged, [&](TField *f) {
        EXPECT_EQ(f->FieldName(), "Sinf");
        ++changes;
    });
    t->Open();
    t->Append();
    // Append alone leaves Modified false; the single write sets it and emits fieldChanged once
    // with the written field.
    EXPECT_FALSE(t->Modified());
    t->FieldByName("Sinf")->setAsInteger(12);
    EXPECT_TRUE(t->Modified());
    EXPECT_EQ(changes, 1);
}
