#include "skin/SkinLocator.h"

#include "skin/SkinArchive.h"
#include "skin/SkinError.h"
#include "skin/SkinFile.h"
#include "skin/SkinFormat.h"

#include <QCoreApplication>
#include <QDir>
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
    if (!SkinFile::isPlainName(name))
        throw ESkinError(QStringLiteral("Skin error: \"%1\" is not a skin name").arg(name));
    const QString packed = packedFile(skinDirectory, name);
    if (QFileInfo::exists(packed)) {
        const SkinArchive::Contents contents(SkinFile::read(packed));
        return SkinFormat::parse([&contents](const QString &file) { return contents.file(file); });
    }
    const QDir folder(skinFolder(skinDirectory, name));
    if (QFileInfo::exists(folder.filePath(QString::fromLatin1(SkinFormat::mainFile))))
        return SkinFormat::parse([&folder](const QString &file) { return SkinFile::read(folder.filePath(file)); });
    throw ESkinError(QStringLiteral("Skin error: skin \"%1\" not found (%2, %3)").arg(name, packed, folder.path()));
}

bool loads(const QString &skinDirectory, const QString &name) noexcept
{
    try {
        load(skinDirectory, name);
        return true;
    } catch (...) {
        return false;
    }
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
