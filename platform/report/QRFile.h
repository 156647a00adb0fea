#pragma once
// Report files: the built pages' primitives in a small binary format of our own.
//   "KVRP" magic, a 16-bit version, then the paper size and the pages (Qt data stream).
// Loading checks the magic, the version and every count, and raises EQRError with a
// clear message on a file that is not a report, is of another version or is damaged.

#include <QString>

struct QRPages;

namespace QRFile {

constexpr quint16 kVersion = 1;

void save(const QString &path, const QRPages &pages);
QRPages load(const QString &path);

QByteArray toBytes(const QRPages &pages);
QRPages fromBytes(const QByteArray &bytes);

} // namespace QRFile
