#include "controls/Image.h"
#include "controls/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QByteArray encode(const QImage &image, const char *format, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Left half red, right half blue, a green square in the middle.
QImage testCard()
{
    QImage image(64, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 32, Qt::red);
    painter.fillRect(32, 0, 32, 32, Qt::blue);
    painter.fillRect(24, 8, 16, 16, Qt::green);
    return image;
}

bool near(QRgb actual, QColor expected)
{
    const int tolerance = 24;
    return std::abs(qRed(actual) - expected.red()) <= tolerance
           && std::abs(qGreen(actual) - expected.green()) <= tolerance
           && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

TEST(JpegDecoder, DecodesColourPicturesPixelForPixel)
{
    const QImage image = decodeJpeg(encode(testCard(), "JPEG"));
    ASSERT_EQ(image.size(), QSize(64, 32));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(near(image.pixel(6, 4), Qt::red));
    EXPECT_TRUE(near(image.pixel(58, 28), Qt::blue));
    EXPECT_TRUE(near(image.pixel(32, 16), Qt::green));
}

TEST(JpegDecoder, KeepsGreyPicturesGrey)
{
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(200);
    const QImage image = decodeJpeg(encode(grey, "JPEG"));
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(image.pixel(10, 5)), 200, 3);
}

TEST(JpegDecoder, DamagedStreamsRaiseInvalidGraphic)
{
    const QByteArray good = encode(testCard(), "JPEG");
    const QByteArray damaged[] = {
        QByteArray("\xFF\xD8\xFF\xE0 not a jpeg at all"),
        good.left(20),                          // ends inside the headers
        QByteArray(),
    };
    for (const QByteArray &bytes : damaged) {
        try {
            decodeJpeg(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const EInvalidGraphic &error) {
            EXPECT_TRUE(error.Message().startsWith("JPEG error: ")) << error.Message().toStdString();
        }
    }
    // Cut inside the picture data: libjpeg completes it, as viewers do.
    EXPECT_EQ(decodeJpeg(good.left(good.size() * 2 / 3)).size(), QSize(64, 32));
}

TEST(JpegDecoder, CmykPicturesComeOutInColour)
{
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dir;
    const QString rgbPath = dir.filePath("card.png"), cmykPath = dir.filePath("card.jpg");
    ASSERT_TRUE(testCard().save(rgbPath));
    ASSERT_EQ(QProcess::execute(convert, {rgbPath, "-colorspace", "CMYK", "-quality", "95", cmykPath}), 0);
    const QImage image = loadPicture(cmykPath);
    ASSERT_EQ(image.size(), QSize(64, 32));
    EXPECT_TRUE(near(image.pixel(6, 4), Qt::red));
    EXPECT_TRUE(near(image.pixel(58, 28), Qt::blue));
}

TEST(Picture, OtherFormatsGoThroughQt)
{
    QImage translucent(8, 8, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 128));
    const QImage png = decodePicture(encode(translucent, "PNG"));
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(3, 3)), 128);
    EXPECT_THROW(decodePicture("neither"), EInvalidGraphic);
    EXPECT_THROW(loadPicture(":/no/such/picture.png"), EInvalidGraphic);
}

