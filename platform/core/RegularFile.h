#pragma once
// Reading a whole file that a user may have named: only a regular file of at most a given
// size is read. A fifo is refused without waiting for a writer, a device or a directory
// before a byte of it is read, and a file that grows while it is read stops at the limit.

#include <QByteArray>
#include <QString>

namespace RegularFile {

enum class Refusal { None, Unreadable, NotRegular, TooLarge };

struct Contents
{
    QByteArray bytes;
    Refusal refusal = Refusal::None;
    QString reason; // why it was refused, in a few words ("not a regular file")
};

Contents read(const QString &path, qint64 maxBytes);

} // namespace RegularFile
