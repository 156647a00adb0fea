/*
 * Builds a throwaway tree in a temporary folder, with bin beside Velno holding links named DATA
 * and Skins to the given folders. enter switches the working directory into bin, and the
 * destructor switches it back.
 */
#include "bench/data/BenchPlace.h"

#include <QDir>
#include <QFile>

BenchPlace::BenchPlace(const QString &dataFolder, const QString &skinsFolder)
{
    const QDir root(root_.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("Velno"));
    QFile::link(skinsFolder, root.filePath(QStringLiteral("Velno/Skins")));
    QFile::link(dataFolder, root.filePath(QStringLiteral("Velno/DATA")));
}

BenchPlace::~BenchPlace()
{
    if (!previous_.isEmpty())
        QDir::setCurrent(previous_);
}

QString BenchPlace::bin() const { return QDir(root_.path()).filePath(QStringLiteral("bin")); }

void BenchPlace::enter()
{
    previous_ = QDir::currentPath();
    QDir::setCurrent(bin());
}
