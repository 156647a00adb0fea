// Managers: the default one, recolouring, and which controls a re-apply reaches.
#include "skin/Recolour.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "tests/skin/SkinFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture that gives each test its own temporary directory, which serves as the skin directory for
// every manager the test loads; the directory and the files written into it last only as long as
// the test.
class Skins : public ::testing::Test
{
protected:
    // Reads the skin name as Latin-1 and passes it, with the fixture's directory, to
    // SkinFixture::useSkin for the given manager.
    void load(TsSkinManager &manager, const char *skin)
    {
        SkinFixture::useSkin(manager, dir.path(), QString::fromLatin1(skin));
    }

    QTemporaryDir dir;
};

// colour() on single colours: a turn of 120 takes pure red to pure green, a full 360 turn gives
// red back, and saturation +100 raises the HSL saturation of a dull red.
TEST(Recolour, HueTurnsAndSaturationScales)
{
    EXPECT_EQ(Recolour::colour(QColor(255, 0, 0), 120, 0), QColor(0, 255, 0));
    EXPECT_EQ(Recolour::colour(QColor(255, 0, 0), 360, 0), QColor(255, 0, 0));
    // Saturation -100 must leave a grey. The test checks red == green == blue rather than one
    // exact value, so the grey level is free to round either way.
    const QColor grey = Recolour::colour(QColor(200, 60, 60), 0, -100);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(Recolour::colour(QColor(150, 110, 110), 0, 100).toHsl().hslSaturation(),
              QColor(150, 110, 110).toHsl().hslSaturation());
    // Greys have no hue to turn; alpha is kept.
    EXPECT_EQ(Recolour::colour(QColor(128, 128, 128), 90, 0), QColor(128, 128, 128));
    // Only hue and saturation are touched: an alpha of 40 comes out as 40.
    EXPECT_EQ(Recolour::colour(QColor(255, 0, 0, 40), 120, 0).alpha(), 40);
}

// Every hue and saturation of the track bars' ranges, over pictures of every colour and of
// partial transparency: each pixel as colour() recolours it, to one step per channel.
TEST(Recolour, PicturesTakeTheColoursThatColourGives)
{
    // Red steps by 4 along x and green by 4 along y, up to 252, and blue mixes both. Rows 0–47 are
    // opaque, and rows 48–63 have alpha (y-48)*16, from 0 to 240, so fully and partly transparent
    // pixels are covered.
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgba(x * 4, y * 4, (x * 7 + y * 13) % 256, y < 48 ? 255 : (y - 48) * 16));
    // Recolour::image is fed premultiplied data and must hand back the same format.
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The pairs cover a full 360 turn, turns of 0 and 1, and saturation at -100, 0 and +100.
    for (const auto &[hue, saturation] : {std::pair{150, -40}, {360, 100}, {1, -100}, {90, 0}, {0, 35}, {300, 100}}) {
        const QImage out = Recolour::image(premultiplied, hue, saturation);
        ASSERT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Compared as stored, premultiplied, where a faint pixel keeps few bits.
                const QRgb source = premultiplied.pixel(x, y);
                // The expected pixel takes the path the image code must match: unpremultiply,
                // recolour one QColor through colour(), then premultiply again.
                const QRgb expected = qPremultiply(Recolour::colour(QColor::fromRgba(qUnpremultiply(source)), hue, saturation).rgba());
                const QRgb got = out.pixel(x, y);
                // Alpha must match exactly; only the colour channels may differ by rounding.
                EXPECT_EQ(qAlpha(got), qAlpha(source));
                worst = std::max({worst, std::abs(qRed(got) - qRed(expected)), std::abs(qGreen(got) - qGreen(expected)),
                                  std::abs(qBlue(got) - qBlue(expected))});
            }
        // One step per channel is allowed because premultiplied storage rounds. A pixel with alpha
        // 16, for example, holds at most 17 distinct values per channel.
        EXPECT_LE(worst, 1) << hue << " " << saturation;
    }
}

