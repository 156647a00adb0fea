#pragma once
// Where a data-aware control reports an error that it cannot hand to a caller: a
// refused number when the focus leaves an edit, a refused choice in a lookup list.
// Such errors arise inside Qt's event handling, where no exception may pass; the
// application installs its error box here, tests install a recorder.

#include "core/Exception.h"

#include <functional>

namespace DbControls {

using ErrorReporter = std::function<void(const Exception &)>;

// Reports through the installed reporter; the default one writes to standard error.
void reportError(const Exception &error);

// Installs a reporter (an empty one restores the default) and returns the previous one.
ErrorReporter setErrorReporter(ErrorReporter reporter);

} // namespace DbControls
