#pragma once
// Report files: the built pages' primitives in a small binary format of our own.
//   "KVRP" magic, a 16-bit version, the SHA-256 of the content, then the content: the
//   paper size and the pages (Qt data stream).
// Loading checks the magic, the version, the checksum and every count and value, and
// raises EQRError with a clear message on a file that is not a report, is of another
// version, is damaged, or would take unreasonable memory or time to paint. Files of
// version 1 carry no checksum and are refused. Only a regular file is read: a fifo, a
// device or a folder is refused at once, without waiting for a writer.

#include <QString>

struct QRPages;

namespace QRFile {

constexpr quint16 kVersion = 2;

// What a report file may hold: far above what the program's reports build (the month
// table of 1,000 orders is 56 pages of about 550 primitives), far below what would
// stall the painter.
namespace Limits {
constexpr qint64 kFileBytes = 64 * 1024 * 1024;
constexpr double kPaperMm = 2000;        // each side of the paper
constexpr quint32 kPages = 10'000;
constexpr quint32 kItemsPerPage = 2'000;
constexpr qsizetype kTextLength = 1'000;        // characters of one text
constexpr qsizetype kTextPerPage = 20'000;      // characters of all texts of a page
constexpr double kFontPoints = 200;
constexpr qsizetype kFontNameLength = 100;
constexpr double kPenMm = 50;
} // namespace Limits

void save(const QString &path, const QRPages &pages);
QRPages load(const QString &path);

QByteArray toBytes(const QRPages &pages);
QRPages fromBytes(const QByteArray &bytes);

} // namespace QRFile
