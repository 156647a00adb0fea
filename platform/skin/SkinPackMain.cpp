// Build-time packer: korvat-skin-pack <skin folder> <output.asz>. Checks the skin reads
// cleanly before packing it, so a broken skin fails the build rather than the program.
#include "skin/SkinArchive.h"
#include "skin/SkinArchiveWriter.h"
#include "skin/SkinError.h"
#include "skin/SkinFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: korvat-skin-pack <skin folder> <output.asz>\n");
        // Exit code 2 means wrong usage; 1 means a file could not be read or written or the skin
        // is bad.
        return 2;
    }
    const QDir folder(args[1]);
    QHash<QString, QByteArray> files;
    // Only regular files directly inside the folder are packed, keyed by their file names;
    // subfolders are left out.
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        files.insert(name, file.readAll());
    }
    try {
        // The packed bytes are unpacked and parsed again before anything is written, so a skin
        // that fails to parse throws ESkinError here and no output file is opened.
        const QByteArray packed = SkinArchive::write(files);
        SkinFormat::parse(SkinArchive::read(packed));
        QFile out(args[2]);
        // A short write counts as a failure.
        if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
    } catch (const ESkinError &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[1]), e.what());
        return 1;
    }
    return 0;
}
