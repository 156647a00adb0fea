// The skinned controls driven through real input.
#include "skin/ButtonContent.h"
#include "tests/support/Ink.h"
#include "skin/PageFade.h"
#include "tests/skin/SampleWindow.h"
#include "tests/skin/SkinFixture.h"
#include "skin/ReadingAlignment.h"
#include "skin/TsAlphaImageList.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTrackBar.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TsTrackBar, OnChangeOnEveryPositionChangeHoweverMoved)
{
    QWidget window;
    auto *bar = new TsTrackBar(&window);
    bar->setGeometry(80, 4, 825, 24);
    bar->setMin(-100);
    bar->setMax(100);
    bar->setPageSize(24);
    bar->setFrequency(20);
    window.resize(950, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bar->setFocus();
    QList<int> seen;
    QObject::connect(bar, &TsTrackBar::OnChange, [&] { seen.append(bar->Position()); });

    bar->setPosition(10);                       // by the program
    QTest::keyClick(bar, Qt::Key_Right);        // by the keyboard
    QTest::keyClick(bar, Qt::Key_PageUp);       // a page
    QTest::keyClick(bar, Qt::Key_End);          // to the end
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 12)); // a page towards the start
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[0], 10);
    EXPECT_EQ(seen[1], 11);
    EXPECT_EQ(seen[2], 35);
    EXPECT_EQ(seen[3], 100);
    EXPECT_LT(seen[4], 100);
    EXPECT_FALSE(bar->ShowTicks());
}

TEST(TsComboBox, TakesAnyTextAndSignalsEveryTextChange)
{
    TsComboBox combo;
    combo.setItems({"2014", "2015", "2016"});
    QSignalSpy changes(&combo, &TsComboBox::OnChange);
    combo.setText(QStringLiteral("2013")); // not in the list: shown as it is
    EXPECT_EQ(combo.Text(), QStringLiteral("2013"));
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setText(QStringLiteral("2015"));
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setText(QString());
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(changes.count(), 3);
    combo.show();
    combo.lineEdit()->setFocus();
    QTest::keyClicks(combo.lineEdit(), "20");
    EXPECT_EQ(combo.Text(), QStringLiteral("20"));
    EXPECT_EQ(changes.count(), 5);
}

// In an active window an editable QComboBox completes typed text inline from its list;
// this one keeps the text as typed, one change per key.
TEST(TsComboBox, TypedTextIsNotCompletedFromTheList)
{
    QWidget window;
    auto *combo = new TsComboBox(&window);
    combo->setItems({QStringLiteral("جانفي"), QStringLiteral("جوان"), QStringLiteral("2014")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    combo->lineEdit()->clear();
    QStringList seen;
    QObject::connect(combo, &TsComboBox::OnChange, [&] { seen.append(combo->Text()); });
    const QString typed = QStringLiteral("جو");
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, combo, Qt::Key(c.unicode()), QString(c), {});
    EXPECT_EQ(combo->Text(), typed);
    EXPECT_EQ(seen, QStringList({QStringLiteral("ج"), QStringLiteral("جو")}));
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, "20");
    EXPECT_EQ(combo->Text(), QStringLiteral("20"));
}

// A drop-down list without an edit still shows its text when skinned.
// Right to left, the drop-down's items stand at the right, as the box's text does; also in
// a list-only box, whose list is drawn as a menu.
TEST(TsComboBox, ListReadsInTheBoxsDirection)
{
    for (const bool editable : {true, false})
    for (Qt::LayoutDirection d : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(editable ? "editable" : "list only");
        QWidget form;
        form.setLayoutDirection(d);
        auto *combo = new TsComboBox(&form);
        combo->setEditable(editable);
        combo->setGeometry(10, 10, 200, 21);
        combo->setItems({QStringLiteral("جانفي"), QStringLiteral("فيفري"), QStringLiteral("2014")});
        form.resize(300, 100);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QImage items = list->viewport()->grab().toImage();
        for (int row : {1, 2}) { // not the current one, drawn highlighted
            const QRect item = list->visualRect(list->model()->index(row, 0)).adjusted(1, 1, -1, -1);
            const auto [left, right] = inkColumns(items, item.topLeft(), item);
            ASSERT_LE(left, right) << row;
            if (d == Qt::RightToLeft)
                EXPECT_GT(left, item.center().x()) << row;
            else
                EXPECT_LT(right, item.center().x()) << row;
        }
        combo->hidePopup();
    }
}

