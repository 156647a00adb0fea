/*
 * Reads and writes report files as a 6-byte header (magic and version), a SHA-256 of the body, and
 * a Qt data stream body holding the paper size and each page's primitives. toBytes builds the body
 * with content and puts the header and checksum in front. fromBytes checks the header and checksum
 * before parse decodes the body. parse checks every count and value against Limits while reading.
 * save writes only bytes that fromBytes has just accepted, and load reads through RegularFile with
 * a size cap.
 */
#include "report/QRFile.h"

#include "core/RegularFile.h"
#include "report/QRError.h"
#include "report/QRPage.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace QRFile {

namespace {

// Written as a quint32 before the quint16 version, so the two fill kHeaderBytes.
constexpr quint32 kMagic = 0x4B565250; // "KVRP"
constexpr qsizetype kHeaderBytes = 4 + 2;
constexpr QCryptographicHash::Algorithm kChecksum = QCryptographicHash::Sha256;

[[noreturn]] void refuse(const QString &why)
{
    throw EQRError(QStringLiteral("The report file cannot be opened: %1").arg(why));
}

[[noreturn]] void damaged()
{
    throw EQRError(QStringLiteral("The report file is damaged"));
}

// Sizes and places a painter can draw in reasonable time: nothing infinite, nothing
// negative, nothing far off the paper.
void check(const QRPrimitive &p, const QSizeF &paper)
{
    using namespace Limits;
    // Allows one paper side off the paper before and after it: with a 210 mm wide paper, x may run
    // from -210 to 420 mm.
    const auto near = [](double mm, double side) { return std::isfinite(mm) && mm >= -side && mm <= 2 * side; };
    const QRectF &b = p.box;
    if (!near(b.left(), paper.width()) || !near(b.right(), paper.width()) || !near(b.top(), paper.height())
        || !near(b.bottom(), paper.height()))
        refuse(QStringLiteral("an item stands far outside the paper"));
    // Lines keep signed extents because a line's box runs from its start point to its end point,
    // so only the other kinds must not be negative.
    if (p.kind != QRPrimitive::Line && (b.width() < 0 || b.height() < 0))
        refuse(QStringLiteral("an item has a negative size"));
    if (!std::isfinite(p.pen.Width) || p.pen.Width < 0 || p.pen.Width > kPenMm)
        refuse(QStringLiteral("a line is %1 mm wide (at most %2 mm)").arg(p.pen.Width).arg(kPenMm));
    if (p.kind != QRPrimitive::Text)
        return;
    if (p.text.size() > kTextLength)
        refuse(QStringLiteral("a text has %1 characters (at most %2)").arg(p.text.size()).arg(kTextLength));
    if (!std::isfinite(p.font.Size) || p.font.Size <= 0 || p.font.Size > kFontPoints)
        refuse(QStringLiteral("a text is %1 points (at most %2)").arg(p.font.Size).arg(kFontPoints));
    if (p.font.Name.size() > kFontNameLength)
        refuse(QStringLiteral("a font name has %1 characters").arg(p.font.Name.size()));
}

void check(const QRPage &page, const QSizeF &paper)
{
    // Sums the text of every item, although only Text items passed the per-text checks above.
    qsizetype text = 0;
    for (const QRPrimitive &p : page.items) {
        check(p, paper);
        text += p.text.size();
    }
    if (text > Limits::kTextPerPage)
        refuse(QStringLiteral("a page holds %1 characters of text (at most %2)").arg(text).arg(Limits::kTextPerPage));
}

void checkPaper(const QSizeF &paper)
{
    const auto side = [](double mm) { return std::isfinite(mm) && mm > 0 && mm <= Limits::kPaperMm; };
    if (!side(paper.width()) || !side(paper.height()))
        refuse(QStringLiteral("its paper size %1 x %2 mm is not a paper size (each side more than 0 and at most %3 mm)")
                   .arg(paper.width())
                   .arg(paper.height())
                   .arg(Limits::kPaperMm));
}

// The field order here is the file format and must match read field for field; colours travel as
// raw 32-bit RGBA.
void write(QDataStream &out, const QRPrimitive &p)
{
    out << quint8(p.kind) << p.box << p.text << p.font.Name << p.font.Size << p.font.Bold
        << p.font.Underline << p.font.Italic << p.font.Color.rgba() << quint8(p.alignment)
        << p.rightToLeft << p.wordWrap << p.pen.Color.rgba() << p.pen.Width << p.outlined
        << p.brush.Color.rgba() << p.brush.Filled;
}

QRPrimitive read(QDataStream &in)
{
    QRPrimitive p;
    quint8 kind = 0, alignment = 0;
    QRgb fontColor = 0, penColor = 0, brushColor = 0;
    in >> kind >> p.box >> p.text >> p.font.Name >> p.font.Size >> p.font.Bold >> p.font.Underline
        >> p.font.Italic >> fontColor >> alignment >> p.rightToLeft >> p.wordWrap >> penColor
        >> p.pen.Width >> p.outlined >> brushColor >> p.brush.Filled;
    // Rejects enum values this reader does not know before they are cast, so a changed byte cannot
    // produce an out-of-range kind or alignment.
    if (kind > QRPrimitive::Line || alignment > taCenter)
        damaged();
    p.kind = QRPrimitive::Kind(kind);
    p.alignment = TAlignment(alignment);
    p.font.Color = QColor::fromRgba(fontColor);
    p.pen.Color = QColor::fromRgba(penColor);
    p.brush.Color = QColor::fromRgba(brushColor);
    return p;
}

QByteArray content(const QRPages &pages)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // The page count and each page's item count are written before the items they count, so parse
    // can check a count before it reads anything.
    out << pages.paperSize << quint32(pages.pages.size());
    for (const QRPage &page : pages.pages) {
        out << quint32(page.items.size());
        for (const QRPrimitive &p : page.items)
            write(out, p);
    }
    return bytes;
}

