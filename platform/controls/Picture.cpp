#include "controls/Picture.h"

#include <QFile>

namespace {

bool isJpeg(const QByteArray &data)
{
    return data.size() >= 3 && static_cast<uchar>(data[0]) == 0xFF && static_cast<uchar>(data[1]) == 0xD8
           && static_cast<uchar>(data[2]) == 0xFF;
}

} // namespace

QImage decodePicture(const QByteArray &data)
{
    if (isJpeg(data))
        return decodeJpeg(data);
    QImage image;
    if (!image.loadFromData(data))
        throw EInvalidGraphic(QStringLiteral("Unknown picture file format"));
    return image;
}

QImage loadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGraphic(QStringLiteral("Cannot open file \"%1\"").arg(path));
    return decodePicture(file.readAll());
}
