// The skinned window: its client size, the ways of closing it, the skin menu, moving and
// snapping.
#include "skin/TsSkinProvider.h"
#include "skin/WindowSnap.h"
#include "tests/skin/SkinFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the close events the window receives, so a test can tell that a way of closing went
// through closeEvent exactly once.
class Form : public QWidget
{
public:
    int closes = 0;

protected:
    // The base handler accepts the event, so the window really closes after the count goes up.
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// Each test gets its own temporary skin folder set on the default manager, a right-to-left Form,
// and a provider on that form with a 956×638 client area.
class ProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp stops the test before its body runs, so no test works without a
        // skin folder.
        ASSERT_TRUE(dir.isValid());
        manager.setSkinDirectory(dir.path());
        // Every test starts right to left; the title bar test checks that the close box lies left
        // of the icon in this direction.
        form.setLayoutDirection(Qt::RightToLeft);
        provider = new TsSkinProvider(&form);
        provider->setClientSize(QSize(956, 638));
    }

    // The keyboard tests need an active window, because key clicks go to the focused window. A
    // failed assert here only returns from this helper, and the calling test carries on.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Each name is packed from Acryl's source files, so every skin added this way loads exactly as
    // Acryl does, whatever its name.
    void addSkins(const QStringList &names)
    {
        for (const QString &name : names)
            SkinFixture::writePacked(dir.path(), name, SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    }

    // Skin01 .. SkinNN, the current one Skin07.
    void addNumberedSkins(int count)
    {
        // Numbers are zero-padded to two digits, so i = 7 gives "Skin07" and alphabetical order
        // matches numeric order, which the menu tests rely on.
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("Skin%1").arg(i, 2, 10, QLatin1Char('0')));
        addSkins(names);
        // Skin07 is the seventh name, index 6, which the menu tests expect to be ticked and
        // highlighted.
        manager.setSkinName(QStringLiteral("Skin07"));
    }

    // A packed skin file that is no skin.
    void addBroken(const QString &name, const QByteArray &bytes)
    {
        // Opening for writing truncates the file, so this also replaces a good packed skin of the
        // same name, as the changed-on-disk test does to Acryl.
        QFile file(QDir(dir.path()).filePath(name + QStringLiteral(".asz")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Declared first, so the folder is created before the manager and removed only after the
    // manager and form are gone.
    QTemporaryDir dir;
    TsSkinManager manager; // the default one
    Form form;
    TsSkinProvider *provider = nullptr;
};

TEST_F(ProviderTest, ClientAreaKeepsTheExactSizeInsideFrameAndTitle)
{
    EXPECT_EQ(provider->clientArea()->size(), QSize(956, 638));
    // The frame adds one border on each side and the title bar on top, so a border of 4 and a
    // title of 30 would give a 964×676 form.
    EXPECT_EQ(form.size(), QSize(956 + 2 * provider->borderWidth(),
                                 638 + provider->TitleBar()->height() + 2 * provider->borderWidth()));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    const QRect client = provider->clientArea()->geometry();
    // QRect::bottom() is top + height − 1, so bottom() + 1 is the first row below the title bar.
    EXPECT_GE(client.top(), provider->TitleBar()->geometry().bottom() + 1);
}

TEST_F(ProviderTest, CloseBoxClosesThroughTheCloseHandler)
{
    showActive();
    TsTitleBar *bar = provider->TitleBar();
    // A count of exactly 1 also shows that the close box does not send the close twice.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeBoxRect().center());
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProviderTest, AltF4ClosesThroughTheCloseHandler)
{
    showActive();
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProviderTest, MenuCloseCommandOpenedByAltSpaceClosesThroughTheCloseHandler)
{
    showActive();
    QTest::keyClick(&form, Qt::Key_Space, Qt::AltModifier);
    QMenu *menu = provider->systemMenu();
    // Waiting for exposure makes the click land on a shown, laid-out menu at the close item's
    // geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(provider->closeAction()).center());
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProviderTest, TitleBarIconAndRightClickOpenTheMenu)
{
    showActive();
    TsTitleBar *bar = provider->TitleBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->iconRect().center());
    EXPECT_TRUE(provider->systemMenu()->isVisible());
    // Closing between the two checks makes the right-click check depend on its own opening, not on
    // the icon click.
    provider->systemMenu()->close();
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->rect().center());
    EXPECT_TRUE(provider->systemMenu()->isVisible());
    provider->systemMenu()->close();
    // Right to left: the close box at the left end, the icon at the right.
    EXPECT_LT(bar->closeBoxRect().left(), bar->iconRect().left());
}

