#pragma once
// Makes a packed skin file from a skin's files. Used by the build-time packer and by tests;
// the program itself never packs.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace SkinArchive {

QByteArray write(const QHash<QString, QByteArray> &files);

} // namespace SkinArchive
