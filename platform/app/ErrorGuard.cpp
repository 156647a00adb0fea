#include "app/ErrorGuard.h"

#include "app/Application.h"
#include "app/MessageText.h"
#include "core/Exception.h"

#include <cstdio>

namespace ErrorGuard {

void report(const std::exception &error) noexcept
{
    try {
        if (Application) {
            Application->HandleException(error);
            return;
        }
        std::fprintf(stderr, "%s\n", qUtf8Printable(withFullStop(errorMessage(error))));
    } catch (...) {
        // Showing the error failed too: nothing sensible is left to do but go on.
        std::fputs("An error occurred while reporting an error.\n", stderr);
    }
}

void reportUnknown() noexcept
{
    report(Exception(QStringLiteral("Unknown exception")));
}

} // namespace ErrorGuard