TEST_F(ProviderTest, SkinMenuListsEverySkinTicksTheCurrentAndStartsAColumnEvery20)
{
    addNumberedSkins(25);
    showActive();
    // 25 skins give a first column of 20 items and a second of 5.
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    ASSERT_NE(provider->skinsMenu(), nullptr);
    const QList<QAction *> top = provider->systemMenu()->actions();
    ASSERT_GE(top.size(), 3);
    // The menu's top level is exactly the skins submenu, a separator, then the close action.
    EXPECT_EQ(top[0]->menu(), provider->skinsMenu());
    EXPECT_EQ(provider->skinsMenu()->title(), QStringLiteral("Available styles"));
    EXPECT_TRUE(top[1]->isSeparator());
    EXPECT_EQ(top[2], provider->closeAction());

    const SkinMenuGrid *grid = provider->skinsGrid();
    const QList<QAction *> items = grid->actions();
    ASSERT_EQ(items.size(), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(items[i]->text(), QStringLiteral("Skin%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Only index 6, the current Skin07, is ticked.
        EXPECT_EQ(items[i]->isChecked(), i == 6);
        // For example, i = 22 gives column 1 and row 2, so item 22 must share its top with item 2
        // and its left with item 20.
        const int column = i / 20, row = i % 20;
        EXPECT_EQ(grid->itemRect(i).top(), grid->itemRect(row).top()) << i;
        EXPECT_EQ(grid->itemRect(i).left(), grid->itemRect(column * 20).left()) << i;
    }
    EXPECT_NE(grid->itemRect(20).left(), grid->itemRect(0).left());
    EXPECT_EQ(grid->itemRect(20).top(), grid->itemRect(0).top());

    // Opening again builds it afresh: still one submenu.
    provider->systemMenu()->close();
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    // Three actions after reopening means the submenu and separator were not added a second time.
    EXPECT_EQ(provider->systemMenu()->actions().size(), 3);
}

TEST_F(ProviderTest, NoSkinsNoSubmenu)
{
    showActive();
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(provider->skinsMenu(), nullptr);
    // With no skins, the separator is left out as well, and close is the only action.
    EXPECT_EQ(provider->systemMenu()->actions(), QList<QAction *>{provider->closeAction()});
    provider->systemMenu()->close();
    // A folder that does not exist is treated like an empty one.
    manager.setSkinDirectory(QStringLiteral("/no/such/skins"));
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(provider->skinsMenu(), nullptr);
}

TEST_F(ProviderTest, ChoosingASkinMakesItTheDefaultManagersSkin)
{
    // AlterMetro is packed from its own sources. Since "Acryl" sorts before "AlterMetro",
    // AlterMetro is grid item 1.
    SkinFixture::writePacked(dir.path(), QStringLiteral("AlterMetro"), SkinFixture::sourceFiles(QStringLiteral("AlterMetro")));
    addSkins({QStringLiteral("Acryl")});
    manager.setSkinName(QStringLiteral("Acryl"));
    showActive();
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    QMenu *skins = provider->skinsMenu();
    ASSERT_NE(skins, nullptr);
    // The submenu is popped up directly so its grid is shown and can be clicked.
    skins->popup(form.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(skins));
    SkinMenuGrid *grid = provider->skinsGrid();
    ASSERT_EQ(grid->actions().size(), 2);
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->itemRect(1).center());
    EXPECT_EQ(manager.SkinName(), QStringLiteral("AlterMetro"));
    EXPECT_TRUE(manager.isSkinned());
    // Choosing a skin closes the whole system menu.
    EXPECT_FALSE(provider->systemMenu()->isVisible());
    // The frame is drawn in the new skin.
    EXPECT_EQ(provider->TitleBar()->palette().color(QPalette::Window),
              manager.section(QStringLiteral("FORM"))->normal.color);
}

TEST_F(ProviderTest, WindowAsksTheWindowManagerForNoDecorations)
{
    // Also over a dialog frame's hints: a title or button hint beside the frameless one
    // would still bring the manager's title bar (Qt asks for it under X11).
    QWidget dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint);
    new TsSkinProvider(&dialog);
    for (QWidget *window : {static_cast<QWidget *>(&form), &dialog})
        EXPECT_EQ(window->windowFlags(), Qt::Window | Qt::FramelessWindowHint);
}

