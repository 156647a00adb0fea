#include "skin/SkinArchive.h"

#include "skin/SkinError.h"

#include <QDataStream>
#include <QIODevice>
#include <zlib.h>

namespace {

[[noreturn]] void fail(const QString &reason)
{
    throw ESkinError(QStringLiteral("Packed skin error: %1").arg(reason));
}

QByteArray inflateEntry(const QByteArray &packed, quint32 size, const QString &name)
{
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    uLongf outSize = size;
    const int rc = uncompress(reinterpret_cast<Bytef *>(out.data()), &outSize,
                              reinterpret_cast<const Bytef *>(packed.constData()),
                              static_cast<uLong>(packed.size()));
    if (rc != Z_OK || outSize != size)
        fail(QStringLiteral("\"%1\" is damaged (zlib %2)").arg(name).arg(rc));
    return out;
}

bool safeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..") && name != QLatin1String(".");
}

} // namespace

namespace SkinArchive {

QHash<QString, QByteArray> read(const QByteArray &packed)
{
    QDataStream in(packed);
    in.setByteOrder(QDataStream::BigEndian);
    char magic[4] = {};
    quint16 ver = 0, count = 0;
    if (in.readRawData(magic, 4) != 4 || QByteArray(magic, 4) != "KSKN")
        fail(QStringLiteral("not a packed skin"));
    in >> ver >> count;
    if (in.status() != QDataStream::Ok || ver != version)
        fail(QStringLiteral("unsupported version %1").arg(ver));

    QHash<QString, QByteArray> files;
    qint64 total = 0;
    for (quint16 i = 0; i < count; ++i) {
        quint16 nameLength = 0;
        in >> nameLength;
        QByteArray nameBytes(nameLength, Qt::Uninitialized);
        if (in.readRawData(nameBytes.data(), nameLength) != nameLength)
            fail(QStringLiteral("entry %1 is cut short").arg(i + 1));
        const QString name = QString::fromUtf8(nameBytes);
        quint32 size = 0, packedSize = 0;
        in >> size >> packedSize;
        if (in.status() != QDataStream::Ok || !safeName(name))
            fail(QStringLiteral("entry %1 has a bad header").arg(i + 1));
        total += size;
        if (size > maxFileSize || total > maxTotalSize || packedSize > packed.size() - in.device()->pos())
            fail(QStringLiteral("\"%1\" has an impossible size").arg(name));
        QByteArray data(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
        if (in.readRawData(data.data(), static_cast<int>(packedSize)) != static_cast<int>(packedSize))
            fail(QStringLiteral("\"%1\" is cut short").arg(name));
        files.insert(name, inflateEntry(data, size, name));
    }
    if (!in.atEnd())
        fail(QStringLiteral("trailing bytes after the last entry"));
    return files;
}

} // namespace SkinArchive
