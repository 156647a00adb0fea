// Finding and reading skins: folder and packed, where each is sought, and bad skins refused
// with a reason while the manager draws nothing.
#include "skin/SkinArchive.h"
#include "skin/SkinError.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLocator.h"
#include "skin/SkinPrefetch.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "tests/skin/SkinFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs a test with the working directory inside a temporary folder, as the program runs in
// its bin folder.
class InTempCwd : public ::testing::Test
{
protected:
    // The working directory becomes temp/bin. From there the forms' relative path ..\Velno\Skins
    // names temp/Velno/Skins, the folder skinsDir() returns. The bin folder must exist before
    // QDir::setCurrent can enter it.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("bin"))));
        QDir::setCurrent(temp.filePath(QStringLiteral("bin")));
    }
    // Restores the working directory taken in SetUp, so later tests resolve relative paths as
    // before.
    void TearDown() override { QDir::setCurrent(previous); }

    QString skinsDir() const { return temp.filePath(QStringLiteral("Velno/Skins")); }

    QTemporaryDir temp;
    QString previous;
};

TEST_F(InTempCwd, PackedSkinIsFoundRelativeToTheWorkingDirectory)
{
    // Written under temp/Velno/Skins, which the relative path below reaches only from the working
    // directory temp/bin.
    SkinFixture::writePacked(skinsDir(), QStringLiteral("Acryl"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    TsSkinManager manager;
    manager.setSkinDirectory(QStringLiteral("..\\Velno\\Skins")); // as the forms write it
    manager.setSkinName(QStringLiteral("Acryl"));
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
    ASSERT_NE(manager.section(QStringLiteral("PANEL")), nullptr);
    // Acryl's PANEL colour; it is matched again in PackedSkinWinsOverFolderSkinOfTheSameName to
    // tell a loaded Acryl from another skin.
    EXPECT_EQ(manager.section(QStringLiteral("PANEL"))->normal.color, QColor(0xee, 0xf3, 0xf9));
}

// A skin read ahead is the skin a manager would read, handed out as often as it was asked
// for; a skin that cannot be read fails the manager just the same.
TEST_F(InTempCwd, SkinsReadAheadAreTheSkinsReadLater)
{
    SkinFixture::writePacked(skinsDir(), QStringLiteral("Acryl"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    const QString dir = QStringLiteral("..\\Velno\\Skins");
    // Acryl is asked for twice, so two takes below each get a copy and a third gets nothing.
    // Missing has no file to read.
    SkinPrefetch::start(dir, {QStringLiteral("Acryl"), QStringLiteral("Acryl"), QStringLiteral("Missing")});
    for (int i = 0; i < 2; ++i) {
        const std::optional<SkinData> ahead = SkinPrefetch::take(dir, QStringLiteral("Acryl"));
        ASSERT_TRUE(ahead.has_value());
        // Checked against a separate load of the same skin through SkinLocator, so the data read
        // ahead matches a direct read.
        EXPECT_EQ(ahead->section(QStringLiteral("PANEL"))->normal.color,
                  SkinLocator::load(dir, QStringLiteral("Acryl")).section(QStringLiteral("PANEL"))->normal.color);
    }
    EXPECT_FALSE(SkinPrefetch::take(dir, QStringLiteral("Acryl")).has_value()); // asked for twice only

    TsSkinManager manager;
    manager.setSkinDirectory(dir);
    // Missing was in the read-ahead list too. The manager still fails it with not found, and
    // nothing is left to take for it.
    manager.setSkinName(QStringLiteral("Missing"));
    EXPECT_FALSE(manager.isSkinned());
    EXPECT_TRUE(manager.lastError().contains(QStringLiteral("not found")));
    EXPECT_FALSE(SkinPrefetch::take(dir, QStringLiteral("Missing")).has_value());
}

TEST_F(InTempCwd, FolderSkinIsFoundRelativeToTheProgramFolderOnly)
{
    // A folder skin beside the working directory is not the program's folder: not found.
    SkinFixture::writeFolder(skinsDir(), QStringLiteral("Air"), SkinFixture::sourceFiles(QStringLiteral("Air")));
    TsSkinManager manager;
    manager.setSkinDirectory(QStringLiteral("..\\Velno\\Skins"));
    manager.setSkinName(QStringLiteral("Air"));
    EXPECT_FALSE(manager.isSkinned());
    EXPECT_TRUE(manager.lastError().contains(QStringLiteral("not found")));

    // Beside the program file it is.
    QTemporaryDir besideProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/skins-XXXXXX"));
    ASSERT_TRUE(besideProgram.isValid());
    SkinFixture::writeFolder(besideProgram.path(), QStringLiteral("Air"), SkinFixture::sourceFiles(QStringLiteral("Air")));
    // The name is already Air, so setting only the directory is enough for the manager to load it.
    manager.setSkinDirectory(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(besideProgram.path()));
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
    // The temporary folder holds only Air, so the list has just that one name.
    EXPECT_EQ(manager.SkinListFromDirectory(), QStringList{QStringLiteral("Air")});
}

TEST_F(InTempCwd, ListHoldsPackedAndFolderSkinsOnceSorted)
{
    // Zeta is written both packed and as a folder, so the list must show it only once.
    SkinFixture::writePacked(skinsDir(), QStringLiteral("Zeta"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    SkinFixture::writePacked(skinsDir(), QStringLiteral("alpha"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    SkinFixture::writeFolder(skinsDir(), QStringLiteral("Mid"), SkinFixture::sourceFiles(QStringLiteral("Air")));
    SkinFixture::writeFolder(skinsDir(), QStringLiteral("Zeta"), SkinFixture::sourceFiles(QStringLiteral("Air")));
    // An empty folder holds no skin files and must not be listed.
    ASSERT_TRUE(QDir().mkpath(QDir(skinsDir()).filePath(QStringLiteral("NotASkin"))));
    TsSkinManager manager;
    manager.setSkinDirectory(skinsDir());
    // The order ignores case: by plain code points, Mid and Zeta would come before alpha.
    EXPECT_EQ(manager.SkinListFromDirectory(), (QStringList{"alpha", "Mid", "Zeta"}));
}

TEST_F(InTempCwd, MissingSkinOrFolderDrawsNothingAndReapplyChangesNothing)
{
    // Runs once against an existing skins folder that has no Missing skin, and once against a
    // folder that does not exist.
    for (const QString &dir : {skinsDir(), QStringLiteral("../No/Such/Folder")}) {
        // Puts a readable skin in the folder, so the failure comes from the name alone, not from
        // an empty folder.
        SkinFixture::writePacked(skinsDir(), QStringLiteral("Acryl"), SkinFixture::sourceFiles(QStringLiteral("Acryl")));
        TsSkinManager manager;
        manager.setSkinDirectory(dir);
        manager.setSkinName(QStringLiteral("Missing"));
        TsPanel panel;
        panel.resize(40, 30);
        // Taken before any skin change. It must equal the application palette's Window colour,
        // which shows the unskinned panel paints plainly.
        const QColor before = SkinFixture::centre(panel);
        const QPalette paletteBefore = panel.palette();
        EXPECT_FALSE(manager.isSkinned());
        EXPECT_EQ(manager.section(QStringLiteral("PANEL")), nullptr);
        EXPECT_EQ(before, QApplication::palette().color(QPalette::Window));

        // Colour shifts and a reapply with no skin loaded must leave both the painted colour and
        // the palette as they were.
        manager.setHueOffset(180);
        manager.setSaturation(-100);
        manager.UpdateSkin();
        EXPECT_EQ(SkinFixture::centre(panel), before);
        EXPECT_EQ(panel.palette(), paletteBefore);
    }
}

TEST_F(InTempCwd, PackedSkinWinsOverFolderSkinOfTheSameName)
{
    auto files = SkinFixture::sourceFiles(QStringLiteral("Acryl"));
    // Packed Acryl and folder DarkMetro share the name Same. Finding Acryl's PANEL colour below
    // shows that the packed one was loaded.
    SkinFixture::writePacked(skinsDir(), QStringLiteral("Same"), files);
    SkinFixture::writeFolder(skinsDir(), QStringLiteral("Same"), SkinFixture::sourceFiles(QStringLiteral("DarkMetro")));
    TsSkinManager manager;
    manager.setSkinDirectory(skinsDir());
    manager.setSkinName(QStringLiteral("Same"));
    ASSERT_TRUE(manager.isSkinned());
    EXPECT_EQ(manager.section(QStringLiteral("PANEL"))->normal.color, QColor(0xee, 0xf3, 0xf9));
}

// Every shipped skin reads cleanly and covers every section.
TEST(ShippedSkins, AllSixParse)
{
    for (const char *name : {"Acryl", "AutumnSky", "AlterMetro", "Aluminium", "DarkMetro", "Air"}) {
        // Each source folder is parsed straight from its files, with no packing, and the name read
        // from it must equal the folder name.
        const SkinData skin = SkinFormat::parse(SkinFixture::sourceFiles(QString::fromLatin1(name)));
        EXPECT_EQ(skin.name, QString::fromLatin1(name));
        for (const QString &section : SkinData::requiredSections())
            EXPECT_NE(skin.section(section), nullptr) << name << " " << section.toStdString();
    }
}

// Text must stay readable on every section of every skin: contrast ratio of at least 4.5.
double luminance(const QColor &c)
{
    // Each channel in 0..1 is linearised, with a straight segment up to 0.03928 and a 2.4 power
    // curve above it, then weighted with green heaviest. White gives 1 and black gives 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top, so the ratio is at least 1 whatever the order of the
    // arguments. White against black gives (1 + 0.05) / (0 + 0.05) = 21, and 4.5 is the least the
    // test accepts.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ShippedSkins, TextContrastsWithItsBackground)
{
    for (const char *name : {"Acryl", "AutumnSky", "AlterMetro", "Aluminium", "DarkMetro", "Air"}) {
        const SkinData skin = SkinFormat::parse(SkinFixture::sourceFiles(QString::fromLatin1(name)));
        for (const SectionStyle &s : skin.sections) {
            if (s.name == QLatin1String("TRACKBAR"))
                continue; // its "text" colour is the thumb, no text is written on it
            for (const SkinLook *look : {&s.normal, &s.hot, &s.pressed})
                for (const QColor &bg : {look->color, look->color2})
                    EXPECT_GE(contrast(look->text, bg), 4.5) << name << " [" << s.name.toStdString() << "]";
        }
    }
}

// Acryl's files with only skin.ini replaced by the given text, so every other file stays in the
// map.
QHash<QString, QByteArray> withIni(QByteArray ini)
{
    auto files = SkinFixture::sourceFiles(QStringLiteral("Acryl"));
    files.insert(QStringLiteral("skin.ini"), ini);
    return files;
}

QByteArray acrylIni()
{
    return SkinFixture::sourceFiles(QStringLiteral("Acryl")).value(QStringLiteral("skin.ini"));
}

struct BadSkin
{
    const char *what;
    QByteArray ini;
    const char *reason;
};

TEST(SkinFormat, MalformedSkinsFailWithAReason)
{
    // Each case changes one piece of Acryl's ini. If replace does not find its target it changes
    // nothing, and that case would then be reported as accepted.
    QByteArray noEdit = acrylIni();
    noEdit.replace("[EDIT]", "[EDIT_GONE]");
    QByteArray badColour = acrylIni();
    badColour.replace("Color=#eef3f9", "Color=#eef3f");
    QByteArray badKey = acrylIni();
    badKey.replace("BorderWidth=1", "BorderWidht=1");
    QByteArray badInherit = acrylIni();
    badInherit.replace("Inherit=PANEL\n", "Inherit=NOPE\n");
    QByteArray badWidth = acrylIni();
    badWidth.replace("BorderWidth=1", "BorderWidth=99");
    QByteArray stray = acrylIni();
    // A key ahead of the first section header, which should be reported by its line number.
    stray.prepend("Color=#000000\n");
    QByteArray badFormat = acrylIni();
    badFormat.replace("Format=1", "Format=7");
    QByteArray missingPicture = acrylIni();
    // Names a picture that the file map does not hold.
    missingPicture.replace("Radius=0\n", "Radius=0\nPicture=gone.png\n");
    const BadSkin cases[] = {
        {"missing section", noEdit, "EDIT_GONE"},
        {"bad colour", badColour, "not a colour"},
        {"unknown key", badKey, "BorderWidht"},
        {"unknown base", badInherit, "NOPE"},
        {"number out of range", badWidth, "BorderWidth"},
        {"key before any section", stray, "line 1"},
        {"unknown format", badFormat, "Format"},
        {"missing picture", missingPicture, "gone.png"},
    };
    // Each case must throw an ESkinError whose message holds the reason text. A parse that returns
    // means the bad input was accepted.
    for (const BadSkin &c : cases) {
        try {
            SkinFormat::parse(withIni(c.ini));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ESkinError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.reason))) << c.what << ": " << e.what();
        }
    }
    // A map with no files at all is refused too.
    EXPECT_THROW(SkinFormat::parse(QHash<QString, QByteArray>{}), ESkinError);
}

TEST(SkinFormat, StatesFallBackAndPicturesLoad)
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory, so it goes into the file map without touching the disk.
    picture.save(&buffer, "PNG");
    QByteArray ini = acrylIni();
    ini.replace("[PANEL]\n", "[PANEL]\nPicture=panel.png\n");
    auto files = withIni(ini);
    files.insert(QStringLiteral("panel.png"), png);
    // The files are packed and read back before parsing, so the picture passes through the
    // archive.
    const SkinData skin = SkinFormat::parse(SkinArchive::read(SkinFixture::packed(files)));
    const SectionStyle &panel = *skin.section(QStringLiteral("PANEL"));
    EXPECT_EQ(panel.picture.size(), QSize(4, 2));
    EXPECT_EQ(panel.picture.pixelColor(0, 0), QColor(10, 20, 30));
    // PANEL gives no hot or pressed look: both are the normal one.
    EXPECT_EQ(panel.hot.color, panel.normal.color);
    EXPECT_EQ(panel.pressed.border, panel.normal.border);
    // PANEL_LOW inherits BorderWidth from PANEL and overrides the colours.
    const SectionStyle &low = *skin.section(QStringLiteral("PANEL_LOW"));
    EXPECT_EQ(low.borderWidth, 1);
    EXPECT_NE(low.normal.color, panel.normal.color);
}

TEST(SkinArchive, CorruptPackedFilesAreRefused)
{
    const QByteArray good = SkinFixture::packed(SkinFixture::sourceFiles(QStringLiteral("Acryl")));
    QByteArray flipped = good;
    // XOR with 0x5a changes that byte whatever its value, corrupting data near the end while
    // keeping the size.
    flipped[flipped.size() - 10] = static_cast<char>(flipped[flipped.size() - 10] ^ 0x5a);
    QByteArray hugeSize = good;
    hugeSize[8 + 2 + 8] = '\x7f'; // the first entry's size ("skin.ini" is 8 bytes long)
    const QList<QByteArray> bad{QByteArray(), QByteArray("PK\x03\x04 not ours"), good.left(good.size() / 2),
                                flipped, good + QByteArray("extra"), hugeSize};
    for (const QByteArray &bytes : bad)
        EXPECT_THROW(SkinArchive::read(bytes), ESkinError) << bytes.size();
    // Acryl's sources hold a single file, so the good archive reads back to a one-entry map.
    EXPECT_EQ(SkinArchive::read(good).size(), 1);

    // A small file that would unpack into more than a skin can need is refused.
    const QByteArray zeros(30 * 1024 * 1024, '\0');
    const QByteArray bomb = SkinFixture::packed({{"a", zeros}, {"b", zeros}, {"c", zeros}});
    EXPECT_LT(bomb.size(), 1024 * 1024);
    EXPECT_THROW(SkinArchive::read(bomb), ESkinError);
}

TEST_F(InTempCwd, CorruptPackedSkinLeavesManagerDrawingNothing)
{
    ASSERT_TRUE(QDir().mkpath(skinsDir()));
    QFile file(QDir(skinsDir()).filePath(QStringLiteral("Broken.asz")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first 40 bytes of a good archive are written, giving a truncated packed file.
    file.write(SkinFixture::packed(SkinFixture::sourceFiles(QStringLiteral("Acryl"))).left(40));
    // Closed so the bytes are written out before the manager reads the file.
    file.close();
    TsSkinManager manager;
    manager.setSkinDirectory(skinsDir());
    manager.setSkinName(QStringLiteral("Broken"));
    EXPECT_FALSE(manager.isSkinned());
    // The file exists, so the error must come from reading the packed skin rather than from not
    // finding it.
    EXPECT_TRUE(manager.lastError().startsWith(QStringLiteral("Packed skin error"))) << manager.lastError().toStdString();
}

} // namespace
