#pragma once
// Qt's print dialogs on a CUPS queue start from the queue's default paper (A4 on most),
// whatever the printer is set to, and the print dialog sets that paper on the printer
// even when the operator never opens its page settings. These run the dialogs from the
// paper set on the printer (the report's own, or what the operator chose there before)
// and keep it unless the operator chooses another.

class QPrinter;
class QWidget;

namespace QRPrintDialogs {

// The print dialog for `pageCount` pages; true when the operator chose to print.
bool print(QPrinter &printer, int pageCount, QWidget *parent);
// The printer set-up; true when the operator accepted it.
bool pageSetup(QPrinter &printer, QWidget *parent);

} // namespace QRPrintDialogs
