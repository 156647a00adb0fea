#include "skin/SkinPrefetch.h"

#include "skin/SkinLocator.h"

#include <QMutex>

#include <future>
#include <map>
#include <memory>
#include <vector>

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

// The reader: one thread for all the skins, in the order asked for.
std::future<void> &reader()
{
    static std::future<void> running;
    return running;
}

} // namespace

namespace SkinPrefetch {

void start(const QString &skinDirectory, const QStringList &names)
{
    const QMutexLocker locked(&lock());
    if (reader().valid())
        reader().wait();
    auto reads = std::make_shared<std::vector<std::pair<QString, std::promise<SkinData>>>>();
    for (const QString &name : names) {
        // The paths are resolved here, on the window thread, which also fills the
        // application's cached paths before the reader needs them.
        Ahead &entry = ahead()[keyOf(skinDirectory, name)];
        if (entry.wanted++ == 0) {
            reads->emplace_back(name, std::promise<SkinData>());
            entry.skin = reads->back().second.get_future().share();
        }
    }
    reader() = std::async(std::launch::async, [skinDirectory, reads] {
        for (auto &[name, result] : *reads) {
            try {
                result.set_value(SkinLocator::load(skinDirectory, name));
            } catch (...) {
                result.set_exception(std::current_exception());
            }
        }
    });
}

void finish()
{
    const QMutexLocker locked(&lock());
    if (reader().valid())
        reader().wait();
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
