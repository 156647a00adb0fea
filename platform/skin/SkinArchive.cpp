/*
 * Reads a packed skin. The constructor walks every entry header once. It checks the magic,
 * version, names and sizes against the limits and against the bytes actually present, and records
 * where each compressed body starts. file() then inflates one entry on demand from the stored copy
 * of the bytes, and read() unpacks them all. Every failure is thrown as ESkinError with a reason
 * naming the entry at fault.
 */
#include "skin/SkinArchive.h"

#include "skin/SkinError.h"
#include "skin/SkinFile.h"

#include <QDataStream>
#include <QIODevice>
#include <zlib.h>

namespace {

[[noreturn]] void fail(const QString &reason)
{
    throw ESkinError(QStringLiteral("Packed skin error: %1").arg(reason));
}

} // namespace

namespace SkinArchive {

Contents::Contents(const QByteArray &packed) : packed_(packed)
{
    QDataStream in(packed_);
    in.setByteOrder(QDataStream::BigEndian);
    char magic[4] = {};
    quint16 ver = 0, count = 0;
    // A short read or wrong magic ends the load before any count or size from the header is
    // trusted.
    if (in.readRawData(magic, 4) != 4 || QByteArray(magic, 4) != "KSKN")
        fail(QStringLiteral("not a packed skin"));
    in >> ver >> count;
    if (in.status() != QDataStream::Ok || ver != version)
        fail(QStringLiteral("unsupported version %1").arg(ver));

    // Sums the unpacked sizes in 64 bits, so entries that each stay under maxFileSize are still
    // refused once together they pass maxTotalSize; for example three entries of 30 MB give 90 MB,
    // which is more than 64 MB.
    qint64 total = 0;
    for (quint16 i = 0; i < count; ++i) {
        quint16 nameLength = 0;
        in >> nameLength;
        QByteArray nameBytes(nameLength, Qt::Uninitialized);
        if (in.readRawData(nameBytes.data(), nameLength) != nameLength)
            fail(QStringLiteral("entry %1 is cut short").arg(i + 1));
        const QString name = QString::fromUtf8(nameBytes);
        Entry entry;
        in >> entry.size >> entry.packedSize;
        if (in.status() != QDataStream::Ok || !SkinFile::isPlainName(name))
            fail(QStringLiteral("entry %1 has a bad header").arg(i + 1));
        total += entry.size;
        // The stream position right after the header is where the compressed bytes begin. The
        // check below compares packedSize with the bytes left after that offset, rather than
        // adding offset and packedSize together.
        entry.offset = static_cast<qsizetype>(in.device()->pos());
        if (entry.size > maxFileSize || total > maxTotalSize || entry.packedSize > packed_.size() - entry.offset)
            fail(QStringLiteral("\"%1\" has an impossible size").arg(name));
        in.skipRawData(static_cast<int>(entry.packedSize));
        // A name given twice replaces the earlier entry in the hash.
        entries_.insert(name, entry);
    }
    if (!in.atEnd())
        fail(QStringLiteral("trailing bytes after the last entry"));
}

QByteArray Contents::file(const QString &name) const
{
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd())
        fail(QStringLiteral("\"%1\" is not in the packed skin").arg(name));
    // The buffer is exactly the size the header claims, and the result must fill it exactly, so a
    // body that inflates to fewer bytes, or would need more room, is refused as damaged.
    QByteArray out(static_cast<qsizetype>(it->size), Qt::Uninitialized);
    uLongf outSize = it->size;
    const int rc = uncompress(reinterpret_cast<Bytef *>(out.data()), &outSize,
                              reinterpret_cast<const Bytef *>(packed_.constData() + it->offset),
                              static_cast<uLong>(it->packedSize));
    if (rc != Z_OK || outSize != it->size)
        fail(QStringLiteral("\"%1\" is damaged (zlib %2)").arg(name).arg(rc));
    return out;
}

QHash<QString, QByteArray> read(const QByteArray &packed)
{
    const Contents contents(packed);
    QHash<QString, QByteArray> files;
    // The order of names here does not matter, since the result is itself a hash.
    for (const QString &name : contents.names())
        files.insert(name, contents.file(name));
    return files;
}

} // namespace SkinArchive
