#pragma once
// The last-resort handler of start-up: an error that escapes the main block (a form
// that cannot be built) is shown in the "Application Error" box and the program ends
// with exit code 1, before any window shows.

#include "core/Exception.h"

#include <QString>
#include <exception>
#include <type_traits>

// "Exception <class> in module <program file> at <address>." and, on the next line,
// the message ending in a full stop.
QString lastResortText(const std::exception &error);

// Shows the box (through the responder when one is installed; written to standard
// error on the offscreen platform) and returns 1.
int lastResort(const std::exception &error);

// Runs the main block; an error escaping it goes to the last-resort handler.
template <typename Body>
int runStartup(Body &&body)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return 0;
        } else {
            return body();
        }
    } catch (const std::exception &error) {
        return lastResort(error);
    } catch (...) {
        return lastResort(Exception(QStringLiteral("Unknown exception")));
    }
}
