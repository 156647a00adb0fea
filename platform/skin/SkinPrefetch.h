#pragma once
// Skins read ahead on another thread while the program builds its first windows: a skin
// manager that asks for one of them takes it from here rather than reading it on the
// window thread. Each skin read ahead is handed out as many times as it was asked for,
// then forgotten; a skin asked for under another working directory is not handed out.

#include "skin/SkinData.h"

#include <QStringList>

#include <optional>

namespace SkinPrefetch {

// Starts reading the named skins of `skinDirectory` (as SkinLocator::load would).
void start(const QString &skinDirectory, const QStringList &names);

// The skin read ahead for this directory and name, waiting for its reading to end;
// rethrows what reading it raised. Nothing when it was not read ahead.
std::optional<SkinData> take(const QString &skinDirectory, const QString &name);

// Waits for the reading to end: it decodes pictures, which must not go on once the
// application object is gone.
void finish();

} // namespace SkinPrefetch
