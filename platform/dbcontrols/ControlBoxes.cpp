/*
 * Holds one process-wide confirmer in a function-local static that confirm calls and setConfirmer
 * swaps; it starts as the answer Cancel.
 */
#include "dbcontrols/ControlBoxes.h"

#include <cstdio>
#include <utility>

namespace DbControls {
namespace {

bool answerCancel(const QString &text)
{
    std::fprintf(stderr, "No confirmation box installed; answered Cancel to: %s\n", qPrintable(text));
    return false;
}

Confirmer &installed()
{
    static Confirmer confirmer = answerCancel;
    return confirmer;
}

} // namespace

bool confirm(const QString &text) { return installed()(text); }

Confirmer setConfirmer(Confirmer confirmer)
{
    // An empty function is replaced by the default, so confirm never calls an empty one.
    if (!confirmer)
        confirmer = answerCancel;
    return std::exchange(installed(), std::move(confirmer));
}

} // namespace DbControls
