/*
 * Reads one skin file through RegularFile under the size cap and turns any refusal into
 * ESkinError. Also checks the names a skin gives for its files.
 */
#include "skin/SkinFile.h"

#include "core/RegularFile.h"
#include "skin/SkinError.h"

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw ESkinError(QStringLiteral("Skin error: cannot read %1: %2").arg(path, reason));
}

} // namespace

namespace SkinFile {

QByteArray read(const QString &path)
{
    RegularFile::Contents contents = RegularFile::read(path, maxSize);
    if (contents.refusal != RegularFile::Refusal::None)
        fail(path, contents.reason);
    return std::move(contents.bytes);
}

// Refuses either kind of path separator, "." and "..", so a name can never point to a parent
// folder or a subfolder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace SkinFile