TEST(TsComboBox, ListOnlyComboDrawsItsText)
{
    QTemporaryDir dir;
    TsSkinManager manager;
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    TsComboBox combo;
    combo.setEditable(false);
    combo.setItems({"2014", "2015"});
    combo.resize(97, 21);
    const QImage empty = combo.grab().toImage();
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.Text(), QStringLiteral("2015"));
    EXPECT_NE(combo.grab().toImage(), empty);
}

// An Arabic caption drawn by hand reads as a plain label reads it: its trailing colon at
// the left end, not at the right.
TEST(TsLabelFX, RightToLeftCaptionReadsAsALabelDoes)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    const QString caption = QStringLiteral("الذهاب :");
    auto *drawn = new TsLabelFX(&window);
    drawn->setShadowColor(Qt::transparent);
    auto *plain = new QLabel(&window);
    for (QLabel *label : {static_cast<QLabel *>(drawn), plain}) {
        label->setText(caption);
        label->setGeometry(0, 0, 120, 20);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
    }
    // Columns holding ink, from the left.
    auto inkColumns = [](QWidget *label) {
        const QImage image = label->grab().toImage();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    columns.append(x);
                    break;
                }
        return columns;
    };
    const QList<int> expected = inkColumns(plain);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_GT(expected.first(), 60); // flush right, the reading start
    EXPECT_EQ(inkColumns(drawn), expected);
}

TEST(TsEdit, PasswordCharMasksWithThatCharacter)
{
    TsEdit edit;
    edit.setPasswordChar(QLatin1Char('*'));
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("***"));
    EXPECT_EQ(edit.Text(), QStringLiteral("abc"));
    edit.setPasswordChar(QChar());
    EXPECT_EQ(edit.displayText(), QStringLiteral("abc"));
}

// Drawn right to left, a caption's closing colon stands at its end, the left: what the colon
// adds to the drawing lies wholly left of the rest of the caption, which stays in place.
TEST(TsLabelFX, CaptionReadsInTheLabelsDirection)
{
    QWidget form;
    form.setLayoutDirection(Qt::RightToLeft);
    auto *label = new TsLabelFX(&form);
    label->setGeometry(0, 0, 120, 19);
    label->setFontColor(Qt::black);
    label->setShadowColor(QColor(128, 0, 128));
    auto draw = [&](const QString &caption) {
        label->setCaption(caption);
        return label->grab().toImage();
    };
    for (const QString &caption : {QStringLiteral("المستخـــــــدم :"), QStringLiteral("كلمة المـــرور :"),
                                   QStringLiteral("السنة المالية:")}) {
        SCOPED_TRACE(caption.toStdString());
        const QImage whole = draw(caption);
        const QImage withoutColon = draw(caption.chopped(1));
        int leftmostInk = whole.width();
        for (int y = 0; y < withoutColon.height(); ++y)
            for (int x = 0; x < withoutColon.width(); ++x)
                if (withoutColon.pixel(x, y) != withoutColon.pixel(0, 0))
                    leftmostInk = std::min(leftmostInk, x);
        int changed = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (whole.pixel(x, y) != withoutColon.pixel(x, y)) {
                    ++changed;
                    EXPECT_LT(x, leftmostInk) << "at " << x << "," << y;
                }
        EXPECT_GT(changed, 0);
    }
}

// Qt would put digits at the left of a right-to-left edit; the skinned edits keep every
// text where reading starts, and follow a change of direction.
TEST(ReadingAlignment, EditsAndComboTextStartWhereReadingStarts)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto *edit = new TsEdit(&window);
    auto *combo = new TsComboBox(&window);
    auto *trailing = new QLineEdit(&window);
    ReadingAlignment::keep(trailing, Qt::AlignTrailing);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute;
    auto horizontal = [](QLineEdit *e) { return e->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute); };
    EXPECT_EQ(horizontal(edit), right);
    EXPECT_EQ(horizontal(combo->lineEdit()), right);
    EXPECT_EQ(horizontal(trailing), left);
    EXPECT_TRUE(edit->alignment() & Qt::AlignVCenter);
    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(horizontal(edit), left);
    EXPECT_EQ(horizontal(combo->lineEdit()), left);
    EXPECT_EQ(horizontal(trailing), right);
}

