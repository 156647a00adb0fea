// A skin's files are read within bounds: only what skin.ini names, only regular files of at
// most SkinFile::maxSize; anything else leaves the manager drawing nothing, its reason told,
// without reading the file and without any error escaping the manager.
#include "skin/SkinFile.h"
#include "tests/skin/SkinFixture.h"
#include "skin/SkinData.h"
#include "skin/SkinFormat.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr qint64 threeGigabytes = 3ll * 1024 * 1024 * 1024;
// What loading one of these skins may add to the process's peak memory.
constexpr long memoryBoundKb = 48 * 1024;

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray png(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray iniWithPanelPicture(const QString &file)
{
    QByteArray ini = SkinFixture::sourceFiles(QStringLiteral("Acryl")).value(QStringLiteral("skin.ini"));
    ini.replace("[PANEL]\n", "[PANEL]\nPicture=" + file.toUtf8() + '\n');
    return ini;
}

// A folder skin beside the test program, where folder skins are sought, and a packed skin
// relative to the working directory.
class BoundedLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(besideProgram.isValid());
        ASSERT_TRUE(workingDir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(workingDir.path());
        folder = QDir(besideProgram.filePath(QStringLiteral("Case")));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        manager.setSkinDirectory(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(besideProgram.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

public: // for the case table
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void link(const QString &name, const QString &target) const
    {
        ASSERT_TRUE(QFile::link(target, folder.filePath(name)));
    }
    void fifo(const QString &name) const
    {
        ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath(name)).constData(), 0600), 0);
    }
    // A file of that size that takes no disk: reading it whole would take that memory.
    void sparse(const QString &path, qint64 size) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }

    // Loads the case's skin and checks the load kept within the memory bound.
    void load(const QString &name = QStringLiteral("Case"))
    {
        const long before = peakKb();
        manager.setSkinName(name);
        EXPECT_LT(peakKb() - before, memoryBoundKb) << "kB added to the peak";
    }

    void expectPlainLook(const char *reason)
    {
        EXPECT_FALSE(manager.isSkinned());
        EXPECT_TRUE(manager.lastError().contains(QString::fromLatin1(reason))) << manager.lastError().toStdString();
        TsPanel panel;
        panel.resize(40, 30);
        EXPECT_EQ(SkinFixture::centre(panel), QApplication::palette().color(QPalette::Window));
    }

    QTemporaryDir besideProgram{QCoreApplication::applicationDirPath() + QStringLiteral("/skins-XXXXXX")};
    QTemporaryDir workingDir;
    QString previous;
    QDir folder;
    TsSkinManager manager;
};

struct RefusedCase
{
    const char *what;
    std::function<void(BoundedLoading &)> make;
    const char *reason;
};

TEST_F(BoundedLoading, AFileThatIsNoSmallRegularFileIsRefusedUnread)
{
    // Each case is made afresh in its own folder skin "Case".
    const RefusedCase cases[] = {
        {"skin.ini linked to /dev/zero",
         [](BoundedLoading &t) { t.link(QStringLiteral("skin.ini"), QStringLiteral("/dev/zero")); }, "not a regular file"},
        {"skin.ini a fifo", [](BoundedLoading &t) { t.fifo(QStringLiteral("skin.ini")); }, "not a regular file"},
        {"skin.ini a directory",
         [](BoundedLoading &t) { ASSERT_TRUE(t.folder.mkdir(QStringLiteral("skin.ini"))); }, "not a regular file"},
        {"skin.ini of 3 GB",
         [](BoundedLoading &t) { t.sparse(t.folder.filePath(QStringLiteral("skin.ini")), threeGigabytes); }, "larger than 32 MB"},
        {"picture linked to /dev/zero",
         [](BoundedLoading &t) {
             t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
             t.link(QStringLiteral("panel.png"), QStringLiteral("/dev/zero"));
         },
         "not a regular file"},
        {"picture linked to a device",
         [](BoundedLoading &t) {
             t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
             t.link(QStringLiteral("panel.png"), QStringLiteral("/dev/null"));
         },
         "not a regular file"},
        {"picture a fifo",
         [](BoundedLoading &t) {
             t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
             t.fifo(QStringLiteral("panel.png"));
         },
         "not a regular file"},
        {"picture of 3 GB",
         [](BoundedLoading &t) {
             t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
             t.sparse(t.folder.filePath(QStringLiteral("panel.png")), threeGigabytes);
         },
         "larger than 32 MB"},
        {"picture given by a path",
         [](BoundedLoading &t) { t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("../../panel.png"))); },
         "not a file name of the skin"},
        {"picture of more pixels than a skin needs",
         [](BoundedLoading &t) {
             t.write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
             t.write(QStringLiteral("panel.png"), png(QSize(SkinFormat::maxPictureSide + 1, 2)));
         },
         "larger than 4096 x 4096"},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder.removeRecursively());
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        c.make(*this);
        load();
        expectPlainLook(c.reason);
    }
}

