// Number masks: rounding, grouping and separators from the regional settings.
#include "regional/Regional.h"
#include "report/QRError.h"
#include "report/QRNumeric.h"

#include <gtest/gtest.h>

namespace {

// Checks QRNumeric masks under pinned locales. Each case pairs a locale, a mask and a value with
// the exact text expected, covering half-away-from-zero rounding, decimal rather than binary
// rounding, no sign on a zero, and grouping and decimal marks taken from the region. Masks with
// characters the parser does not know must raise EQRError naming the mask.
struct Case
{
    const char *locale;
    const char *mask;
    double value;
    QString expected;
};

class FormatNumericTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormatNumericTest, FormatsAsTheMaskAndRegionSay)
{
    const Case &c = GetParam();
    // Scoped pins the regional settings for this case only, so cases with different locales do not
    // leak into one another.
    Regional::Scoped pin{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(QRNumeric::formatNumeric(QString::fromLatin1(c.mask), c.value), c.expected)
        << c.locale << " " << c.mask << " " << c.value;
}

// French grouping must use U+00A0, so the expected text is built with it rather than a plain
// space.
const QString nbsp(QChar(0x00A0));

// For example, 12345.5 with two decimals gives 12,345.50 in en_US, 12.345,50 in ar_DZ, and 12
// 345,50 with a no-break space in fr_FR.
INSTANTIATE_TEST_SUITE_P(Masks, FormatNumericTest, ::testing::Values(
    Case{"en_US", "##,###,##0", 0, "0"},
    Case{"en_US", "##,###,##0", 1234, "1,234"},
    Case{"en_US", "##,###,##0", 6.0, "6"},
    Case{"en_US", "##,###,##0", 2.5, "3"},          // halves away from zero
    Case{"en_US", "##,###,##0", 2.4999, "2"},
    Case{"en_US", "##,###,##0", -2.5, "-3"},
    Case{"en_US", "##,###,##0", 1234567890, "1,234,567,890"},
    Case{"en_US", "##,###,##0.00", 0, "0.00"},
    Case{"en_US", "##,###,##0.00", 12345.5, "12,345.50"},
    Case{"en_US", "##,###,##0.00", 1.005, "1.01"},  // as written, not as stored in binary
    Case{"en_US", "##,###,##0.00", 0.004, "0.00"},
    Case{"en_US", "##,###,##0.00", -0.004, "0.00"}, // no minus on a zero
    Case{"en_US", "##,###,##0.00", 999.995, "1,000.00"},
    Case{"en_US", "##,###,##0.00", -1234.567, "-1,234.57"},
    Case{"en_US", "##,###,##0.00", 0.1 + 0.2, "0.30"},
    Case{"ar_DZ", "##,###,##0", 1234, "1.234"},
    Case{"ar_DZ", "##,###,##0.00", 12345.5, "12.345,50"},
    Case{"fr_FR", "##,###,##0.00", 12345.5, "12" + nbsp + "345,50"}, // never a breakable blank
    Case{"en_US", "0.00", 1234.5, "1234.50"},
    Case{"en_US", "#", 0, ""}));

TEST(FormatNumericMask, RejectsWhatItDoesNotKnow)
{
    // Each mask holds something the parser must refuse: an unknown letter, a second decimal point,
    // a semicolon, or a currency sign.
    for (const char *mask : {"##x0", "0.0.0", "0;0", "$0"}) {
        try {
            QRNumeric::parseMask(QString::fromLatin1(mask));
            ADD_FAILURE() << mask << " was accepted";
        } catch (const EQRError &e) {
            // The error must quote the mask it refused.
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(mask))) << e.Message().toStdString();
        }
    }
}

} // namespace
