// A label that grows to fit its caption keeps the point its alignment names.
#include "controls/Label.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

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
    TLabel label(&parent);
    label.setAlignment(c.alignment);
    label.setGeometry(100, 10, 40, 15);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("short"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15)); // never below its place

    label.setCaption(QStringLiteral("a caption far wider than forty pixels"));
    const QRect grown = label.geometry();
    EXPECT_GE(grown.width(), label.sizeHint().width());
    EXPECT_EQ(grown.height(), 15);
    const std::string kept = c.kept;
    if (kept == "left")
        EXPECT_EQ(grown.left(), 100);
    else if (kept == "right")
        EXPECT_EQ(grown.right(), 139);
    else
        EXPECT_NEAR(grown.center().x(), 119, 1);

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

TEST(Label, WithoutAutoSizeACaptionNeverMovesTheLabel)
{
    QWidget parent;
    TLabel label(&parent);
    label.setGeometry(100, 10, 40, 15);
    label.setCaption(QStringLiteral("a caption far wider than forty pixels"));
    EXPECT_EQ(label.geometry(), QRect(100, 10, 40, 15));
}

} // namespace
