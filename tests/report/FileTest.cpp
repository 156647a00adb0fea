// Report files: what is saved loads back the same; a bad file gets a clear error.
#include "report/QRError.h"
#include "report/QRFile.h"
#include "report/QRPage.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Checks the binary report file through QRFile. Pages saved to disk or turned into bytes must load
// back equal. Foreign, truncated, extended or bit-flipped bytes must be refused with a message
// naming the fault. Pages beyond the size, count and geometry limits in QRFile::Limits must be
// refused both when read and when saved, and save must then leave no file behind. On load,
// oversized files and anything that is not a regular file are refused before their content is
// read. The sample pages mix right-to-left Arabic text, a filled rectangle, a line and an empty
// page, so each kind of field is exercised.
QRPages samplePages()
{
    QRPages pages;
    pages.paperSize = {420, 297};
    QRPrimitive text;
    text.kind = QRPrimitive::Text;
    text.box = {12.5, 30.25, 40, 6.6};
    text.text = QString::fromUtf8("خمسة آلاف دينار جزائري (DA) 12,345.50");
    text.font = {QStringLiteral("Arial Narrow"), 16, true, false, false, QColor(10, 20, 30)};
    text.alignment = taCenter;
    text.rightToLeft = true;
    QRPrimitive rect;
    rect.kind = QRPrimitive::Rect;
    rect.box = {0, 0, 100, 50};
    rect.brush = {QColor(200, 200, 200), true};
    rect.pen = {Qt::red, 0.3};
    QRPrimitive line;
    line.kind = QRPrimitive::Line;
    line.box = QRectF(QPointF(1, 2), QPointF(3, 2));
    // The middle page is empty, so a page with no items must also round-trip.
    pages.pages.push_back({{rect, text, line}});
    pages.pages.push_back({});
    pages.pages.push_back({{text}});
    return pages;
}

TEST(ReportFile, SavedPagesLoadBackTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("month.kvr");
    QRFile::save(path, samplePages());
    EXPECT_EQ(QRFile::load(path), samplePages());
}

TEST(ReportFile, BadFilesAreRefusedWithAClearMessage)
{
    const QByteArray good = QRFile::toBytes(samplePages());
    QByteArray otherVersion = good;
    // Byte 5 is the low byte of the big-endian 16-bit version that QDataStream writes after the
    // 4-byte magic, so the version becomes 9.
    otherVersion[5] = char(9);
    QByteArray badKind = good;
    // The 4 + 2 are the magic and the version that the loop below also skips; the test relies on
    // the first primitive's kind sitting at byte 30.
    badKind[4 + 2 + 16 + 4 + 4] = char(7); // the first primitive's kind
    // Covers empty input, a foreign header, an unknown version, a file cut by 3 bytes, one
    // trailing byte, and a kind value no primitive has.
    const struct
    {
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {QByteArray(), "not a report file"},
        {QByteArray("%PDF-1.4 something else"), "not a report file"},
        {otherVersion, "version 9 is not supported"},
        {good.left(good.size() - 3), "damaged"},
        {good + "x", "damaged"},
        {badKind, "damaged"},
    };
    // ADD_FAILURE rather than FAIL, so one accepted case does not hide the rest.
    for (const auto &c : cases) {
        try {
            QRFile::fromBytes(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EQRError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.message))) << e.Message().toStdString();
        }
    }
}

// Returns the error text, or "(accepted)" when the bytes load, so a failed contains-check prints
// something readable.
QString refusal(const QByteArray &bytes)
{
    try {
        QRFile::fromBytes(bytes);
    } catch (const EQRError &e) {
        return e.Message();
    }
    return QStringLiteral("(accepted)");
}

TEST(ReportFile, EveryChangedByteIsFoundDamaged)
{
    const QByteArray good = QRFile::toBytes(samplePages());
    for (qsizetype i = 6; i < good.size(); ++i) { // past the magic and the version
        QByteArray changed = good;
        // Flipping only the lowest bit is the smallest change; every byte after the header must
        // still be caught.
        changed[i] = char(changed[i] ^ 0x01);
        EXPECT_TRUE(refusal(changed).contains("damaged")) << "byte " << i;
    }
}

TEST(ReportFile, AFileOfTheFirstVersionIsRefusedByItsVersion)
{
    QByteArray old;
    QDataStream out(&old, QIODevice::WriteOnly);
    // A version-1 header is built by hand. It must be refused for its version before any damage
    // check.
    out << quint32(0x4B565250) << quint16(1) << QSizeF(420, 297) << quint32(0);
    EXPECT_TRUE(refusal(old).contains("version 1 is not supported")) << refusal(old).toStdString();
}

