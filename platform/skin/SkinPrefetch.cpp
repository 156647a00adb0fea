#include "skin/SkinPrefetch.h"

#include "core/WorkAhead.h"
#include "skin/SkinLocator.h"

#include <utility>
#include <vector>

namespace {

// Where a name leads from the current working directory: the key of a skin read ahead.
QString keyOf(const QString &skinDirectory, const QString &name)
{
    return SkinLocator::packedFile(skinDirectory, name) + u'\n' + SkinLocator::skinFolder(skinDirectory, name);
}

WorkAhead<SkinData> &ahead()
{
    static WorkAhead<SkinData> skins;
    return skins;
}

} // namespace

namespace SkinPrefetch {

void start(const QString &skinDirectory, const QStringList &names)
{
    std::vector<std::pair<QString, WorkAhead<SkinData>::Job>> reads;
    // The paths are resolved here, on the window thread, which also fills the
    // application's cached paths before the reader needs them.
    for (const QString &name : names)
        reads.emplace_back(keyOf(skinDirectory, name), [skinDirectory, name] { return SkinLocator::load(skinDirectory, name); });
    ahead().start(std::move(reads));
}

void finish() { ahead().finish(); }

std::optional<SkinData> take(const QString &skinDirectory, const QString &name)
{
    return ahead().take(keyOf(skinDirectory, name));
}

} // namespace SkinPrefetch
