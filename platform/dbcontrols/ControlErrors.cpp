/*
 * Holds one process-wide error reporter in a function-local static that reportError calls and
 * setErrorReporter swaps; it starts as the writer to standard error.
 */
#include "dbcontrols/ControlErrors.h"

#include <cstdio>
#include <utility>

namespace DbControls {
namespace {

void writeToStandardError(const Exception &error)
{
    std::fprintf(stderr, "%s: %s\n", error.ClassName(), error.what());
}

ErrorReporter &installed()
{
    static ErrorReporter reporter = writeToStandardError;
    return reporter;
}

} // namespace

void reportError(const Exception &error) { installed()(error); }

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    // An empty reporter is replaced by the default, so reportError never calls an empty one.
    if (!reporter)
        reporter = writeToStandardError;
    return std::exchange(installed(), std::move(reporter));
}

} // namespace DbControls
