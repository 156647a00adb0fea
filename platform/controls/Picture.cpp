#include "controls/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool isJpeg(const QByteArray &data)
{
    return data.size() >= 3 && static_cast<uchar>(data[0]) == 0xFF && static_cast<uchar>(data[1]) == 0xD8
           && static_cast<uchar>(data[2]) == 0xFF;
}

EInvalidGraphic cannotOpen(const QString &path)
{
    return EInvalidGraphic(QStringLiteral("Cannot open file \"%1\"").arg(path));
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

// Pictures being decoded ahead, by resource, and the thread decoding them.
QMutex &aheadLock()
{
    static QMutex mutex;
    return mutex;
}

std::map<QString, std::shared_future<QImage>> &aheadPictures()
{
    static std::map<QString, std::shared_future<QImage>> pictures;
    return pictures;
}

std::future<void> &aheadDecoder()
{
    static std::future<void> decoder;
    return decoder;
}

std::optional<QImage> takeAhead(const QString &resource)
{
    std::shared_future<QImage> picture;
    {
        const QMutexLocker locked(&aheadLock());
        const auto it = aheadPictures().find(resource);
        if (it == aheadPictures().end())
            return std::nullopt;
        picture = it->second;
        aheadPictures().erase(it);
    }
    return picture.get();
}

} // namespace

QImage decodePicture(const QByteArray &data)
{
    if (isJpeg(data))
        return decodeJpeg(data);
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
    if (!QFileInfo(resource).isFile())
        throw cannotOpen(resource);
    return [resource] {
        if (std::optional<QImage> ahead = takeAhead(resource))
            return *ahead;
        return loadPicture(resource);
    };
}

void finishDecodingAhead()
{
    const QMutexLocker locked(&aheadLock());
    if (aheadDecoder().valid())
        aheadDecoder().wait();
}

void decodeAhead(const QStringList &resources)
{
    const QMutexLocker locked(&aheadLock());
    if (aheadDecoder().valid())
        aheadDecoder().wait();
    auto decodes = std::make_shared<std::vector<std::pair<QString, std::promise<QImage>>>>();
    for (const QString &resource : resources) {
        if (aheadPictures().contains(resource))
            continue;
        decodes->emplace_back(resource, std::promise<QImage>());
        aheadPictures()[resource] = decodes->back().second.get_future().share();
    }
    aheadDecoder() = std::async(std::launch::async, [decodes] {
        for (auto &[resource, result] : *decodes) {
            try {
                result.set_value(loadPicture(resource));
            } catch (...) {
                result.set_exception(std::current_exception());
            }
        }
    });
}
