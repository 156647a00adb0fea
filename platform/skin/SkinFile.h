#pragma once
// Reading one file of a skin from disk. Only a regular file of at most maxSize bytes is
// read; anything else (a device, a fifo, a link to either, a directory, a stray file of
// gigabytes) is refused with ESkinError before a byte of it is read.

#include <QByteArray>
#include <QString>

namespace SkinFile {

inline constexpr qint64 maxSize = 32ll * 1024 * 1024;

QByteArray read(const QString &path);

// A name a skin may give for one of its files: a plain file name, no path.
bool isPlainName(const QString &name);

} // namespace SkinFile
