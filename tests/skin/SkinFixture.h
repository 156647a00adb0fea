#pragma once
// Skins for tests: a temporary skins folder filled from the repository's skin sources,
// as folders or packed, plus helpers to read a widget's colour.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

class QWidget;
class TsSkinManager;

namespace SkinFixture {

QHash<QString, QByteArray> sourceFiles(const QString &skin); // from Velno/Skins/src
void writeFolder(const QString &dir, const QString &skin, const QHash<QString, QByteArray> &files);
void writePacked(const QString &dir, const QString &skin, const QHash<QString, QByteArray> &files);
QByteArray packed(const QHash<QString, QByteArray> &files);

// Packs the repository's skin into dir and has the manager load it from there.
void useSkin(TsSkinManager &manager, const QString &dir, const QString &skin);

// The colour at a point of what the widget paints (grabbed offscreen).
QColor pixel(QWidget &widget, QPoint at);
QColor centre(QWidget &widget);

} // namespace SkinFixture