TEST_F(ProviderTest, ADefaultManagerWithoutASkinOffersNoSkins)
{
    addSkins({QStringLiteral("Acryl"), QStringLiteral("Air")});
    // Both names leave the default manager unskinned: no file exists for "Missing", and "Broken"
    // is the damaged pack written each round. Acryl and Air still load, yet are not offered.
    for (const char *name : {"Missing", "Broken"}) {
        SCOPED_TRACE(name);
        addBroken(QStringLiteral("Broken"), "KSKN damaged");
        manager.setSkinName(QString::fromLatin1(name));
        ASSERT_FALSE(manager.isSkinned());
        showActive();
        provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(provider->skinsMenu(), nullptr);
        EXPECT_EQ(provider->systemMenu()->actions(), QList<QAction *>{provider->closeAction()});
        provider->systemMenu()->close();
    }
}

TEST_F(ProviderTest, OnlySkinsThatLoadAreOffered)
{
    addSkins({QStringLiteral("Acryl"), QStringLiteral("Zeta")});
    // The broken file is a valid pack cut to its first 40 bytes.
    addBroken(QStringLiteral("Broken"), SkinFixture::packed(SkinFixture::sourceFiles(QStringLiteral("Acryl"))).left(40));
    // Zero.asz links to /dev/zero, whose contents never end. The test finishes only if judging the
    // skins copes with such a file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QDir(dir.path()).filePath(QStringLiteral("Zero.asz"))));
    manager.setSkinName(QStringLiteral("Zeta"));
    showActive();
    provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
    ASSERT_NE(provider->skinsGrid(), nullptr);
    QStringList offered;
    for (QAction *item : provider->skinsGrid()->actions())
        offered.append(item->text() + (item->isChecked() ? QStringLiteral("*") : QString()));
    // A star marks a ticked item. The truncated Broken and the endless Zero are left out, and Zeta
    // is ticked as the current skin.
    EXPECT_EQ(offered, (QStringList{"Acryl", "Zeta*"}));
}

