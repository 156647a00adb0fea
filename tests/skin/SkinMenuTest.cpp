// The skinned system menu: its icon column in "EXTRALINE" at the reading-start side, the
// items in "MENUITEM", the plain look without a skin, and recolouring by a re-apply.
#include "skin/TsSkinProvider.h"
#include "tests/skin/SkinFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so `manager` is the first manager of each test and
// therefore the default one. `form` and its provider come after it.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        manager.setSkinDirectory(dir.path());
        // The provider is made on the form after the manager has its skin directory, and it is
        // given a 400×300 client size.
        provider = new TsSkinProvider(&form);
        provider->setClientSize(QSize(400, 300));
    }

    void show(Qt::LayoutDirection direction)
    {
        // The direction is set before showing. The wait fails the test if the form never becomes
        // active.
        form.setLayoutDirection(direction);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Opens the menu afresh, as the operator would, and grabs what it paints.
    QImage open(QMenu &menu)
    {
        // Closing first makes popup() a fresh open even when the menu is still showing from an
        // earlier call.
        menu.close();
        // The menu pops up at the form's point (10,10), mapped to screen coordinates.
        menu.popup(form.mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(nullptr); // no item drawn hot under a stray mouse
        return menu.grab().toImage();
    }

    // A point in the icon column, 2 px in from the menu's outer edge, and one 3 px past the
    // column, where the items' own background shows.
    static QPoint inColumn(const QRect &column, Qt::LayoutDirection d, int y)
    {
        // With a column at left 1 and width 24, left to right gives x = 3. Right to left uses
        // column.right() - 2.
        return {d == Qt::LeftToRight ? column.left() + 2 : column.right() - 2, y};
    }
    static QPoint pastColumn(const QRect &column, Qt::LayoutDirection d, int y)
    {
        // The mirror of inColumn on the far side of the column: right + 3 left to right, left - 3
        // right to left.
        return {d == Qt::LeftToRight ? column.right() + 3 : column.left() - 3, y};
    }

    // The normal-state colour of a skin section as a QRgb, so it can be compared directly with
    // grabbed pixels.
    QRgb colour(const char *section) const { return manager.section(QString::fromLatin1(section))->normal.color.rgba(); }

    QTemporaryDir dir;
    TsSkinManager manager; // the default one
    QWidget form;
    TsSkinProvider *provider = nullptr;
};

TEST_F(MenuTest, IconColumnTakesExtraLineAtTheReadingStartSide)
{
    for (const char *skin : {"AlterMetro", "DarkMetro"})
        for (Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(std::string(skin) + (d == Qt::LeftToRight ? " left to right" : " right to left"));
            // Each pass loads its skin afresh into the same default manager.
            SkinFixture::useSkin(manager, dir.path(), QString::fromLatin1(skin));
            show(d);
            SkinMenu *menu = provider->systemMenu();
            const QImage image = open(*menu);
            const QRect column = menu->iconColumnRect();
            ASSERT_FALSE(column.isEmpty());
            // The column is 24 px wide and leaves a 1 px margin on the reading-start side: left
            // edge 1 left to right, right edge width - 2 right to left.
            EXPECT_EQ(column.width(), 24);
            if (d == Qt::LeftToRight)
                EXPECT_EQ(column.left(), 1);
            else
                EXPECT_EQ(column.right(), menu->width() - 2);

            // Probes sit on the close action's row centre, so they fall on an item and not a
            // separator.
            const int y = menu->actionGeometry(provider->closeAction()).center().y();
            EXPECT_EQ(image.pixel(inColumn(column, d, y)), colour("EXTRALINE"));
            EXPECT_EQ(image.pixel(pastColumn(column, d, y)), colour("MENUITEM"));
            // The far end, mirrored from the column, is the items' background.
            const QPoint mirrored(menu->width() - 1 - inColumn(column, d, y).x(), y);
            // For a 200 px menu read left to right, the in-column x of 3 mirrors to 196.
            EXPECT_EQ(image.pixel(mirrored), colour("MENUITEM"));

            // The "Available styles" submenu has the same column beside its radio items.
            SkinMenu *skins = provider->skinsMenu();
            ASSERT_NE(skins, nullptr);
            const QImage skinsImage = open(*skins);
            const SkinMenuGrid *grid = provider->skinsGrid();
            // The grid's item rect is in grid coordinates; translating by the grid's position puts
            // it in the submenu's coordinates.
            const QRect item = grid->itemRect(0).translated(grid->pos());
            EXPECT_EQ(skinsImage.pixel(inColumn(skins->iconColumnRect(), d, item.center().y())), colour("EXTRALINE"));
            // The submenu, the menu and the form are all closed, so the next pass starts from a
            // hidden form.
            skins->close();
            menu->close();
            form.hide();
        }
}

TEST_F(MenuTest, EveryColumnOfSkinsHasItsIconColumn)
{
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    const auto files = SkinFixture::sourceFiles(QStringLiteral("AlterMetro"));
    // Writes 21 copies of AlterMetro, named Extra01 to Extra21. Together with AlterMetro that
    // makes 22 skins, and item 21 (0-based) must land in the grid's second column.
    for (int i = 1; i <= 21; ++i)
        SkinFixture::writePacked(dir.path(), QStringLiteral("Extra%1").arg(i, 2, 10, QLatin1Char('0')), files);
    for (Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft}) {
        show(d);
        // The system menu is opened before its skins submenu, as a user would open them.
        open(*provider->systemMenu());
        SkinMenu *skins = provider->skinsMenu();
        ASSERT_NE(skins, nullptr);
        const QImage image = open(*skins);
        const SkinMenuGrid *grid = provider->skinsGrid();
        // The strip of column index 1 must start at the grid's top edge.
        const QRect second = grid->iconColumnRect(1).translated(grid->pos());
        const QRect lastItem = grid->itemRect(21).translated(grid->pos());
        EXPECT_EQ(second.top(), grid->pos().y());
        EXPECT_TRUE(second.intersects(lastItem)) << "the strip stands beside the second column's items";
        // Below the second column's last item, the strip still runs the column's height.
        EXPECT_EQ(image.pixel(inColumn(second, d, lastItem.bottom() + 10)), colour("EXTRALINE"));
        // Three pixels past that strip, below the last item, the items' background shows.
        EXPECT_EQ(image.pixel(pastColumn(second, d, lastItem.bottom() + 10)), colour("MENUITEM"));
        skins->close();
        provider->systemMenu()->close();
        form.hide();
    }
}