TEST(TsStickyLabel, StaysAtTheLeftEndOfItsControl)
{
    QWidget window;
    auto *bar = new TsTrackBar(&window);
    bar->setGeometry(80, 4, 825, 24);
    auto *label = new TsStickyLabel(&window);
    label->resize(58, 13);
    label->setAttachTo(bar);
    EXPECT_EQ(label->geometry(), QRect(22, 9, 58, 13)); // no gap: ends where the bar begins
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    label->setGap(4);
    bar->move(100, 44);
    EXPECT_EQ(label->geometry(), QRect(38, 49, 58, 13));
}

class PageControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setLayoutDirection(Qt::RightToLeft);
        window.resize(601, 329);
        pages = new TsPageControl(&window);
        pages->setGeometry(0, 0, 601, 329);
        for (const char *caption : {"one", "two", "three", "four"}) {
            auto *page = new TsTabSheet(pages);
            page->setCaption(QString::fromLatin1(caption));
            new QWidget(page); // something on the page that goes with it
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TsPageControl *pages = nullptr;
};

TEST_F(PageControlTest, ClickingATabActivatesItAndShowsOnlyItsPage)
{
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    QSignalSpy changes(pages, &TsPageControl::OnChange);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(2).center());
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    EXPECT_EQ(changes.count(), 1);
    for (int i = 0; i < pages->PageCount(); ++i)
        EXPECT_EQ(pages->Pages(i)->isVisible(), i == 2);
    // Right to left: the first tab stands at the right end, the pages below the tabs.
    EXPECT_GT(pages->tabRect(0).left(), pages->tabRect(1).left());
    EXPECT_EQ(pages->tabRect(0).right(), pages->width() - 1);
    EXPECT_EQ(pages->Pages(2)->geometry(), pages->pageRect());
}

TEST_F(PageControlTest, RightSideTabsStandInOneColumn)
{
    pages->setTabPosition(TsPageControl::TabSide::Right);
    pages->setTabWidth(170);
    pages->setTabHeight(27);
    for (int i = 0; i < pages->PageCount(); ++i)
        EXPECT_EQ(pages->tabRect(i), QRect(601 - 170, i * 27, 170, 27));
    EXPECT_LT(pages->pageRect().right(), 601 - 170);
}

TEST_F(PageControlTest, CloseButtonRemovesItsPageWithWhatIsOnIt)
{
    pages->setShowCloseBtns(true);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(3).center());
    QPointer<TsTabSheet> closing = pages->Pages(1);
    QPointer<QWidget> content = closing->findChild<QWidget *>();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->closeButtonRect(1).center());
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage()->Caption(), QStringLiteral("four")); // the active page stays active
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(content.isNull());
    // Closing the active page activates its neighbour.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->closeButtonRect(2).center());
    EXPECT_EQ(pages->ActivePage()->Caption(), QStringLiteral("three"));
}

TEST_F(PageControlTest, HotTabAndBoldActiveCaptionAreDrawn)
{
    QTemporaryDir dir;
    TsSkinManager manager;
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    const SectionStyle &tab = *manager.section(QStringLiteral("TABBOTTOM"));
    const QPoint probe = pages->tabRect(1).topLeft() + QPoint(3, 3);
    EXPECT_EQ(SkinFixture::pixel(*pages, probe), tab.normal.color);
    QTest::mouseMove(pages, pages->tabRect(1).center());
    EXPECT_EQ(SkinFixture::pixel(*pages, probe), tab.hot.color);
    EXPECT_EQ(SkinFixture::pixel(*pages, pages->tabRect(0).topLeft() + QPoint(3, 3)), tab.pressed.color);
}

// The page's border lies inside its edge, in the page control's border colour (the plain
// look's shadow colour without a skin); the page and what lies on it keep their places.
TEST_F(PageControlTest, SheetBorderIsDrawnInsideThePageAtTheWidthSet)
{
    QTemporaryDir dir;
    TsSkinManager manager;
    for (bool skinned : {false, true}) {
        if (skinned)
            SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
        TsTabSheet *sheet = pages->ActivePage();
        const QRect place = sheet->geometry();
        const QRect content = sheet->findChild<QWidget *>()->geometry();
        const QColor border = skinned ? manager.section(pages->SkinSection())->normal.border
                                      : sheet->palette().color(QPalette::Mid);
        for (int width : {0, 2, 3}) {
            SCOPED_TRACE((skinned ? "skinned, width " : "plain, width ") + std::to_string(width));
            sheet->setBorderWidth(width);
            EXPECT_EQ(sheet->BorderWidth(), width);
            EXPECT_EQ(sheet->geometry(), place);
            EXPECT_EQ(sheet->findChild<QWidget *>()->geometry(), content);
            const QImage image = pages->grab().toImage();
            const QPoint o = place.topLeft();
            const int w = place.width(), h = place.height();
            // Walking in from each edge: `width` pixels of border, then the page's background.
            for (int i = 0; i <= width; ++i) {
                const bool inBorder = i < width;
                const QPoint probes[] = {o + QPoint(i, h / 2), o + QPoint(w - 1 - i, h / 2),
                                         o + QPoint(w / 2, i), o + QPoint(w / 2, h - 1 - i)};
                for (const QPoint &at : probes)
                    EXPECT_EQ(image.pixel(at) == border.rgba(), inBorder) << at.x() << "," << at.y();
            }
            EXPECT_EQ(image.pixel(o + QPoint(0, h / 2)) == image.pixel(o + QPoint(6, h / 2)), width == 0);
        }
        sheet->setBorderWidth(0);
    }
}

