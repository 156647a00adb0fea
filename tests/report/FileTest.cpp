// Report files: what is saved loads back the same; a bad file gets a clear error.
#include "report/QRError.h"
#include "report/QRFile.h"
#include "report/QRPage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    otherVersion[5] = char(9);
    QByteArray badKind = good;
    badKind[4 + 2 + 16 + 4 + 4] = char(7); // the first primitive's kind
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
    for (const auto &c : cases) {
        try {
            QRFile::fromBytes(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EQRError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.message))) << e.Message().toStdString();
        }
    }
}

TEST(ReportFile, MissingFileNamesThePath)
{
    try {
        QRFile::load("/nonexistent/x.kvr");
        FAIL();
    } catch (const EQRError &e) {
        EXPECT_TRUE(e.Message().contains("/nonexistent/x.kvr"));
    }
}

} // namespace
