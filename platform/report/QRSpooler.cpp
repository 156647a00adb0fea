#include "report/QRSpooler.h"

#include "report/QRError.h"

#include <QPrinter>

#include <cups/cups.h>

namespace QRSpooler {

namespace {

// A printer's name may carry an instance ("queue/instance"); the queue is before it.
QByteArray queueOf(const QPrinter &printer)
{
    return printer.printerName().section(u'/', 0, 0).toLocal8Bit();
}

QString lastError()
{
    return QString::fromLocal8Bit(cupsLastErrorString());
}

} // namespace

void checkQueue(const QPrinter &printer)
{
    const QByteArray queue = queueOf(printer);
    if (queue.isEmpty())
        throw EQRError(QStringLiteral("No printer is chosen"));
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        throw EQRError(QStringLiteral("The printer %1 is not available: %2").arg(printer.printerName(), lastError()));
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (refuses)
        throw EQRError(QStringLiteral("The printer %1 does not accept jobs").arg(printer.printerName()));
    // From here the thread's last answer says "failed" until the job's submission answers:
    // a request without content is refused on the spot, without reaching the spooler.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, nullptr, "/"));
}

void checkSubmitted(const QPrinter &printer)
{
    // Qt's last request to the spooler on this thread was the job's submission; only its
    // success clears the failure that checkQueue left, so a job never submitted fails too.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw EQRError(QStringLiteral("The report did not reach the printer %1: %2").arg(printer.printerName(), lastError()));
}

} // namespace QRSpooler