// A right-to-left caption reads from the right: the neutral characters that end it (a
// colon, a rule of dashes) stand at its left end.
TEST(TsLabelFX, RightToLeftCaptionEndsAtTheLeft)
{
    for (Qt::LayoutDirection dir : {Qt::RightToLeft, Qt::LeftToRight}) {
        TsLabelFX label;
        label.setLayoutDirection(dir);
        label.setShadowColor(Qt::transparent);
        label.setFontColor(Qt::black);
        label.setCaption(QStringLiteral("ب ") + QString(6, QChar(0x2014)));
        label.adjustSize();
        const QImage image = label.grab().toImage();
        // The dashes are the line with the most ink; the letter is the ink of the others.
        std::vector<std::vector<int>> ink(size_t(image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    ink[size_t(y)].push_back(x);
        const auto dashes = std::max_element(ink.begin(), ink.end(),
                                             [](const auto &a, const auto &b) { return a.size() < b.size(); });
        ASSERT_GT(dashes->size(), 30u);
        double dashSum = 0, letterSum = 0;
        int letterCount = 0;
        for (int x : *dashes)
            dashSum += x;
        for (auto row = ink.begin(); row != ink.end(); ++row)
            if (row != dashes)
                for (int x : *row) {
                    letterSum += x;
                    ++letterCount;
                }
        ASSERT_GT(letterCount, 0);
        const bool dashesLeft = dashSum / double(dashes->size()) < letterSum / letterCount;
        EXPECT_EQ(dashesLeft, dir == Qt::RightToLeft);
    }
}

// A caption fits beside its picture on one line, wrapped when the lines fit the height,
// else narrowed down to four fifths of its width, and only past that cut short.
TEST(ButtonContent, CaptionIsWrappedOrNarrowedBeforeItIsCut)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString caption = QStringLiteral("سلك شعب السلك أو القطاع");
    const int width = metrics.horizontalAdvance(caption);
    const int line = metrics.height();
    const int longestWord = metrics.horizontalAdvance(QStringLiteral("القطاع"));
    struct Case
    {
        const char *name;
        int room;
        int height;
        int flags;
        bool narrowed;
        bool whole;
    };
    const Case cases[] = {
        {"room enough", width + 2, line, Qt::TextSingleLine, false, true},
        {"two lines fit", width * 3 / 4, 3 * line, Qt::TextWordWrap, false, true},
        {"one line high, a little short", width * 9 / 10, line, Qt::TextSingleLine, true, true},
        {"one line high, far too short", width * 7 / 10, line, Qt::TextSingleLine, false, false},
        {"lines fit, the longest word a little too wide", longestWord * 9 / 10, 6 * line, Qt::TextWordWrap, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CaptionFit fit = CaptionFit::of(caption, metrics, c.room, c.height);
        EXPECT_EQ(fit.flags, c.flags);
        EXPECT_EQ(fit.condense < 1, c.narrowed);
        EXPECT_GE(fit.condense, CaptionFit::kMostCondensed);
        EXPECT_EQ(fit.shown == caption, c.whole);
        EXPECT_LE(fit.size.width(), c.room);
        EXPECT_EQ(fit.shown.endsWith(QChar(0x2026)), !c.whole);
    }
}

TEST(TsAlphaImageList, DrawsEveryPictureAtTheListSize)
{
    TsAlphaImageList list(32, 32);
    list.Add(samplePicture(0, 48));
    list.Add(samplePicture(1, 32));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.pixmap(0).size(), QSize(32, 32));
    EXPECT_EQ(list.pixmap(1).size(), QSize(32, 32));
    EXPECT_TRUE(list.pixmap(2).isNull());
    EXPECT_TRUE(list.pixmap(-1).isNull());
}

// A picture given as a loader is made once, when it is first drawn, at the size the list
// has then.
TEST(TsAlphaImageList, PictureFromALoaderIsMadeWhenFirstDrawn)
{
    TsAlphaImageList list(32, 32);
    int made = 0;
    list.AddLoader([&made] {
        ++made;
        return samplePicture(0, 48);
    });
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(made, 0);
    list.setSize(16, 16);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(list.pixmap(0).size(), QSize(16, 16));
    EXPECT_EQ(list.pixmap(0).size(), QSize(16, 16));
    EXPECT_EQ(made, 1);
    list.setSize(24, 24);
    EXPECT_EQ(list.pixmap(0).size(), QSize(24, 24));
    EXPECT_EQ(made, 1);
}

// A glyph given as a loader is made once, when the button is first painted, and drawn as
// a glyph given at once is; a glyph set later replaces one still pending.
TEST(TsBitBtn, GlyphFromALoaderIsMadeWhenFirstPainted)
{
    auto redGlyph = [] {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        return red;
    };
    TsBitBtn given;
    given.resize(120, 30);
    given.setGlyph(redGlyph());
    TsBitBtn loaded;
    loaded.resize(120, 30);
    int made = 0;
    loaded.setGlyphLoader([&] {
        ++made;
        return redGlyph();
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(loaded.grab().toImage(), given.grab().toImage());
    EXPECT_EQ(loaded.Glyph().size(), QSize(16, 16));
    EXPECT_EQ(made, 1);

    TsBitBtn replaced;
    replaced.setGlyphLoader([&] {
        ++made;
        return redGlyph();
    });
    replaced.setGlyph(QPixmap());
    EXPECT_TRUE(replaced.Glyph().isNull());
    EXPECT_EQ(made, 1);
}

// Right to left mirrors the insides: a glyph "left" of the caption is drawn at the right.
TEST(TsBitBtn, RightToLeftMirrorsTheGlyph)
{
    for (Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
        TsBitBtn button;
        button.setLayoutDirection(dir);
        button.resize(120, 30);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        button.setGlyph(red);
        button.setCaption(QStringLiteral("OK"));
        const QImage image = button.grab().toImage();
        int redX = -1;
        for (int x = 0; x < image.width() && redX < 0; ++x)
            if (image.pixelColor(x, 15) == QColor(Qt::red))
                redX = x;
        ASSERT_GE(redX, 0);
        EXPECT_EQ(redX < 60, dir == Qt::LeftToRight);
    }
}

TEST(TsSpeedButton, DisabledDoesNothingWhenPressed)
{
    TsSpeedButton button;
    button.resize(104, 64);
    button.setEnabled(false);
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace

namespace {

// The button under the mouse shows the section's hot look, and the normal one after.
TEST(TsBitBtn, HotLookUnderTheMouse)
{
    QTemporaryDir dir;
    TsSkinManager manager;
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    const SectionStyle &button = *manager.section(QStringLiteral("BUTTON"));
    QWidget window;
    window.resize(200, 100);
    auto *b = new TsBitBtn(&window);
    b->setGeometry(10, 10, 89, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint probe(4, 4);
    QTest::mouseMove(&window, QPoint(150, 80));
    EXPECT_EQ(SkinFixture::pixel(*b, probe), button.normal.color);
    QTest::mouseMove(b, QPoint(40, 12));
    EXPECT_TRUE(b->underMouse());
    EXPECT_EQ(SkinFixture::pixel(*b, probe), button.hot.color);
    QTest::mouseMove(&window, QPoint(150, 80));
    EXPECT_EQ(SkinFixture::pixel(*b, probe), button.normal.color);
}

} // namespace

namespace {

// A manager with a page-change time fades the page left over the new one, then clears up;
// without one the change is immediate.
TEST_F(PageControlTest, PageChangeFadesForTheManagersTime)
{
    QTemporaryDir dir;
    TsSkinManager manager;
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center());
    EXPECT_EQ(pages->findChild<PageFade *>(), nullptr);

    manager.setPageChangeTime(130);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(2).center());
    EXPECT_EQ(pages->ActivePageIndex(), 2); // the page itself changes at once
    QPointer<PageFade> fade = pages->findChild<PageFade *>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->geometry(), pages->pageRect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fade.isNull(); }, 2000));
}

} // namespace