// A skin's distinct pictures together are held to as many pixels as one picture of the
// largest size: beyond that the picture is refused before it is decoded.
TEST_F(BoundedLoading, ASkinsPicturesTogetherStayWithinTheirPixelBudget)
{
    const auto withPictures = [](const std::function<QString(int)> &pictureOf) {
        QByteArray ini = SkinFixture::sourceFiles(QStringLiteral("Acryl")).value(QStringLiteral("skin.ini"));
        const QStringList sections = SkinData::requiredSections();
        for (int i = 0; i < sections.size(); ++i)
            if (const QString picture = pictureOf(i); !picture.isEmpty())
                ini.replace("[" + sections[i].toUtf8() + "]\n", "[" + sections[i].toUtf8() + "]\nPicture=" + picture.toUtf8() + '\n');
        return ini;
    };
    const auto monoPng = [](QSize size) { // small to encode, a full picture decoded
        QImage picture(size, QImage::Format_Mono);
        picture.fill(1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    };

    // Every section its own picture of the largest size: 22 times the budget.
    const QByteArray largest = monoPng(QSize(SkinFormat::maxPictureSide, SkinFormat::maxPictureSide));
    const QStringList sections = SkinData::requiredSections();
    write(QStringLiteral("skin.ini"), withPictures([](int i) { return QStringLiteral("p%1.png").arg(i); }));
    for (int i = 0; i < sections.size(); ++i)
        write(QStringLiteral("p%1.png").arg(i), largest);
    const long before = peakKb();
    manager.setSkinName(QStringLiteral("Case"));
    EXPECT_LT(peakKb() - before, SkinFormat::maxSkinPixels * 4 / 1024 + memoryBoundKb) << "kB added to the peak";
    expectPlainLook("beyond 4096 x 4096 pixels in all");

    // Two pictures that together fill the budget exactly, one of them named by every other
    // section (a picture counts once however many sections name it).
    ASSERT_TRUE(folder.removeRecursively());
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QByteArray half = monoPng(QSize(SkinFormat::maxPictureSide, SkinFormat::maxPictureSide / 2));
    write(QStringLiteral("skin.ini"), withPictures([](int i) { return QStringLiteral("h%1.png").arg(i % 2); }));
    write(QStringLiteral("h0.png"), half);
    write(QStringLiteral("h1.png"), half);
    load();
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
    EXPECT_EQ(manager.section(sections[0])->picture.size(), QSize(4096, 2048));
    EXPECT_EQ(manager.section(sections[1])->picture.size(), QSize(4096, 2048));
}

TEST_F(BoundedLoading, APackedSkinThatIsNoSmallRegularFileIsRefusedUnread)
{
    const QString packed = QDir(workingDir.path()).filePath(QStringLiteral("Packed.asz"));
    manager.setSkinDirectory(workingDir.path());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), packed));
    load(QStringLiteral("Packed"));
    expectPlainLook("not a regular file");

    ASSERT_TRUE(QFile::remove(packed));
    ASSERT_EQ(mkfifo(QFile::encodeName(packed).constData(), 0600), 0);
    load(QStringLiteral("Packed"));
    expectPlainLook("not a regular file");

    ASSERT_TRUE(QFile::remove(packed));
    sparse(packed, threeGigabytes);
    load(QStringLiteral("Packed"));
    expectPlainLook("larger than 32 MB");
}

TEST_F(BoundedLoading, FilesThatSkinIniDoesNotNameAreNeverRead)
{
    // The skin is good; beside it lie a stray huge file, a link to /dev/zero and a fifo.
    write(QStringLiteral("skin.ini"), iniWithPanelPicture(QStringLiteral("panel.png")));
    write(QStringLiteral("panel.png"), png(QSize(16, 16)));
    sparse(folder.filePath(QStringLiteral("stray.bin")), threeGigabytes);
    link(QStringLiteral("zero.png"), QStringLiteral("/dev/zero"));
    fifo(QStringLiteral("pipe.png"));
    load();
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
    EXPECT_EQ(manager.section(QStringLiteral("PANEL"))->picture.size(), QSize(16, 16));
    EXPECT_EQ(manager.section(QStringLiteral("PANEL"))->normal.color, QColor(0xee, 0xf3, 0xf9));
}

TEST_F(BoundedLoading, APackedSkinUnpacksOnlyWhatSkinIniNames)
{
    // A damaged entry that no section names does not stop the skin.
    auto files = SkinFixture::sourceFiles(QStringLiteral("Acryl"));
    files.insert(QStringLiteral("unused.png"), QByteArray(1000, 'x'));
    QByteArray packed = SkinFixture::packed(files);
    const qsizetype at = packed.indexOf("unused.png");
    ASSERT_GT(at, 0);
    packed[at + 10 + 8 + 5] = static_cast<char>(packed[at + 10 + 8 + 5] ^ 0x55); // inside its zlib stream
    QFile file(QDir(workingDir.path()).filePath(QStringLiteral("Packed.asz")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packed);
    file.close();
    manager.setSkinDirectory(workingDir.path());
    load(QStringLiteral("Packed"));
    EXPECT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
}

} // namespace
