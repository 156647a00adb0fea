#include "report/QRFile.h"

#include "report/QRError.h"
#include "report/QRPage.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace QRFile {

namespace {

constexpr quint32 kMagic = 0x4B565250; // "KVRP"
constexpr quint32 kMaxCount = 1'000'000;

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
    if (kind > QRPrimitive::Line || alignment > taCenter)
        throw EQRError(QStringLiteral("The report file is damaged"));
    p.kind = QRPrimitive::Kind(kind);
    p.alignment = TAlignment(alignment);
    p.font.Color = QColor::fromRgba(fontColor);
    p.pen.Color = QColor::fromRgba(penColor);
    p.brush.Color = QColor::fromRgba(brushColor);
    return p;
}

} // namespace

QByteArray toBytes(const QRPages &pages)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kVersion << pages.paperSize << quint32(pages.pages.size());
    for (const QRPage &page : pages.pages) {
        out << quint32(page.items.size());
        for (const QRPrimitive &p : page.items)
            write(out, p);
    }
    return bytes;
}

QRPages fromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != kMagic)
        throw EQRError(QStringLiteral("The file is not a report file"));
    if (version != kVersion)
        throw EQRError(QStringLiteral("Report file version %1 is not supported (this program reads version %2)")
                           .arg(version).arg(kVersion));
    QRPages pages;
    quint32 pageCount = 0;
    in >> pages.paperSize >> pageCount;
    if (pageCount > kMaxCount || !pages.paperSize.isValid())
        throw EQRError(QStringLiteral("The report file is damaged"));
    for (quint32 i = 0; i < pageCount && in.status() == QDataStream::Ok; ++i) {
        quint32 count = 0;
        in >> count;
        if (count > kMaxCount)
            throw EQRError(QStringLiteral("The report file is damaged"));
        QRPage &page = pages.pages.emplace_back();
        for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k)
            page.items.push_back(read(in));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        throw EQRError(QStringLiteral("The report file is damaged"));
    return pages;
}

void save(const QString &path, const QRPages &pages)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EQRError(QStringLiteral("Cannot write the report file %1: %2").arg(path, file.errorString()));
    file.write(toBytes(pages));
    if (!file.commit())
        throw EQRError(QStringLiteral("Cannot write the report file %1: %2").arg(path, file.errorString()));
}

QRPages load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EQRError(QStringLiteral("Cannot open the report file %1: %2").arg(path, file.errorString()));
    return fromBytes(file.readAll());
}

} // namespace QRFile
