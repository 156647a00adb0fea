#pragma once
// Where skins are sought: a packed file "<dir>/<name>.asz" relative to the working
// directory, and a skin folder "<dir>/<name>/" relative to the folder of the program file.
// The directory is given as the forms write it ("..\Velno\Skins").

#include "skin/SkinData.h"

#include <QStringList>

namespace SkinLocator {

QString packedFile(const QString &skinDirectory, const QString &name);
QString skinFolder(const QString &skinDirectory, const QString &name);

// The packed file wins when both exist. Only skin.ini and the pictures it names are read,
// each through SkinFile (regular files within its size limit). Throws ESkinError when
// neither exists or the skin is bad.
SkinData load(const QString &skinDirectory, const QString &name);
// Whether load() would succeed. Remembered while the skin's files stay as they were (same
// file, size and times), so asking again, as each opening of the skin menu does, reads
// nothing but the files' states.
bool loads(const QString &skinDirectory, const QString &name) noexcept;

// Names of the packed and folder skins found, each once, sorted without regard to case.
QStringList list(const QString &skinDirectory);

} // namespace SkinLocator
