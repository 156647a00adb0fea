/*
 * Turns picture bytes into QImages and defers the decoding of embedded pictures. JPEG goes to
 * decodeJpeg, PNG to a fixed Qt reader, and anything else to Qt's own format guessing. One
 * process-wide WorkAhead, reached through ahead(), joins decodeAhead, deferredPicture and
 * finishDecodingAhead. Pictures started on the helper thread are handed to the first deferred
 * calls that ask for them. finishDecodingAhead must run before the application object goes.
 */
#include "controls/Picture.h"

#include "core/WorkAhead.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <optional>
#include <utility>
#include <vector>

namespace {

// The JPEG start-of-image marker followed by the first byte of the next marker; data shorter than
// three bytes is never JPEG.
bool isJpeg(const QByteArray &data)
{
    return data.size() >= 3 && static_cast<uchar>(data[0]) == 0xFF && static_cast<uchar>(data[1]) == 0xD8
           && static_cast<uchar>(data[2]) == 0xFF;
}

bool isPng(const QByteArray &data) { return data.startsWith("\x89PNG\r\n\x1a\n"); }

// A PNG goes straight to Qt's own reader: a reader left to guess the format first loads
// and asks every image plugin installed, which costs the first picture milliseconds.
QImage decodePng(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The same error serves an unopenable file and an embedded picture that does not exist.
EInvalidGraphic cannotOpen(const QString &path)
{
    return EInvalidGraphic(QStringLiteral("Cannot open file \"%1\"").arg(path));
}

// Pictures decoded ahead, by resource.
WorkAhead<QImage> &ahead()
{
    // A function-local static is built on first use, once, even when threads race to it, and it
    // lasts until the program ends.
    static WorkAhead<QImage> pictures;
    return pictures;
}

} // namespace

QImage decodePicture(const QByteArray &data)
{
    if (isJpeg(data))
        return decodeJpeg(data);
    // A PNG the fixed reader rejects still gets a second try through loadFromData's guessing.
    // Empty data matches neither signature and fails there, so it raises.
    QImage image = isPng(data) ? decodePng(data) : QImage();
    if (image.isNull() && !image.loadFromData(data))
        throw EInvalidGraphic(QStringLiteral("Unknown picture file format"));
    return image;
}

QImage loadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(path);
    return decodePicture(file.readAll());
}

std::function<QImage()> deferredPicture(const QString &resource)
{
    // Checked now, so a missing resource raises when the window is built, not when the picture is
    // drawn.
    if (!QFileInfo(resource).isFile())
        throw cannotOpen(resource);
    // Each call first asks the shared WorkAhead. take() serves a key only as many times as
    // decodeAhead gave it, and rethrows what the decoding raised. A call it does not serve decodes
    // the picture itself.
    return [resource] {
        if (std::optional<QImage> decoded = ahead().take(resource))
            return *decoded;
        return loadPicture(resource);
    };
}

void finishDecodingAhead() { ahead().finish(); }

void decodeAhead(const QStringList &resources)
{
    std::vector<std::pair<QString, WorkAhead<QImage>::Job>> decodes;
    // A picture still kept from an earlier decodeAhead is not queued again. A name listed twice
    // here passes this check both times, so it is decoded once and can be taken twice.
    for (const QString &resource : resources)
        if (!ahead().waiting(resource))
            decodes.emplace_back(resource, [resource] { return loadPicture(resource); });
    // start() waits for any earlier batch to end before running this one.
    ahead().start(std::move(decodes));
}