TEST(Image, PlacesThePictureByItsSettings)
{
    struct Case
    {
        QSize picture;
        bool stretch, proportional, center;
        QRect expected;
    };
    const Case cases[] = {
        {{100, 50}, false, false, false, {0, 0, 100, 50}},   // top left, unscaled
        {{100, 50}, false, false, true, {50, 75, 100, 50}},
        {{100, 50}, true, false, false, {0, 0, 200, 200}},
        {{100, 50}, true, true, false, {0, 0, 200, 100}},    // up, keeping proportions
        {{100, 50}, false, true, false, {0, 0, 100, 50}},    // never up without Stretch
        {{400, 100}, false, true, false, {0, 0, 200, 50}},   // down when too large
        {{400, 100}, false, true, true, {0, 75, 200, 50}},
        {{400, 100}, false, false, false, {0, 0, 400, 100}}, // clipped, not scaled
    };
    for (const Case &c : cases) {
        TImage image(nullptr);
        image.resize(200, 200);
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        image.setPicture(picture);
        image.setStretch(c.stretch);
        image.setProportional(c.proportional);
        image.setCenter(c.center);
        EXPECT_EQ(image.pictureRect(), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " " << c.stretch << c.proportional << c.center;
    }
}

TEST(Image, TransparentColourShowsTheParent)
{
    QWidget parent;
    parent.resize(40, 20);
    parent.setAutoFillBackground(true);
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, Qt::green);
    parent.setPalette(colours);
    TImage image(&parent);
    image.setGeometry(0, 0, 40, 20);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white); // the bottom-left colour
    QPainter(&picture).fillRect(10, 5, 20, 10, Qt::red);
    image.loadPictureData(encode(picture, "PNG"));

    QImage shot = parent.grab().toImage();
    EXPECT_TRUE(near(shot.pixel(2, 2), Qt::white));
    image.setTransparent(true);
    shot = parent.grab().toImage();
    EXPECT_TRUE(near(shot.pixel(2, 2), Qt::green));
    EXPECT_TRUE(near(shot.pixel(20, 10), Qt::red));
}

// A click is a left press and release on the picture; a press that leaves the picture
// before its release, and other buttons, are none.
TEST(Image, OnClickOnALeftPressAndReleaseOnIt)
{
    QWidget parent;
    parent.resize(100, 60);
    TImage image(&parent);
    image.setGeometry(10, 10, 50, 30);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(&image, &TImage::OnClick);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(49, 29));
    EXPECT_EQ(clicks.count(), 2);
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(25, 15));
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(25, 15));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(70, 15));
    EXPECT_EQ(clicks.count(), 2);
}

// An embedded picture waits to be decoded until it is needed, and is then the same
// picture; one that is not there is refused at once.
TEST(Image, AnEmbeddedPictureIsTheSameWhenDecodedLater)
{
    const QString resource = QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
    QWidget parent;
    parent.resize(80, 80);
    TImage image(&parent);
    image.setGeometry(0, 0, 80, 80);
    image.loadPicture(resource);
    image.setTransparent(true);
    EXPECT_EQ(image.pictureRect(), QRect(0, 0, 64, 64));
    EXPECT_EQ(image.Picture(), loadPicture(resource));
    const QImage shot = parent.grab().toImage();
    EXPECT_NE(shot.pixel(32, 32), parent.grab().toImage().pixel(79, 79)); // the logo is drawn

    EXPECT_THROW(image.loadPicture(QStringLiteral(":/no/such/picture.png")), EInvalidGraphic);
}

// Waiting for the decoding ahead returns only once it has ended, so that nothing is still
// reading a picture when the application object goes.
TEST(Picture, FinishingTheDecodingAheadWaitsForIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("slow.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    decodeAhead({pipe}); // its reading waits for a writer
    std::atomic<bool> writing = false;
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QFile file(pipe);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        writing = true;
        file.write(encode(testCard(), "PNG"));
    });
    finishDecodingAhead();
    EXPECT_TRUE(writing);
    writer.join();
}

// Pictures decoded ahead go each to the first that asks for them, as they were when
// decoded; whoever asks later decodes the picture as it is then.
TEST(Picture, APictureDecodedAheadGoesToTheFirstThatAsks)
{
    const QString logo = QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString card = folder.filePath(QStringLiteral("card.png"));
    const auto write = [&](const QByteArray &bytes) {
        QFile file(card);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write(encode(testCard(), "PNG"));
    decodeAhead({card, logo});
    const auto cardLoader = deferredPicture(card);
    const auto logoLoader = deferredPicture(logo);
    // They are decoded in the order given: with the logo, the card is done too.
    EXPECT_EQ(logoLoader(), loadPicture(logo));
    write("not a picture");

    const QImage ahead = cardLoader();
    EXPECT_EQ(ahead.size(), testCard().size());
    EXPECT_TRUE(near(ahead.pixel(2, 2), Qt::red));
    EXPECT_THROW(cardLoader(), EInvalidGraphic);

    // A failure met ahead is raised to the one that takes the picture.
    decodeAhead({card});
    EXPECT_THROW(deferredPicture(card)(), EInvalidGraphic);
}

} // namespace
