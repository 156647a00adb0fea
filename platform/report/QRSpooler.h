#pragma once
// The print spooler (CUPS) around a print: Qt hands a finished job to the queue and says
// nothing when the queue is gone or refuses it, so the printing checks both itself.

class QPrinter;

namespace QRSpooler {

// Raises EQRError when the printer's queue is gone or does not accept jobs. Then leaves
// the thread's last spooler answer failed, for checkSubmitted.
void checkQueue(const QPrinter &printer);
// After the printer's painter has ended: raises EQRError unless the spooler took the job
// (the queue refused it, or no submission was made since checkQueue).
void checkSubmitted(const QPrinter &printer);

} // namespace QRSpooler
