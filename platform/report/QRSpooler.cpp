#include "report/QRSpooler.h"

#include "report/QRError.h"

#include <QPrinter>

#include <cups/cups.h>
#include <dlfcn.h>

namespace QRSpooler {

namespace {

// The spooler's library is the one Qt's print support loads when a printer is made, so
// it is looked up when a print needs it rather than loaded with the program: the program
// starts without it and its own dependencies, and shares Qt's copy (and with it the
// thread's last answer that checkSubmitted reads).
struct Cups
{
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippDelete) deleteAnswer = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    QString failure;
};

template <typename Function>
bool find(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

Cups load()
{
    Cups cups;
    void *library = dlopen(KORVAT_CUPS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        cups.failure = QString::fromLocal8Bit(dlerror());
        return cups;
    }
    // The library stays loaded for the rest of the run.
    if (!(find(library, "cupsGetNamedDest", cups.getNamedDest) && find(library, "cupsGetOption", cups.getOption) &&
          find(library, "cupsFreeDests", cups.freeDests) && find(library, "cupsDoRequest", cups.doRequest) &&
          find(library, "ippDelete", cups.deleteAnswer) && find(library, "cupsLastError", cups.lastError) &&
          find(library, "cupsLastErrorString", cups.lastErrorString)))
        cups.failure = QString::fromLocal8Bit(dlerror());
    return cups;
}

const Cups &spooler()
{
    static const Cups cups = load();
    if (!cups.failure.isEmpty())
        throw EQRError(QStringLiteral("The print spooler's library %1 cannot be used: %2")
                           .arg(QString::fromLatin1(KORVAT_CUPS_LIBRARY), cups.failure));
    return cups;
}

// A printer's name may carry an instance ("queue/instance"); the queue is before it.
QByteArray queueOf(const QPrinter &printer)
{
    return printer.printerName().section(u'/', 0, 0).toLocal8Bit();
}

QString lastError(const Cups &cups)
{
    return QString::fromLocal8Bit(cups.lastErrorString());
}

} // namespace

void checkQueue(const QPrinter &printer)
{
    const QByteArray queue = queueOf(printer);
    if (queue.isEmpty())
        throw EQRError(QStringLiteral("No printer is chosen"));
    const Cups &cups = spooler();
    cups_dest_t *dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        throw EQRError(QStringLiteral("The printer %1 is not available: %2").arg(printer.printerName(), lastError(cups)));
    const char *accepting = cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cups.freeDests(1, dest);
    if (refuses)
        throw EQRError(QStringLiteral("The printer %1 does not accept jobs").arg(printer.printerName()));
    // From here the thread's last answer says "failed" until the job's submission answers:
    // a request without content is refused on the spot, without reaching the spooler.
    cups.deleteAnswer(cups.doRequest(CUPS_HTTP_DEFAULT, nullptr, "/"));
}

void checkSubmitted(const QPrinter &printer)
{
    // Qt's last request to the spooler on this thread was the job's submission; only its
    // success clears the failure that checkQueue left, so a job never submitted fails too.
    const Cups &cups = spooler();
    if (cups.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw EQRError(QStringLiteral("The report did not reach the printer %1: %2").arg(printer.printerName(), lastError(cups)));
}

} // namespace QRSpooler
