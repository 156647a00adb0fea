/*
 * Copies a skin's source files from the repository into tests. sourceFiles reads every plain file
 * of the skin's source folder into a name-to-bytes map. writeFolder and writePacked write that map
 * out, either as loose files or as one .asz file packed by SkinArchive::write. useSkin chains
 * them: it packs the skin into the given directory, points the manager there, and records a fatal
 * failure with the manager's last error if no skin took. pixel and centre read colours from a
 * fresh offscreen grab.
 */
#include "tests/skin/SkinFixture.h"

#include "skin/SkinArchiveWriter.h"
#include "skin/TsSkinManager.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace SkinFixture {

// Files are keyed by bare file name, and subfolders are skipped. A file that cannot be opened or
// an empty result fails the test, but the map is still returned.
QHash<QString, QByteArray> sourceFiles(const QString &skin)
{
    QHash<QString, QByteArray> files;
    const QDir dir(QStringLiteral(KORVAT_SKIN_SOURCES "/") + skin);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        files.insert(name, file.readAll());
    }
    EXPECT_FALSE(files.isEmpty()) << skin.toStdString();
    return files;
}

void writeFolder(const QString &dir, const QString &skin, const QHash<QString, QByteArray> &files)
{
    const QDir target(QDir(dir).filePath(skin));
    ASSERT_TRUE(QDir().mkpath(target.path()));
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QFile file(target.filePath(it.key()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

QByteArray packed(const QHash<QString, QByteArray> &files)
{
    return SkinArchive::write(files);
}

void writePacked(const QString &dir, const QString &skin, const QHash<QString, QByteArray> &files)
{
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile file(QDir(dir).filePath(skin + QStringLiteral(".asz")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packed(files));
}

void useSkin(TsSkinManager &manager, const QString &dir, const QString &skin)
{
    writePacked(dir, skin, sourceFiles(skin));
    manager.setSkinDirectory(dir);
    manager.setSkinName(skin);
    ASSERT_TRUE(manager.isSkinned()) << manager.lastError().toStdString();
}

// Each call grabs the widget again, so the colour reflects its current state, not an earlier
// paint.
QColor pixel(QWidget &widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

QColor centre(QWidget &widget)
{
    return pixel(widget, widget.rect().center());
}

} // namespace SkinFixture
