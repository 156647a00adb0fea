// While the application is ending, a preview returns at once. In its own binary: once
// QCoreApplication::exit() is called outside exec(), every later event loop ends at once.
#include "report/QRBands.h"
#include "report/QRPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PreviewExit, TheWaitEndsWhenTheApplicationExits)
{
    TQuickRep report;
    bool windowWasOpen = false;
    QTimer::singleShot(50, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            windowWasOpen |= qobject_cast<TQRStandardPreview *>(w) && w->isVisible();
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(5000, [] { // a safety net: never hang the suite
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
    });
    QElapsedTimer clock;
    clock.start();
    report.Preview();
    EXPECT_TRUE(windowWasOpen);
    EXPECT_LT(clock.elapsed(), 4000);

    clock.restart();
    report.Preview(); // the application is still ending: no wait at all
    EXPECT_LT(clock.elapsed(), 1000);
}
