// A label that grows to fit its caption keeps the point its alignment names.
#include "controls/Label.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One case gives the alignment, the parent's layout direction and which edge, or the centre, must
// stay put while the label grows.
struct GrowCase
{
    Qt::Alignment alignment;
    Qt::LayoutDirection direction;
    const char *kept; // "left", "right" or "centre"
};

class LabelGrowth : public ::testing::TestWithParam<GrowCase>
{
};

TEST_P(LabelGrowth, AWideCaptionGrowsTheLabelAboutItsAnchor)
{
    const GrowCase &c = GetParam();
    QWidget parent;
    parent.setLayoutDirection(c.direction);
    parent.resize(300, 40);
    // The parent is shown so that the label is measured at once; a hidden label waits until it is
    // shown.
    parent.show();
    TLabel label(&parent);
    label.show();
    label.setAlignment(c.alignment);
    // The label spans x 100 to 139, so its centre lies at about 119.
    label.setGeometry(100, 10, 40, 15);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("short"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15)); // never below its place

    label.setCaption(QStringLiteral("a caption far wider than forty pixels"));
    const QRect grown = label.geometry();
    // The label widens to cover the caption's size hint, but its height stays 15.
    EXPECT_GE(grown.width(), label.sizeHint().width());
    EXPECT_EQ(grown.height(), 15);
    const std::string kept = c.kept;
    if (kept == "left")
        EXPECT_EQ(grown.left(), 100);
    else if (kept == "right")
        EXPECT_EQ(grown.right(), 139);
    else
        EXPECT_NEAR(grown.center().x(), 119, 1);

    // A short caption again brings back the original geometry exactly, not just a narrower box.
    label.setCaption(QStringLiteral("short"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15));
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelGrowth,
                         ::testing::Values(GrowCase{Qt::AlignLeft, Qt::LeftToRight, "left"},
                                           GrowCase{Qt::AlignRight, Qt::LeftToRight, "right"},
                                           GrowCase{Qt::AlignCenter, Qt::LeftToRight, "centre"},
                                           // Right to left, a leading alignment keeps the right edge.
                                           GrowCase{Qt::AlignLeading, Qt::RightToLeft, "right"},
                                           GrowCase{Qt::AlignCenter, Qt::RightToLeft, "centre"}));

// Given a room, a growing label stays inside it: moved in, then drawn smaller, and only past
// two thirds of its size cut short with an ellipsis; the caption itself stays whole.
TEST(Label, AGrowingLabelStaysInsideItsRoom)
{
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    parent.resize(200, 80);
    parent.show();
    TLabel label(&parent);
    label.show();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setBold(true);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setGeometry(24, 53, 69, 15);
    label.setAutoSize(true);
    // The room starts at x 0 and is 124 wide, so fitsInside allows a right edge of at most 123.
    label.setAutoSizeRoom(0, 124);
    auto fitsInside = [&] {
        const QRect r = label.geometry();
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), 123);
        // The text actually shown must fit the label's width in the font it now has.
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), r.width());
    };

    label.setCaption(QStringLiteral("Saturday 12 December"));
    fitsInside();
    // This caption fits at full size: the font keeps 12 pixels and no text is cut.
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_EQ(label.text(), label.Caption());

    label.setCaption(QStringLiteral("Wednesday 30 September 2026"));
    fitsInside();
    // A longer caption shrinks the font, but never below 8 pixels.
    EXPECT_LT(label.font().pixelSize(), 12);
    EXPECT_GE(label.font().pixelSize(), 8);
    EXPECT_EQ(label.text(), label.Caption());

    const QString endless = QStringLiteral("Wednesday 30 September 2026 and far more than any date");
    label.setCaption(endless);
    fitsInside();
    // Once the floor of 8 is reached, the shown text ends with an ellipsis (U+2026), while
    // Caption() keeps the whole string.
    EXPECT_EQ(label.font().pixelSize(), 8);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_EQ(label.Caption(), endless);

    label.setCaption(QStringLiteral("short"));
    EXPECT_EQ(label.geometry(), QRect(24, 53, 69, 15));
    EXPECT_EQ(label.font().pixelSize(), 12);
}

// Out of sight a label is measured only when it is shown again, before it is drawn.
TEST(Label, ALabelOutOfSightFitsItsCaptionWhenShown)
{
    QWidget parent;
    parent.resize(300, 40);
    // The parent is never shown here, so setting the caption measures nothing yet.
    TLabel label(&parent);
    label.setGeometry(100, 10, 40, 15);
    label.setAutoSize(true);
    const QString wide = QStringLiteral("a caption far wider than forty pixels");
    label.setCaption(wide);
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15));

    parent.show();
    EXPECT_GE(label.width(), QFontMetrics(label.font()).horizontalAdvance(wide));
    EXPECT_EQ(label.x(), 100);

    label.hide();
    label.setCaption(QStringLiteral("short"));
    // While the label is hidden, the grown width stays even after a short caption; the label
    // shrinks back only when shown.
    EXPECT_GT(label.width(), 40);
    label.show();
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15));
}

TEST(Label, WithoutAutoSizeACaptionNeverMovesTheLabel)
{
    QWidget parent;
    TLabel label(&parent);
    label.setGeometry(100, 10, 40, 15);
    label.setCaption(QStringLiteral("a caption far wider than forty pixels"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15));
}

} // namespace
