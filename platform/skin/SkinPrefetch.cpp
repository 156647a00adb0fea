#include "skin/SkinPrefetch.h"

#include "skin/SkinLocator.h"

#include <QMutex>

#include <future>
#include <map>

namespace {

struct Ahead
{
    std::shared_future<SkinData> skin;
    int wanted = 0;
};

// Where a name leads from the current working directory: the key of a skin read ahead.
QString keyOf(const QString &skinDirectory, const QString &name)
{
    return SkinLocator::packedFile(skinDirectory, name) + u'\n' + SkinLocator::skinFolder(skinDirectory, name);
}

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

std::map<QString, Ahead> &ahead()
{
    static std::map<QString, Ahead> skins;
    return skins;
}

} // namespace

namespace SkinPrefetch {

void start(const QString &skinDirectory, const QStringList &names)
{
    const QMutexLocker locked(&lock());
    for (const QString &name : names) {
        // The paths are resolved here, on the window thread, which also fills the
        // application's cached paths before another thread reads them.
        Ahead &entry = ahead()[keyOf(skinDirectory, name)];
        if (entry.wanted++ == 0)
            entry.skin = std::async(std::launch::async, [skinDirectory, name] {
                             return SkinLocator::load(skinDirectory, name);
                         }).share();
    }
}

std::optional<SkinData> take(const QString &skinDirectory, const QString &name)
{
    std::shared_future<SkinData> skin;
    {
        const QMutexLocker locked(&lock());
        const auto it = ahead().find(keyOf(skinDirectory, name));
        if (it == ahead().end())
            return std::nullopt;
        skin = it->second.skin;
        if (--it->second.wanted == 0)
            ahead().erase(it);
    }
    return skin.get();
}

} // namespace SkinPrefetch