TEST_F(MenuTest, IconColumnDrawsTheSectionsBorder)
{
    // A skin whose EXTRALINE has a border: the strip is framed in it.
    auto files = SkinFixture::sourceFiles(QStringLiteral("AlterMetro"));
    QByteArray ini = files.value(QStringLiteral("skin.ini"));
    // Finds the first "Border=none" after the [EXTRALINE] header; the assert stops the test if
    // none is found.
    const qsizetype at = ini.indexOf("Border=none", ini.indexOf("[EXTRALINE]"));
    ASSERT_GT(at, 0);
    // sizeof minus 1 is the literal's length without its terminating zero.
    ini.replace(at, qsizetype(sizeof("Border=none") - 1), "Border=#c02030");
    files.insert(QStringLiteral("skin.ini"), ini);
    SkinFixture::writePacked(dir.path(), QStringLiteral("Framed"), files);
    manager.setSkinName(QStringLiteral("Framed"));
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
    show(Qt::RightToLeft);
    SkinMenu *menu = provider->systemMenu();
    const QImage image = open(*menu);
    const QRect column = menu->iconColumnRect();
    const int y = menu->actionGeometry(provider->closeAction()).center().y();
    // Both outermost pixels of the column take the border colour, while its centre keeps the
    // section's fill.
    EXPECT_EQ(image.pixel(column.left(), y), qRgb(0xc0, 0x20, 0x30));
    EXPECT_EQ(image.pixel(column.right(), y), qRgb(0xc0, 0x20, 0x30));
    EXPECT_EQ(image.pixel(column.center().x(), y), colour("EXTRALINE"));
}

