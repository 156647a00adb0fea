/*
 * Finds and loads skins by name under a skin directory. A packed ".asz" file, relative to the
 * current directory, is preferred; otherwise a folder holding skin.ini, relative to the
 * application's directory, is used. load reads whichever exists through SkinFormat::parse. loads
 * answers whether a skin loads and caches each answer under a stamp of the files involved, so
 * repeat calls only redo the stat calls until something on disk changes. list gathers the names of
 * skins of both kinds.
 */
#include "skin/SkinLocator.h"

#include "skin/SkinArchive.h"
#include "skin/SkinError.h"
#include "skin/SkinFile.h"
#include "skin/SkinFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace {

QString localPath(const QString &skinDirectory)
{
    QString path = skinDirectory;
    // Backslashes become '/', so a directory written with backslashes still splits into path
    // segments here.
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

// What stat says of a file (it follows links): any write, rename or change of kind shows.
void addStamp(QByteArray &stamp, const QString &path)
{
    struct stat info {};
    stamp += QFile::encodeName(path);
    // The stamp records device, inode, size, mode and the modification and change times to the
    // nanosecond. When stat fails, only the path goes in, so a missing file still stamps
    // differently from a present one.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        stamp += QByteArray::number(qulonglong(info.st_dev)) + ':' + QByteArray::number(qulonglong(info.st_ino)) + ':'
            + QByteArray::number(qlonglong(info.st_size)) + ':' + QByteArray::number(qulonglong(info.st_mode)) + ':'
            + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec))
            + ':' + QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.'
            + QByteArray::number(qlonglong(info.st_ctim.tv_nsec));
    stamp += '\n';
}

// The state on disk of everything a skin's loading may read: its packed file, else its
// folder and every file in it. The same stamp means the same outcome.
QByteArray filesStamp(const QString &skinDirectory, const QString &name)
{
    QByteArray stamp;
    const QString packed = SkinLocator::packedFile(skinDirectory, name);
    addStamp(stamp, packed);
    // Once the packed file exists, load never reads the folder, so the folder is left out of the
    // stamp.
    if (QFileInfo::exists(packed))
        return stamp;
    const QDir folder(SkinLocator::skinFolder(skinDirectory, name));
    addStamp(stamp, folder.path());
    // Takes every entry, hidden ones included, sorted by name, so the same folder always gives the
    // same stamp bytes.
    for (const QString &file : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        addStamp(stamp, folder.filePath(file));
    return stamp;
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
    // The name is checked before any path is built from it, so it can hold no separator and cannot
    // be "." or "..".
    if (!SkinFile::isPlainName(name))
        throw ESkinError(QStringLiteral("Skin error: \"%1\" is not a skin name").arg(name));
    const QString packed = packedFile(skinDirectory, name);
    if (QFileInfo::exists(packed)) {
        // Only the entry headers are checked here; each entry is inflated only when parse asks for
        // it.
        const SkinArchive::Contents contents(SkinFile::read(packed));
        return SkinFormat::parse([&contents](const QString &file) { return contents.file(file); });
    }
    const QDir folder(skinFolder(skinDirectory, name));
    // A folder counts as a skin only when skin.ini is in it.
    if (QFileInfo::exists(folder.filePath(QString::fromLatin1(SkinFormat::mainFile))))
        return SkinFormat::parse([&folder](const QString &file) { return SkinFile::read(folder.filePath(file)); });
    throw ESkinError(QStringLiteral("Skin error: skin \"%1\" not found (%2, %3)").arg(name, packed, folder.path()));
}

bool loads(const QString &skinDirectory, const QString &name) noexcept
{
    try {
        // The stamp is taken before the load. If a file changes while loading, the stored stamp no
        // longer matches, and the next call loads the skin again.
        const QByteArray files = filesStamp(skinDirectory, name);
        static QMutex mutex;
        static QHash<QString, std::pair<QByteArray, bool>> known; // skin's place -> its files, whether it loads
        // The two paths are joined with a NUL character, which no path can contain, so two
        // different places never share a key.
        const QString key = packedFile(skinDirectory, name) + QLatin1Char('\0') + skinFolder(skinDirectory, name);
        {
            // The lock is held only for lookup and store, not during the load. Two threads may
            // therefore load the same skin at once, and the later insert wins.
            const QMutexLocker lock(&mutex);
            const auto it = known.constFind(key);
            if (it != known.constEnd() && it->first == files)
                return it->second;
        }
        bool ok = true;
        try {
            load(skinDirectory, name);
        } catch (const ESkinError &) {
            ok = false;
        }
        const QMutexLocker lock(&mutex);
        known.insert(key, {files, ok});
        return ok;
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
    // A skin present both as a packed file and as a folder appears once. Duplicates are removed
    // only when the names match exactly, since the sort above ignores case.
    names.removeDuplicates();
    return names;
}

} // namespace SkinLocator
