#pragma once
// The OK/Cancel confirmation that grids and navigators ask before they delete ("Delete
// record?"). It is asked from inside Qt's event handling, and this layer knows no
// application object: the application installs its confirmation box here, tests answer
// it through the application's box responder.

#include <QString>

#include <functional>

namespace DbControls {

// True for OK; false for Cancel or a box closed without a button.
using Confirmer = std::function<bool(const QString &text)>;

// Asks through the installed confirmer. The default one answers Cancel (and says so on
// standard error): without a box nothing is ever deleted unasked.
bool confirm(const QString &text);

// Installs a confirmer (an empty one restores the default) and returns the previous one.
Confirmer setConfirmer(Confirmer confirmer);

} // namespace DbControls
