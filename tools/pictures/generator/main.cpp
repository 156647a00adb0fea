// korvat-pictures <outdir>: draws every picture of the program into outdir and writes
// pictures.qrc listing them, for the build to embed.
#include "tools/pictures/generator/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {
QImage render(const PictureSpec &spec)
{
    // JPEG has no alpha, so JPEG pictures are made opaque whatever opaque says. Opaque images
    // start white, and the others start transparent.
    const bool opaque = spec.opaque || spec.isJpeg();
    QImage image(spec.size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    spec.draw(p);
    // Painting must end before the image is converted or returned. The drawing is done in
    // premultiplied ARGB and handed on as straight ARGB32.
    p.end();
    return opaque ? image : image.convertToFormat(QImage::Format_ARGB32);
}

bool write(const PictureSpec &spec, const QString &outDir)
{
    const QString file = outDir + QLatin1Char('/') + spec.relativePath();
    // mkpath creates any subfolders in the relative path. If it fails, the function returns false
    // without a message.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QImageWriter writer(file, spec.isJpeg() ? "jpeg" : "png");
    if (spec.isJpeg())
        writer.setQuality(92);
    if (!writer.write(render(spec))) {
        std::fprintf(stderr, "korvat-pictures: %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool writeResourceFile(const std::vector<PictureSpec> &specs, const QString &outDir)
{
    QFile qrc(outDir + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&qrc);
    // Each picture is listed by its relative path under the prefix /pictures, in catalogue order.
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const PictureSpec &spec : specs)
        out << "    <file>" << spec.relativePath() << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}
} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen; the fonts of the about picture come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvat-pictures <outdir>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const std::vector<PictureSpec> specs = catalogue();
    // The first picture that fails stops the run with exit code 1, before pictures.qrc is written.
    // Wrong usage gives 2, and success gives 0.
    for (const PictureSpec &spec : specs) {
        if (!write(spec, outDir))
            return 1;
    }
    if (!writeResourceFile(specs, outDir)) {
        std::fprintf(stderr, "korvat-pictures: cannot write %s/pictures.qrc\n", qPrintable(outDir));
        return 1;
    }
    return 0;
}
