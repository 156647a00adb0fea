// Work put off until a window is first shown runs once, before the window is drawn, and
// never for a part of the window that has gone.
#include "application/FormKit.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WhenFirstShown, RunsOnceOnTheFirstShowingAndNotForAnOwnerThatHasGone)
{
    QWidget window;
    auto *kept = new QLabel(&window);
    auto *gone = new QLabel(&window);
    int keptRuns = 0;
    int goneRuns = 0;
    FormKit::whenFirstShown(&window, kept, [&] { ++keptRuns; });
    FormKit::whenFirstShown(&window, gone, [&] { ++goneRuns; });
    delete gone;
    EXPECT_EQ(keptRuns, 0);

    window.show();
    EXPECT_EQ(keptRuns, 1);
    window.hide();
    window.show();
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(goneRuns, 0);

    // On screen already: at once.
    FormKit::whenFirstShown(&window, kept, [&] { ++keptRuns; });
    EXPECT_EQ(keptRuns, 2);
}

} // namespace