TEST(ReportFile, PagesThatCannotBePaintedInReasonableTimeAreRefused)
{
    using namespace QRFile::Limits;
    // Changes the first page's item 1, which is the text primitive in samplePages.
    const auto withText = [](auto change) {
        QRPages pages = samplePages();
        change(pages.pages[0].items[1]);
        return pages;
    };
    QRPages manyPages = samplePages();
    manyPages.pages.resize(kPages + 1);
    QRPages manyItems = samplePages();
    // Page 1 is empty in the sample, so its items become exactly one more than the per-page limit.
    manyItems.pages[1].items.resize(kItemsPerPage + 1);
    QRPages muchText = samplePages();
    // Each text is at the single-text limit, so on its own it is allowed; the test expects 30 of
    // them to exceed the per-page total.
    for (int i = 0; i < 30; ++i)
        muchText.pages[1].items.push_back(withText([](QRPrimitive &p) { p.text = QString(kTextLength, u'x'); }).pages[0].items[1]);
    const auto paper = [](QSizeF size) {
        QRPages pages = samplePages();
        pages.paperSize = size;
        return pages;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        QRPages pages;
        const char *message;
    } cases[] = {
        {"zero paper", paper({0, 297}), "paper size"},
        {"negative paper", paper({420, -297}), "paper size"},
        {"not a number", paper({nan, 297}), "paper size"},
        {"infinite paper", paper({inf, inf}), "paper size"},
        {"paper of 3 m", paper({3000, 297}), "paper size"},
        {"too many pages", manyPages, "pages"},
        {"too many items", manyItems, "items"},
        {"too much text on a page", muchText, "characters of text"},
        {"too long a text", withText([](QRPrimitive &p) { p.text = QString(kTextLength + 1, u'x'); }), "characters"},
        {"too large a font", withText([](QRPrimitive &p) { p.font.Size = 5000; }), "points"},
        {"no font size", withText([](QRPrimitive &p) { p.font.Size = nan; }), "points"},
        {"far off the paper", withText([](QRPrimitive &p) { p.box.moveLeft(1e9); }), "outside the paper"},
        {"a box of no number", withText([](QRPrimitive &p) { p.box.setWidth(nan); }), "outside the paper"},
        {"a negative box", withText([](QRPrimitive &p) { p.box.setHeight(-5); }), "negative size"},
        {"a line of no width", withText([](QRPrimitive &p) { p.pen.Width = inf; }), "wide"},
    };
    for (const auto &c : cases) {
        // toBytes runs outside the try, so it must not throw on these pages; refusal happens when
        // the bytes are read back.
        const QString message = refusal(QRFile::toBytes(c.pages));
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.message))) << c.name << ": " << message.toStdString();
        QTemporaryDir dir;
        // save must refuse the same pages and must not leave a partial file behind.
        EXPECT_THROW(QRFile::save(dir.filePath("r.kvr"), c.pages), EQRError) << c.name;
        EXPECT_FALSE(QFile::exists(dir.filePath("r.kvr"))) << c.name;
    }
}

QString loadRefusal(const QString &path)
{
    try {
        QRFile::load(path);
    } catch (const EQRError &e) {
        return e.Message();
    }
    return QStringLiteral("(loaded)");
}

TEST(ReportFile, AFileLargerThanTheLimitIsNotRead)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("big.kvr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(QRFile::toBytes(samplePages())) > 0);
    // Resizing past kFileBytes makes a sparse file, and load must refuse it from its size alone.
    ASSERT_TRUE(file.resize(QRFile::Limits::kFileBytes + 1)); // sparse: no disk spent
    file.close();
    const QString message = loadRefusal(file.fileName());
    EXPECT_TRUE(message.contains("larger than 64 MB")) << message.toStdString();
}

// Nothing but a regular file is read: a device has no end, a folder no bytes, and a fifo
// would hold the window until some program wrote to it.
TEST(ReportFile, WhatIsNotARegularFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("report.kvr");
    // A fifo opened for reading would block until a writer appears, which is the wait this test
    // guards against.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Were the load to wait on the fifo, this writer lets it go on and says so.
    std::atomic<bool> loaded{false}, waitedForAWriter{false};
    std::thread writer([&] {
        while (!loaded) {
            // With O_NONBLOCK, opening a fifo for writing fails while no reader has it open, so
            // success means load opened the fifo.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) { // only once a reader waits on it
                waitedForAWriter = true;
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const QString fromFifo = loadRefusal(fifo);
    // Set only after load returns, so the writer stops polling and join cannot hang.
    loaded = true;
    writer.join();
    EXPECT_FALSE(waitedForAWriter);
    const auto notRegular = [](const QString &path) {
        return QStringLiteral("Cannot open the report file %1: not a regular file").arg(path).toStdString();
    };
    EXPECT_EQ(fromFifo.toStdString(), notRegular(fifo));
    // Covers a device that never ends and a folder; each must get the same message as the fifo.
    for (const QString &path : {QStringLiteral("/dev/zero"), dir.path()})
        EXPECT_EQ(loadRefusal(path).toStdString(), notRegular(path));
}

TEST(ReportFile, MissingFileNamesThePath)
{
    try {
        // The message must name the path that could not be opened.
        QRFile::load("/nonexistent/x.kvr");
        FAIL();
    } catch (const EQRError &e) {
        EXPECT_TRUE(e.Message().contains("/nonexistent/x.kvr"));
    }
}

} // namespace
