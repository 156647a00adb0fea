// Date picker, check box, group box and plain panel as the forms use them.
#include "controls/CheckBox.h"
#include "controls/DateTimePicker.h"
#include "controls/GroupBox.h"
#include "controls/Panel.h"

#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A right-to-left window, 300 by 120. show() waits until it is the active window, so that focus
// and key events reach its children.
struct ActiveWindow
{
    QWidget window;

    ActiveWindow()
    {
        window.setLayoutDirection(Qt::RightToLeft);
        window.resize(300, 120);
    }

    void show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(TDateTimePicker, ReadsLeftToRightInARightToLeftWindow)
{
    ActiveWindow w;
    // The window is the parent, so it deletes the picker.
    auto *picker = new TDateTimePicker(&w.window);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setDate(QDate(2013, 5, 20));
    // The picker lays out left to right even inside a right-to-left window, so the date reads day
    // first.
    EXPECT_EQ(picker->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(picker->text(), QStringLiteral("20/05/2013"));
    EXPECT_EQ(picker->DateTime(), QDateTime(QDate(2013, 5, 20), QTime(0, 0)));
    // The day stands at the left: the start of the text is there.
    picker->resize(121, 21);
    // A point 2 pixels in from the inner editor's left edge maps to cursor 0, which is the start
    // of the text.
    QLineEdit *edit = picker->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->cursorPositionAt(QPoint(2, edit->height() / 2)), 0);
}

TEST(TDateTimePicker, TabLeavesThePickerAndArrowsChangeItsSections)
{
    ActiveWindow w;
    auto *before = new QLineEdit(&w.window);
    auto *picker = new TDateTimePicker(&w.window);
    auto *after = new QLineEdit(&w.window);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setDate(QDate(2013, 5, 20));
    // The tab order is before, then picker, then after.
    QWidget::setTabOrder(before, picker);
    QWidget::setTabOrder(picker, after);
    w.show();
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(picker->hasFocus());
    // Keys go to the focus widget, which may be the picker's inner editor rather than the picker
    // itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // the day, the first section
    EXPECT_EQ(picker->Date(), QDate(2013, 5, 21));
    // A single Tab leaves the picker rather than stepping on to the month section.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_TRUE(picker->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST(TCheckBox, OnClickFollowsEveryChangeOfTheTick)
{
    ActiveWindow w;
    auto *box = new TCheckBox(&w.window);
    box->setCaption(QStringLiteral("التخفيض"));
    box->setGeometry(100, 10, 80, 21);
    w.show();
    QList<bool> seen;
    // Each OnClick records the tick as it stands after the change.
    QObject::connect(box, &TCheckBox::OnClick, [&] { seen << box->Checked(); });
    QTest::mouseClick(box, Qt::LeftButton);   // by the operator
    box->setChecked(false);                   // by code
    box->setChecked(false);                   // no change, no event
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);      // by the keyboard
    // The three events are the mouse tick, the tick cleared by code and the tick set again by
    // Space; the repeated setChecked(false) adds none.
    EXPECT_EQ(seen, QList<bool>({true, false, true}));
}

TEST(TGroupBox, CaptionStandsAtTheReadingStart)
{
    ActiveWindow w;
    auto *box = new TGroupBox(&w.window);
    box->setCaption(QStringLiteral("موضوع المهمة"));
    box->setGeometry(8, 8, 193, 43);
    EXPECT_EQ(box->Caption(), QStringLiteral("موضوع المهمة"));
    // The option is filled in the same way a group box fills it, so the style can say where the
    // title goes.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    EXPECT_GT(label.center().x(), box->width() / 2); // right to left: at the right
}

TEST(TPanel, ItsParentShowsThroughInsideARaisedBevel)
{
    QWidget parent;
    parent.resize(100, 60);
    parent.setAutoFillBackground(true);
    QPalette red = parent.palette();
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    auto *panel = new TPanel(&parent);
    panel->setGeometry(10, 10, 80, 40);
    // grab() renders the parent together with its panel without the window being shown.
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::red));  // inside
    // Both x 10 and x 89 (10 + 80 − 1) lie on the bevel, so their colours must differ.
    EXPECT_NE(image.pixelColor(10, 30), QColor(Qt::red));  // the bevel's left edge
    EXPECT_NE(image.pixelColor(89, 30), image.pixelColor(10, 30)); // light and shadow
}

} // namespace