// Whether a skin loads is remembered only while its files stay as they were: a skin
// changed on disk between two openings of the menu is judged again.
TEST_F(ProviderTest, ASkinChangedOnDiskIsJudgedAgainAtTheNextOpening)
{
    addSkins({QStringLiteral("Acryl"), QStringLiteral("Zeta")});
    addBroken(QStringLiteral("Broken"), "no skin");
    auto folderFiles = SkinFixture::sourceFiles(QStringLiteral("Acryl"));
    // The folder skin now names a picture, so it loads only while panel.png decodes.
    folderFiles[QStringLiteral("skin.ini")].replace("[PANEL]\n", "[PANEL]\nPicture=panel.png\n");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // An 8×8 gray picture is saved as PNG straight into the file map entry, then written out with
    // the other files.
    QBuffer buffer(&folderFiles[QStringLiteral("panel.png")]);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    SkinFixture::writeFolder(dir.path(), QStringLiteral("Folder"), folderFiles);
    manager.setSkinName(QStringLiteral("Zeta"));
    showActive();
    // Opens the menu, reads the offered names, and closes it again. The list is empty when no grid
    // was built.
    const auto offered = [this] {
        provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
        QStringList names;
        if (provider->skinsGrid())
            for (QAction *item : provider->skinsGrid()->actions())
                names.append(item->text());
        provider->systemMenu()->close();
        return names;
    };
    EXPECT_EQ(offered(), (QStringList{"Acryl", "Folder", "Zeta"}));
    // The second call covers results kept from the first opening while nothing on disk changed.
    EXPECT_EQ(offered(), (QStringList{"Acryl", "Folder", "Zeta"}));

    // Acryl broken, Broken mended, the folder skin's picture damaged in place.
    addBroken(QStringLiteral("Acryl"), "no skin either");
    SkinFixture::writePacked(dir.path(), QStringLiteral("Broken"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    QFile png(QDir(dir.path()).filePath(QStringLiteral("Folder/panel.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadWrite));
    ASSERT_TRUE(png.seek(1));
    // Overwriting bytes 1 to 4 damages the PNG signature at the start of the file, so the picture
    // no longer decodes.
    ASSERT_EQ(png.write("XXXX"), 4);
    png.close();
    // Only the mended Broken and the untouched Zeta remain. The rewritten Acryl and the folder
    // with the damaged picture drop out.
    EXPECT_EQ(offered(), (QStringList{"Broken", "Zeta"}));
}

TEST_F(ProviderTest, MenuFromTheIconOpensTowardsTheInsideOfTheWindow)
{
    provider->setClientSize(QSize(500, 300));
    addSkins({QStringLiteral("Acryl")});
    // Plain, then skinned: a skin that came since the last opening changes the menu's size.
    for (const char *skin : {"", "Acryl", ""})
    for (Qt::LayoutDirection d : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(std::string(skin) + (d == Qt::RightToLeft ? " right to left" : " left to right"));
        manager.setSkinName(QString::fromLatin1(skin));
        form.setLayoutDirection(d);
        showActive();
        // Moving 100 px into the available area keeps the window's top-left corner on screen for
        // every round.
        form.move(form.screen()->availableGeometry().topLeft() + QPoint(100, 100));
        TsTitleBar *bar = provider->TitleBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->iconRect().center());
        SkinMenu *menu = provider->systemMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QRect icon(bar->mapToGlobal(bar->iconRect().topLeft()), bar->iconRect().size());
        const QRect window = form.frameGeometry();
        // bottom() + 1 puts the menu's top directly under the icon.
        EXPECT_EQ(menu->geometry().top(), icon.bottom() + 1);
        // Right to left, the menu's right edge lines up with the icon's; left to right, its left
        // edge does.
        if (d == Qt::RightToLeft)
            EXPECT_EQ(menu->geometry().right(), icon.right());
        else
            EXPECT_EQ(menu->geometry().left(), icon.left());
        // Both top corners inside the frame show that the menu opens towards the inside of the
        // window and not off its edge.
        EXPECT_TRUE(window.contains(menu->geometry().topLeft()) && window.contains(menu->geometry().topRight()));
        menu->close();
    }
}

// Keys as the keyboard gives them: to the open popup (its focused item), else the window.
void press(QWidget &form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *popup = QApplication::activePopupWidget();
    // Sending to the window handle goes through the same path as real key input, so the popup's
    // focused widget handles the key.
    QTest::keyClick((popup ? popup : &form)->windowHandle(), key, modifiers);
}

TEST_F(ProviderTest, SkinMenuWorksFromTheKeyboardRightToLeft)
{
    addNumberedSkins(25);
    showActive();
    press(form, Qt::Key_Space, Qt::AltModifier);
    SkinMenu *menu = provider->systemMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // From no active item, Down makes the first action active, which is the skins submenu.
    press(form, Qt::Key_Down);
    ASSERT_NE(provider->skinsMenu(), nullptr);
    EXPECT_EQ(menu->activeAction(), provider->skinsMenu()->menuAction());

    // Left opens the submenu towards the reading end; the current skin is highlighted.
    press(form, Qt::Key_Left);
    SkinMenu *skins = provider->skinsMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(skins));
    const SkinMenuGrid *grid = provider->skinsGrid();
    EXPECT_TRUE(grid->hasFocus());
    // The grid opens with the current skin highlighted: index 6 is Skin07.
    EXPECT_EQ(grid->highlighted(), 6);
    press(form, Qt::Key_Down);
    EXPECT_EQ(grid->highlighted(), 7);
    press(form, Qt::Key_Up);
    press(form, Qt::Key_Up);
    // Down then Up twice goes 6 → 7 → 6 → 5.
    EXPECT_EQ(grid->highlighted(), 5);
    press(form, Qt::Key_Left); // the next column, shorter: its last item
    // Row 5 of the second column does not exist, since that column holds only items 20 to 24 in
    // rows 0 to 4, so the highlight clamps to the last item, 24.
    EXPECT_EQ(grid->highlighted(), 24);
    press(form, Qt::Key_Right); // back to the first column
    // Item 24 is in row 4, so Right lands on row 4 of the first column, item 4, and not on the
    // earlier row 5.
    EXPECT_EQ(grid->highlighted(), 4);
    // Right from the first column closes the submenu; the system menu stays open.
    press(form, Qt::Key_Right);
    EXPECT_FALSE(skins->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), skins->menuAction());

    // Open again, move down and choose with Enter.
    press(form, Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(skins));
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Down);
    // Reopening starts again at the current index 6, so two Downs reach 8, which is Skin09.
    EXPECT_EQ(grid->highlighted(), 8);
    press(form, Qt::Key_Return);
    EXPECT_EQ(manager.SkinName(), QStringLiteral("Skin09"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(skins->isVisible());
}

TEST_F(ProviderTest, EscClosesTheSubmenuThenTheMenu)
{
    addSkins({QStringLiteral("Acryl"), QStringLiteral("Air")});
    manager.setSkinName(QStringLiteral("Acryl"));
    showActive();
    press(form, Qt::Key_Space, Qt::AltModifier);
    SkinMenu *menu = provider->systemMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Left);
    SkinMenu *skins = provider->skinsMenu();
    ASSERT_NE(skins, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(skins));
    // The first Escape closes only the submenu, the second closes the system menu, and neither
    // changes the skin.
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(skins->isVisible());
    EXPECT_TRUE(menu->isVisible());
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(manager.SkinName(), QStringLiteral("Acryl"));
}

TEST(WindowSnap, EdgesWithinTheBufferSnap)
{
    // Every case uses a 500×400 window on a 1920×1040 screen with a buffer of 20.
    const QRect screen(0, 0, 1920, 1040);
    struct Case { QPoint at; QPoint expected; };
    // A gap of exactly 20 snaps and 21 does not, on either side of an edge. For the right edge, x
    // = 1402 leaves a gap of 18, so x becomes 1420 and the right edge meets 1920. For the bottom,
    // y = 660 puts the bottom 20 px past 1040, so y becomes 640.
    const Case cases[] = {
        {{15, 300}, {0, 300}},          // near the left edge
        {{21, 300}, {21, 300}},         // just outside the buffer
        {{-20, 300}, {0, 300}},         // past the left edge, within the buffer
        {{1920 - 500 - 18, 300}, {1420, 300}}, // right edge
        {{600, 1040 - 400 + 20}, {600, 640}},  // bottom edge from below
        {{600, 5}, {600, 0}},           // top edge
        {{10, 12}, {0, 0}},             // a corner
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowSnap::snapped(QRect(c.at, QSize(500, 400)), screen, 20), c.expected) << c.at.x() << "," << c.at.y();
}

TEST_F(ProviderTest, DraggingTheTitleBarMovesTheWindowAndSnaps)
{
    // A fixed size keeps the window at 300×200 while it is dragged.
    form.setFixedSize(300, 200);
    showActive();
    const QRect area = form.screen()->availableGeometry();
    form.move(area.topLeft() + QPoint(200, 150));
    TsTitleBar *bar = provider->TitleBar();
    const QPoint grip = bar->rect().center();
    const QPoint pressed = bar->mapToGlobal(grip);
    // The window moves under the mouse, so each step is given in screen coordinates.
    auto dragTo = [&](QPoint delta) { QTest::mouseMove(bar, bar->mapFromGlobal(pressed + delta)); };
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    dragTo(QPoint(50, 40));
    // A drag of (50, 40) from (200, 150) puts the window at (250, 190).
    EXPECT_EQ(form.pos(), area.topLeft() + QPoint(250, 190));
    dragTo(QPoint(-190, 40)); // 10 px from the left edge
    // x = 200 − 190 = 10, within the buffer, so the window snaps to the left edge.
    EXPECT_EQ(form.pos(), area.topLeft() + QPoint(0, 190));
    dragTo(QPoint(-170, 40)); // 30 px away: free again
    // x = 200 − 170 = 30, beyond the buffer of 20, so the window follows the mouse again.
    EXPECT_EQ(form.pos(), area.topLeft() + QPoint(30, 190));
    // Releasing at the last drag position ends the drag without moving the window again.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressed + QPoint(-170, 40)));
}

} // namespace
