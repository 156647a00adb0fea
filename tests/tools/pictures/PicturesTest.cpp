// The embedded pictures load, have the sizes their windows lay them out at, and are of
// the kind each place needs (real JPEGs, transparent button glyphs, opaque backgrounds).
#include "tools/pictures/Pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// How each picture must be stored: Jpeg is checked for its format, its start-of-image bytes and
// full opacity; Opaque is a PNG with every pixel at alpha 255; Transparent is a PNG that only
// needs an alpha channel; Glyph is a PNG with an alpha channel, some non-opaque pixel and a fully
// transparent top-left pixel.
enum class Kind { Glyph, Opaque, Transparent, Jpeg };

// One row of the table below and one test case: the resource path, the exact pixel size compared
// with QImage::size(), and the kind that picks the branch of the switch in the test.
struct Expected {
    const char *path;
    QSize size;
    Kind kind;
};

// The sizes the windows' layouts give each picture.
const Expected expected[] = {
    {Pictures::Login::background, {450, 278}, Kind::Jpeg},
    {Pictures::Login::ok, {16, 16}, Kind::Glyph},
    {Pictures::Login::cancel, {16, 16}, Kind::Glyph},
    {Pictures::Password::background, {450, 278}, Kind::Jpeg},
    {Pictures::Password::ok, {16, 16}, Kind::Glyph},
    {Pictures::Password::cancel, {16, 16}, Kind::Glyph},
    {Pictures::Ribbon::home, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::workers, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::expenses, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::emptyData, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::classification, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::accounting, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::establishment, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::users, {32, 32}, Kind::Glyph},
    {Pictures::Ribbon::about, {32, 32}, Kind::Glyph},
    {Pictures::Tabs::corps, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::branch, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::mainMenu, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::appearance, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::branchCorps, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::grade, {16, 16}, Kind::Glyph},
    {Pictures::Tabs::information, {16, 16}, Kind::Glyph},
    {Pictures::Main::home, {711, 439}, Kind::Opaque},
    {Pictures::Main::pictureColumn, {223, 521}, Kind::Opaque},
    {Pictures::Main::information, {65, 73}, Kind::Transparent},
    {Pictures::Main::bottomEmblem, {41, 41}, Kind::Transparent},
    {Pictures::Main::bottomCalendar, {25, 25}, Kind::Transparent},
    {Pictures::Main::bottomCoins, {25, 25}, Kind::Transparent},
    {Pictures::Main::bottomCar, {25, 25}, Kind::Transparent},
    {Pictures::Main::close, {16, 16}, Kind::Glyph},
    {Pictures::Workers::add, {30, 30}, Kind::Glyph},
    {Pictures::Workers::edit, {29, 29}, Kind::Glyph},
    {Pictures::Workers::remove, {29, 29}, Kind::Glyph},
    {Pictures::WorkerDialog::edit, {48, 48}, Kind::Glyph},
    {Pictures::WorkerDialog::save, {48, 48}, Kind::Glyph},
    {Pictures::WorkerDialog::ok, {16, 16}, Kind::Glyph},
    {Pictures::WorkerDialog::cancel, {16, 16}, Kind::Glyph},
    {Pictures::Expenses::background, {713, 439}, Kind::Opaque},
    {Pictures::Expenses::buttonPanel, {209, 433}, Kind::Opaque},
    {Pictures::Expenses::preview, {24, 24}, Kind::Glyph},
    {Pictures::Expenses::addOrder, {24, 24}, Kind::Glyph},
    {Pictures::Expenses::editOrder, {24, 24}, Kind::Glyph},
    {Pictures::Expenses::deleteOrder, {24, 24}, Kind::Glyph},
    {Pictures::Expenses::ok, {16, 16}, Kind::Glyph},
    {Pictures::Expenses::cancel, {16, 16}, Kind::Glyph},
    // 32 bits a pixel, as the settings dialogs' layout asks.
    {Pictures::Settings::background, {980, 436}, Kind::Transparent},
    {Pictures::Settings::emblem, {128, 128}, Kind::Transparent},
    {Pictures::Settings::ok, {16, 14}, Kind::Glyph},
    {Pictures::Settings::cancel, {16, 17}, Kind::Glyph},
    {Pictures::ReferenceEditor::ok, {16, 14}, Kind::Glyph},
    {Pictures::ReferenceEditor::cancel, {16, 17}, Kind::Glyph},
    {Pictures::About::picture, {627, 302}, Kind::Opaque},
};

// Parameterised over the rows of expected, so each row runs as its own case and fails on its own.
class PicturesTest : public ::testing::TestWithParam<Expected> {
protected:
    // Called once before the first case of the suite, ahead of any QImage load.
    static void SetUpTestSuite() { Pictures::initPictures(); }
};