TEST_F(MenuTest, WithoutASkinTheMenuKeepsThePlainLook)
{
    // Shown once skinned first: the skinned sizes must not stay behind when the skin goes.
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    show(Qt::LeftToRight);
    open(*provider->systemMenu());
    provider->systemMenu()->close();
    // An unknown name leaves the manager unskinned after it has been skinned and shown once.
    manager.setSkinName(QStringLiteral("NoSuchSkin"));
    ASSERT_FALSE(manager.isSkinned());
    for (Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(d == Qt::LeftToRight ? "left to right" : "right to left");
        show(d);
        SkinMenu *menu = provider->systemMenu();
        const QImage image = open(*menu);
        EXPECT_TRUE(menu->iconColumnRect().isEmpty());
        // Drawn exactly as the application's style draws a menu of the same items.
        QMenu plain;
        plain.setLayoutDirection(d);
        QMenu submenu;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                plain.addSeparator();
            } else if (action->menu()) {
                submenu.setTitle(action->menu()->title());
                plain.addMenu(&submenu);
            } else {
                QAction *copy = plain.addAction(action->text());
                copy->setShortcut(action->shortcut());
                copy->setShortcutVisibleInContextMenu(true);
            }
        }
        ASSERT_EQ(plain.actions().size(), 1); // a manager without a skin offers no skins: close alone
        const QImage expected = open(plain);
        EXPECT_EQ(image.size(), expected.size());
        // The images must be identical pixel for pixel, not just the same size.
        EXPECT_TRUE(image == expected);
        plain.close();
        menu->close();
        form.hide();
    }
}

TEST_F(MenuTest, AMenuWhoseItemsStayTheSameTakesTheNewSizesWhenTheSkinChanges)
{
    SkinMenu menu;
    QMenu plain;
    // Both menus get the same single caption, so any difference in size comes from the skin.
    for (QMenu *m : {static_cast<QMenu *>(&menu), &plain})
        m->addAction(QStringLiteral("An item with a longer caption"));
    show(Qt::LeftToRight);
    // The plain size is measured before any skin is loaded.
    const QSize plainSize = open(plain).size();
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    const QSize skinnedSize = open(menu).size();
    EXPECT_NE(skinnedSize, plainSize);
    manager.setSkinName(QStringLiteral("NoSuchSkin"));
    // After unskinning, the unchanged menu must return exactly to the plain size, and must take
    // the skinned size again after reloading.
    EXPECT_EQ(open(menu).size(), plainSize);
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    EXPECT_EQ(open(menu).size(), skinnedSize);
}

TEST_F(MenuTest, ItemUnderTheMouseTakesTheHotLook)
{
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("AlterMetro"));
    show(Qt::RightToLeft);
    SkinMenu *menu = provider->systemMenu();
    open(*menu);
    const QRect item = menu->actionGeometry(provider->closeAction());
    // Moving the mouse to the row centre makes the close action active; the assert confirms it.
    QTest::mouseMove(menu, item.center());
    ASSERT_EQ(menu->activeAction(), provider->closeAction());
    const QImage image = menu->grab().toImage();
    const SectionStyle &look = *manager.section(QStringLiteral("MENUITEM"));
    // The whole row, icon column included, in the hot colour.
    EXPECT_EQ(image.pixel(inColumn(menu->iconColumnRect(), Qt::RightToLeft, item.center().y())), look.hot.color.rgba());
    EXPECT_EQ(image.pixel(pastColumn(menu->iconColumnRect(), Qt::RightToLeft, item.center().y())), look.hot.color.rgba());
    // Other rows keep the normal look.
    const int separator = menu->actionGeometry(menu->actions().at(1)).top();
    EXPECT_EQ(image.pixel(pastColumn(menu->iconColumnRect(), Qt::RightToLeft, separator)), colour("MENUITEM"));
}

TEST_F(MenuTest, ReapplyingTheDefaultManagerRecoloursTheColumnNextTimeItOpens)
{
    SkinFixture::useSkin(manager, dir.path(), QStringLiteral("DarkMetro"));
    show(Qt::RightToLeft);
    SkinMenu *menu = provider->systemMenu();
    const int y = menu->actionGeometry(provider->closeAction()).center().y();
    const QRgb before = open(*menu).pixel(inColumn(menu->iconColumnRect(), Qt::RightToLeft, y));
    ASSERT_EQ(before, colour("EXTRALINE"));
    menu->close();

    // The hue is applied by UpdateSkin. colour() reads the section afterwards, so it returns the
    // recoloured value that the reopened menu must show.
    manager.setHueOffset(180);
    manager.UpdateSkin();
    const QRgb after = open(*menu).pixel(inColumn(menu->iconColumnRect(), Qt::RightToLeft, y));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, colour("EXTRALINE"));
    // The items' background past the column follows the same re-apply.
    EXPECT_EQ(open(*menu).pixel(pastColumn(menu->iconColumnRect(), Qt::RightToLeft, y)), colour("MENUITEM"));
}

} // namespace
