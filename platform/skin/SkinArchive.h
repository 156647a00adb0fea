#pragma once
// The packed skin file (".asz"): the files of a skin folder, each compressed with zlib.
//
//   "KSKN"  u16 version (1)  u16 count
//   count x { u16 name length, UTF-8 name, u32 size, u32 packed size, packed bytes }
//
// Numbers are big-endian. The program only reads these; the packer makes them at build time.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace SkinArchive {

inline constexpr quint16 version = 1;
inline constexpr quint32 maxFileSize = 32u * 1024u * 1024u;
inline constexpr qint64 maxTotalSize = 64ll * 1024 * 1024; // a small file must not unpack into gigabytes

// The entries of a packed skin, their headers checked; each is unpacked only when asked
// for, so entries that a skin does not use are never inflated. Throws ESkinError when the
// file is not a packed skin or is damaged.
class Contents
{
public:
    explicit Contents(const QByteArray &packed);

    QList<QString> names() const { return entries_.keys(); }
    QByteArray file(const QString &name) const; // throws ESkinError when absent or damaged

private:
    struct Entry
    {
        quint32 size = 0;
        qsizetype offset = 0;
        quint32 packedSize = 0;
    };
    QByteArray packed_;
    QHash<QString, Entry> entries_;
};

// Every entry, unpacked.
QHash<QString, QByteArray> read(const QByteArray &packed);

} // namespace SkinArchive
