#pragma once
// The print spooler (CUPS) around a print: Qt hands a finished job to the queue and says
// nothing when the queue is gone or refuses it, so the printing checks both itself.

class QPrinter;

namespace QRSpooler {

// Raises EQRError when the printer's queue is gone or does not accept jobs.
void checkQueue(const QPrinter &printer);
// After the printer's painter has ended: raises EQRError when the job did not reach
// the queue.
void checkSubmitted(const QPrinter &printer);

} // namespace QRSpooler
