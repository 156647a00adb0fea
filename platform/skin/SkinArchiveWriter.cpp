/*
 * Builds the bytes of a packed skin in the layout SkinArchive::Contents reads. A header comes
 * first; then, for each file sorted by name, its UTF-8 name, its unpacked and packed sizes, and
 * its zlib body compressed at level 9.
 */
#include "skin/SkinArchiveWriter.h"

#include "skin/SkinArchive.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <zlib.h>

namespace SkinArchive {

QByteArray write(const QHash<QString, QByteArray> &files)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.writeRawData("KSKN", 4);
    stream << version << static_cast<quint16>(files.size());
    QStringList names = files.keys();
    std::sort(names.begin(), names.end()); // same input, same bytes
    for (const QString &name : names) {
        const QByteArray raw = files.value(name);
        // compressBound gives the largest output compress2 can produce for this input, so the
        // buffer is allocated for the worst case and then shrunk to the size compress2 reports.
        uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
        QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(raw.constData()), static_cast<uLong>(raw.size()), 9);
        packed.resize(static_cast<qsizetype>(packedSize));
        const QByteArray nameBytes = name.toUtf8();
        stream << static_cast<quint16>(nameBytes.size());
        stream.writeRawData(nameBytes.constData(), static_cast<int>(nameBytes.size()));
        // The sizes follow the name in the order Contents reads them: unpacked size first, then
        // packed size.
        stream << static_cast<quint32>(raw.size()) << static_cast<quint32>(packed.size());
        stream.writeRawData(packed.constData(), static_cast<int>(packed.size()));
    }
    return out;
}

} // namespace SkinArchive