// Encodes a solid picture of the given size and colour as PNG bytes in memory, ready to be written
// into a packed skin as a picture file.
QByteArray pngOf(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A picture that several sections name is read, decoded and recoloured once, and only when
// the hue or saturation changed since the last re-apply.
TEST_F(Skins, APictureIsRecolouredOncePerPictureAndChange)
{
    // Acryl's source files get Picture=shared.png added right after the [PANEL] and [BUTTON]
    // headers. Each replace takes effect only where the header appears as exactly "[PANEL]\n" or
    // "[BUTTON]\n".
    auto files = SkinFixture::sourceFiles(QStringLiteral("Acryl"));
    QByteArray ini = files.value(QStringLiteral("skin.ini"));
    ini.replace("[PANEL]\n", "[PANEL]\nPicture=shared.png\n");
    ini.replace("[BUTTON]\n", "[BUTTON]\nPicture=shared.png\n");
    files.insert(QStringLiteral("skin.ini"), ini);
    files.insert(QStringLiteral("shared.png"), pngOf(QSize(8, 8), QColor(200, 40, 40)));
    SkinFixture::writePacked(dir.path(), QStringLiteral("Pictured"), files);
    TsSkinManager main;
    main.setSkinDirectory(dir.path());
    main.setSkinName(QStringLiteral("Pictured"));
    ASSERT_TRUE(main.isSkinned()) << main.lastError().toStdString();
    auto picture = [&](const char *section) { return main.section(QString::fromLatin1(section))->picture; };
    // Equal cacheKey values mean both sections hold the same QImage data, so the shared file was
    // decoded once.
    EXPECT_EQ(picture("PANEL").cacheKey(), picture("BUTTON").cacheKey());
    // PANEL_LOW inherits PANEL's picture.
    EXPECT_EQ(picture("PANEL_LOW").cacheKey(), picture("PANEL").cacheKey());

    // The hue is only held here; it takes effect at the UpdateSkin call that follows.
    main.setHueOffset(120);
    main.UpdateSkin();
    const qint64 recoloured = picture("PANEL").cacheKey();
    EXPECT_EQ(picture("BUTTON").cacheKey(), recoloured);
    // Pixel (4,4) of the 8×8 fill must be the fill colour (200,40,40) turned by 120, as colour()
    // gives it.
    EXPECT_EQ(picture("PANEL").pixelColor(4, 4), Recolour::colour(QColor(200, 40, 40), 120, 0));
    main.UpdateSkin(); // nothing changed: the same picture
    EXPECT_EQ(picture("PANEL").cacheKey(), recoloured);
    // A change to saturation alone also counts as a change and must give a new picture.
    main.setSaturation(-50);
    main.UpdateSkin();
    EXPECT_NE(picture("PANEL").cacheKey(), recoloured);
}

TEST_F(Skins, FirstManagerCreatedIsDefaultAndDestructionHandsItOn)
{
    // The first manager lives on the heap so it can be destroyed mid-test while the second manager
    // and the panel live on.
    auto first = std::make_unique<TsSkinManager>();
    TsSkinManager second;
    load(second, "AlterMetro");
    // The default is the first manager created, even though only the second one has a skin.
    EXPECT_EQ(TsSkinManager::defaultManager(), first.get());
    TsPanel panel; // names no manager: drawn by the default one, which has no skin
    panel.resize(30, 30);
    EXPECT_EQ(panel.drawingManager(), first.get());
    // The default manager has no skin, so the panel has no skin style.
    EXPECT_EQ(panel.skinStyle(), nullptr);

    // Destroying the default hands the role to the second manager. The panel, which still names no
    // manager, is now drawn in the second manager's PANEL colour.
    first.reset();
    EXPECT_EQ(TsSkinManager::defaultManager(), &second);
    EXPECT_EQ(panel.drawingManager(), &second);
    EXPECT_EQ(SkinFixture::centre(panel), second.section(QStringLiteral("PANEL"))->normal.color);
}

TEST_F(Skins, ControlOfADestroyedManagerFallsBackToTheDefault)
{
    TsSkinManager main;
    load(main, "Acryl");
    TsPanel panel;
    panel.resize(30, 30);
    {
        // This manager is destroyed at the closing brace while the panel still points at it.
        TsSkinManager other;
        load(other, "AlterMetro");
        panel.setSkinManager(&other);
        EXPECT_EQ(SkinFixture::centre(panel), other.section(QStringLiteral("PANEL"))->normal.color);
    }
    // Once its manager is gone, the panel's manager reference is cleared to null, and its palette
    // comes from the default manager, main.
    EXPECT_EQ(panel.SkinManager(), nullptr);
    EXPECT_EQ(panel.palette().color(QPalette::Window), main.section(QStringLiteral("PANEL"))->normal.color);
}

// Two managers on one window: a hue change of the default manager recolours its controls
// (palette and painted pixels) and leaves the other manager's controls as they were.
TEST_F(Skins, HueChangeRecoloursOnlyTheDefaultManagersControls)
{
    TsSkinManager main;
    TsSkinManager other;
    load(main, "Acryl");
    load(other, "Acryl"); // the same skin, so only the hue can tell them apart

    QWidget window;
    window.resize(400, 200);
    // Each control kind comes in a pair: one left to the default manager, the other bound to
    // `other` with setSkinManager.
    auto *mainPanel = new TsPanel(&window);
    auto *otherPanel = new TsPanel(&window);
    otherPanel->setSkinManager(&other);
    auto *mainButton = new TsBitBtn(&window);
    auto *otherButton = new TsBitBtn(&window);
    otherButton->setSkinManager(&other);
    auto *mainEdit = new TsEdit(&window);
    auto *otherEdit = new TsEdit(&window);
    otherEdit->setSkinManager(&other);
    auto *mainLabel = new TsLabel(&window);
    auto *otherLabel = new TsLabel(&window);
    otherLabel->setSkinManager(&other);
    // The first control of each pair sits at x 0 and the second at x 70, so no two controls
    // overlap and each probe pixel belongs to one control.
    mainPanel->setGeometry(0, 0, 60, 40);
    otherPanel->setGeometry(70, 0, 60, 40);
    mainButton->setGeometry(0, 50, 60, 25);
    otherButton->setGeometry(70, 50, 60, 25);
    mainEdit->setGeometry(0, 90, 60, 21);
    otherEdit->setGeometry(70, 90, 60, 21);
    mainLabel->setGeometry(0, 120, 60, 15);
    otherLabel->setGeometry(70, 120, 60, 15);

    // `changes` says whether the probed palette role, and for panels and buttons the probed pixel,
    // must differ after the re-apply.
    struct Probe { QWidget *widget; QPalette::ColorRole role; bool changes; };
    const Probe probes[] = {
        {mainPanel, QPalette::Window, true}, {otherPanel, QPalette::Window, false},
        {mainButton, QPalette::Button, true}, {otherButton, QPalette::Button, false},
        {mainEdit, QPalette::Base, false}, {otherEdit, QPalette::Base, false}, // white stays white
        {mainLabel, QPalette::WindowText, true}, {otherLabel, QPalette::WindowText, false},
    };
    // Before the re-apply, each probe records the pixel 3 px below the top edge at mid-width and
    // its palette role colour.
    QList<QColor> pixels, roles;
    for (const Probe &p : probes) {
        pixels.append(SkinFixture::pixel(*p.widget, QPoint(p.widget->width() / 2, 3)));
        roles.append(p.widget->palette().color(p.role));
    }

    // Both values are only held until the UpdateSkin call below.
    main.setHueOffset(180);
    main.setSaturation(60);
    main.UpdateSkin();

    for (qsizetype i = 0; i < qsizetype(std::size(probes)); ++i) {
        const Probe &p = probes[i];
        const QColor pixel = SkinFixture::pixel(*p.widget, QPoint(p.widget->width() / 2, 3));
        const QColor role = p.widget->palette().color(p.role);
        // The role check runs for every probe, including the edits, whose white base stays white.
        EXPECT_EQ(role != roles[i], p.changes) << "probe " << i;
        // The pixel check runs only for panels and buttons; labels and edits are compared by
        // palette role alone.
        if (p.widget != mainLabel && p.widget != otherLabel && p.widget != mainEdit && p.widget != otherEdit) {
            EXPECT_EQ(pixel != pixels[i], p.changes) << "probe " << i;
        }
    }
    // The recoloured colour is exactly the skin's colour turned by the hue.
    EXPECT_EQ(mainPanel->palette().color(QPalette::Window),
              Recolour::colour(QColor(0xee, 0xf3, 0xf9), 180, 60));
}

TEST_F(Skins, HueIsHeldUntilReapplyAndClamped)
{
    TsSkinManager main;
    load(main, "Acryl");
    TsPanel panel;
    panel.resize(30, 30);
    const QColor before = SkinFixture::centre(panel);
    // The setters clamp at once: 500 becomes 360 and -300 becomes -100. The panel is not redrawn
    // until UpdateSkin.
    main.setHueOffset(500);
    main.setSaturation(-300);
    EXPECT_EQ(main.HueOffset(), 360);
    EXPECT_EQ(main.Saturation(), -100);
    EXPECT_EQ(SkinFixture::centre(panel), before);
    main.UpdateSkin();
    const QColor after = SkinFixture::centre(panel);
    EXPECT_NE(after, before);
    // Saturation -100 turns the panel's colour grey; red == green is the part of that checked
    // here.
    EXPECT_EQ(after.red(), after.green()); // saturation -100 leaves grey
}

TEST_F(Skins, ChangingSkinNameRedrawsAndAFailedLoadFallsBackToPlain)
{
    TsSkinManager main;
    load(main, "AlterMetro");
    load(main, "Acryl");
    TsPanel panel;
    panel.resize(30, 30);
    // The panel was made after both loads. Naming AlterMetro again must redraw it in that skin's
    // PANEL colour.
    main.setSkinName(QStringLiteral("AlterMetro"));
    ASSERT_TRUE(main.isSkinned());
    EXPECT_EQ(SkinFixture::centre(panel), main.section(QStringLiteral("PANEL"))->normal.color);
    // A name with no skin behind it leaves the panel in the application palette's Window colour.
    main.setSkinName(QStringLiteral("Nothing"));
    EXPECT_EQ(SkinFixture::centre(panel), QApplication::palette().color(QPalette::Window));
    main.setSkinName(QStringLiteral("Acryl"));
    // Deactivating with a valid skin name also leaves the manager unskinned and the panel plain.
    main.setActive(false);
    EXPECT_FALSE(main.isSkinned());
    EXPECT_EQ(SkinFixture::centre(panel), QApplication::palette().color(QPalette::Window));
}

TEST_F(Skins, PlainControlOnASkinnedPanelKeepsThePlainLook)
{
    TsSkinManager main;
    TsSkinManager bare; // no skin
    load(main, "AlterMetro");
    TsPanel panel;
    panel.resize(100, 100);
    auto *child = new TsPanel(&panel);
    // The child is bound to a manager that has no skin, so it draws plain even though its parent
    // is skinned.
    child->setSkinManager(&bare);
    child->setGeometry(10, 10, 40, 40);
    // (30,30) lies inside the child, which spans 10–49 on both axes, so this pixel shows the
    // child's plain look and not the parent's skin.
    EXPECT_EQ(SkinFixture::pixel(panel, QPoint(30, 30)), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(child->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

TEST_F(Skins, FormColoursWinOverTheSkin)
{
    TsSkinManager main;
    load(main, "Acryl");
    TsPanel header;
    header.resize(60, 30);
    // A colour set on the control itself wins over the skin, and a later hue re-apply must not
    // replace it.
    header.setFontColor(QColor(128, 0, 0));
    EXPECT_EQ(header.palette().color(QPalette::WindowText), QColor(128, 0, 0));
    main.setHueOffset(90);
    main.UpdateSkin();
    EXPECT_EQ(header.palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

} // namespace