QRPages parse(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    QRPages pages;
    quint32 pageCount = 0;
    in >> pages.paperSize >> pageCount;
    if (in.status() != QDataStream::Ok)
        damaged();
    checkPaper(pages.paperSize);
    // Counts are limited before any page or item is allocated, so a forged count cannot make the
    // reader reserve huge amounts of memory.
    if (pageCount > Limits::kPages)
        refuse(QStringLiteral("it has %1 pages (at most %2)").arg(pageCount).arg(Limits::kPages));
    // The loops stop as soon as the stream fails, and the status check after them reports a
    // truncated body as damaged.
    for (quint32 i = 0; i < pageCount && in.status() == QDataStream::Ok; ++i) {
        quint32 count = 0;
        in >> count;
        if (count > Limits::kItemsPerPage)
            refuse(QStringLiteral("a page has %1 items (at most %2)").arg(count).arg(Limits::kItemsPerPage));
        QRPage &page = pages.pages.emplace_back();
        for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k)
            page.items.push_back(read(in));
        // A half-read page is not checked, so a truncated file is reported as damaged rather than
        // as breaking a limit.
        if (in.status() == QDataStream::Ok)
            check(page, pages.paperSize);
    }
    // Trailing bytes after the last page also count as damage.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        damaged();
    return pages;
}

} // namespace

QByteArray toBytes(const QRPages &pages)
{
    const QByteArray body = content(pages);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kVersion;
    // The checksum covers only the body; the header is checked by comparing it with kMagic and
    // kVersion.
    out.writeRawData(QCryptographicHash::hash(body, kChecksum).constData(),
                     int(QCryptographicHash::hashLength(kChecksum)));
    return bytes + body;
}

QRPages fromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // The magic is checked before the version, so an unrelated file is reported as not a report
    // rather than as another version.
    if (in.status() != QDataStream::Ok || magic != kMagic)
        throw EQRError(QStringLiteral("The file is not a report file"));
    if (version != kVersion)
        throw EQRError(QStringLiteral("Report file version %1 is not supported (this program reads version %2)")
                           .arg(version).arg(kVersion));
    const qsizetype sumBytes = QCryptographicHash::hashLength(kChecksum);
    // Without this check the mid calls below would get a short or empty slice: a 30-byte file is
    // less than 6 + 32 and is rejected here.
    if (bytes.size() < kHeaderBytes + sumBytes)
        damaged();
    const QByteArray body = bytes.mid(kHeaderBytes + sumBytes);
    if (QCryptographicHash::hash(body, kChecksum) != bytes.mid(kHeaderBytes, sumBytes))
        damaged();
    return parse(body);
}

void save(const QString &path, const QRPages &pages)
{
    // What this program would refuse to open is not written either.
    const QByteArray bytes = toBytes(pages);
    // This throws before the file is opened, so an existing file at the path is left as it was.
    fromBytes(bytes);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old report intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EQRError(QStringLiteral("Cannot write the report file %1: %2").arg(path, file.errorString()));
    file.write(bytes);
    if (!file.commit())
        throw EQRError(QStringLiteral("Cannot write the report file %1: %2").arg(path, file.errorString()));
}

QRPages load(const QString &path)
{
    const RegularFile::Contents contents = RegularFile::read(path, Limits::kFileBytes);
    if (contents.refusal == RegularFile::Refusal::TooLarge)
        throw EQRError(QStringLiteral("The report file %1 is larger than %2 MB").arg(path).arg(Limits::kFileBytes >> 20));
    if (contents.refusal != RegularFile::Refusal::None)
        throw EQRError(QStringLiteral("Cannot open the report file %1: %2").arg(path, contents.reason));
    return fromBytes(contents.bytes);
}

} // namespace QRFile