// Distinct colours in the picture: a picture whose drawing failed is one flat colour.
int distinctColours(const QImage &image)
{
    // Walks every pixel into a set, so the cost grows with the picture's area; the 980 by 436
    // settings background is the largest row.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Stops at the first pixel with alpha below 255; a picture stored without an alpha channel reads
// as 255 everywhere through QImage::pixel and passes, and so does an empty image.
bool fullyOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

// A null image stops the case at once, since the size and pixel checks would mean nothing; the
// other expectations all run and are reported together, each tagged with the path.
TEST_P(PicturesTest, LoadsAtTheLaidOutSizeAndKind)
{
    const Expected &e = GetParam();
    const QString path = QString::fromLatin1(e.path);
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << e.path;
    EXPECT_EQ(image.size(), e.size) << e.path;
    // A picture whose drawing failed has 1 colour, so any count from 9 up passes.
    EXPECT_GT(distinctColours(image), 8) << e.path << " looks blank";

    const QByteArray format = QImageReader(path).format();
    switch (e.kind) {
    case Kind::Jpeg: {
        EXPECT_EQ(format, "jpeg") << e.path;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(3);
        // Any JPEG file starts with the bytes FF D8 FF; this reads them straight from the
        // resource, apart from how QImage decoded it.
        EXPECT_EQ(head, QByteArray("\xFF\xD8\xFF", 3)) << e.path << " lacks the JPEG start-of-image mark";
        EXPECT_TRUE(fullyOpaque(image)) << e.path;
        break;
    }
    case Kind::Opaque:
        EXPECT_EQ(format, "png") << e.path;
        EXPECT_TRUE(fullyOpaque(image)) << e.path;
        break;
    case Kind::Transparent:
        EXPECT_EQ(format, "png") << e.path;
        // Only the presence of an alpha channel is demanded; unlike Glyph, a picture stored with
        // alpha but every pixel opaque still passes.
        EXPECT_TRUE(image.hasAlphaChannel()) << e.path;
        break;
    case Kind::Glyph:
        // A button glyph shows the button's face around its shape.
        EXPECT_EQ(format, "png") << e.path;
        // ASSERT rather than EXPECT: without an alpha channel the two pixel checks below cannot
        // hold and would only add noise.
        ASSERT_TRUE(image.hasAlphaChannel()) << e.path;
        EXPECT_FALSE(fullyOpaque(image)) << e.path;
        // Pixel (0,0) exists because the image is not null; alpha 0 there means the corner shows
        // what lies behind the glyph.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << e.path << " has no transparent corner";
        break;
    }
}

// Lets gtest print a row as its path in failure messages instead of dumping the struct's bytes.
void PrintTo(const Expected &e, std::ostream *os)
{
    *os << e.path;
}

// "03_glyphs_ok_16_png": the row number keeps names apart where two names share a picture.
std::string testName(const ::testing::TestParamInfo<Expected> &info)
{
    // The row index keeps each generated name unique even when two rows hold the same path, since
    // gtest refuses duplicate parameter names.
    std::string name = std::to_string(info.index) + '_';
    // Skips the prefix ":/pictures/" by its length alone, so every path in expected has to start
    // with exactly that prefix.
    for (const char *c = info.param.path + std::strlen(":/pictures/"); *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, PicturesTest, ::testing::ValuesIn(expected), testName);

// Set equality fails both for an embedded file that no row names and for a named path that is not
// embedded; two rows sharing one path count once.
TEST(PicturesCatalogue, EmbedsExactlyThePicturesTheHeaderNames)
{
    Pictures::initPictures();
    QSet<QString> named;
    for (const Expected &e : expected)
        named.insert(QString::fromLatin1(e.path));
    QSet<QString> embedded;
    // Recursive, files only; next() returns paths in the same ":/pictures/..." form as the
    // header's strings, so the two sets compare directly.
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        embedded.insert(it.next());
    EXPECT_EQ(embedded, named);
}

TEST(PicturesCatalogue, SmallListKeepsTheEditorsPagesAtTheirIndexes)
{
    Pictures::initPictures();
    // Positions 0, 1, 4 and 5 are pinned to their pictures; any other entry is only checked below
    // for its size and for not repeating another.
    const auto &list = Pictures::Tabs::imageList16;
    EXPECT_STREQ(list[0], Pictures::Tabs::corps);
    EXPECT_STREQ(list[1], Pictures::Tabs::branch);
    EXPECT_STREQ(list[4], Pictures::Tabs::branchCorps);
    EXPECT_STREQ(list[5], Pictures::Tabs::grade);
    QSet<QString> distinct;
    for (const char *path : list) {
        EXPECT_EQ(QImage(QString::fromLatin1(path)).size(), QSize(16, 16)) << path;
        distinct.insert(QString::fromLatin1(path));
    }
    // Equal counts mean no path appears twice in the list; the cast brings the container's size to
    // Qt's signed size type.
    EXPECT_EQ(distinct.size(), qsizetype(list.size()));
}

} // namespace
