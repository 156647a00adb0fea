#include "skin/SkinLocator.h"

#include "skin/SkinArchive.h"
#include "skin/SkinError.h"
#include "skin/SkinFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

QString localPath(const QString &skinDirectory)
{
    QString path = skinDirectory;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QDir packedDir(const QString &skinDirectory)
{
    return QDir(QDir::current().filePath(localPath(skinDirectory)));
}

QDir folderDir(const QString &skinDirectory)
{
    return QDir(QDir(QCoreApplication::applicationDirPath()).filePath(localPath(skinDirectory)));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ESkinError(QStringLiteral("Skin error: cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QHash<QString, QByteArray> readFolder(const QString &path)
{
    QHash<QString, QByteArray> files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

} // namespace

namespace SkinLocator {

QString packedFile(const QString &skinDirectory, const QString &name)
{
    return QDir::cleanPath(packedDir(skinDirectory).filePath(name + QStringLiteral(".asz")));
}

QString skinFolder(const QString &skinDirectory, const QString &name)
{
    return QDir::cleanPath(folderDir(skinDirectory).filePath(name));
}

SkinData load(const QString &skinDirectory, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        throw ESkinError(QStringLiteral("Skin error: \"%1\" is not a skin name").arg(name));
    const QString packed = packedFile(skinDirectory, name);
    if (QFileInfo(packed).isFile())
        return SkinFormat::parse(SkinArchive::read(readFile(packed)));
    const QString folder = skinFolder(skinDirectory, name);
    if (QFileInfo(QDir(folder).filePath(QString::fromLatin1(SkinFormat::mainFile))).isFile())
        return SkinFormat::parse(readFolder(folder));
    throw ESkinError(QStringLiteral("Skin error: skin \"%1\" not found (%2, %3)").arg(name, packed, folder));
}

QStringList list(const QString &skinDirectory)
{
    QStringList names;
    const QDir packed = packedDir(skinDirectory);
    for (const QFileInfo &info : packed.entryInfoList({QStringLiteral("*.asz")}, QDir::Files))
        names.append(info.completeBaseName());
    const QDir folders = folderDir(skinDirectory);
    for (const QString &sub : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(QDir(folders.filePath(sub)).filePath(QString::fromLatin1(SkinFormat::mainFile))).isFile())
            names.append(sub);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.removeDuplicates();
    return names;
}

} // namespace SkinLocator
