#pragma once
// Built pages to a device: a printer (CUPS or a PDF file chosen in the print dialog),
// a PDF file, or one PNG picture per page. Everything draws through QRPainter.

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
struct QRPages;

namespace QROutput {

// The report's paper, without margins.
QPageLayout pageLayout(const QRPages &pages);

// Sets the device's page to the report's paper and paints every page.
void paintPages(QPagedPaintDevice &device, const QRPages &pages);

// Prints on the paper and orientation set on the printer (the report's own unless the
// operator chose others in the print dialogs): each page scaled to fit, centred. Raises
// EQRError when the file cannot be written, or the printer's queue is gone, refuses the
// job or does not receive it.
void print(QPrinter &printer, const QRPages &pages);

// Raises EQRError when the file cannot be written.
void printToPdf(const QString &path, const QRPages &pages);

// Writes <folder>/<prefix>-<n>.png at `dpi`; returns the paths written.
QStringList renderPagesToPng(const QString &folder, const QRPages &pages,
                             const QString &prefix = QStringLiteral("page"), int dpi = 150);

} // namespace QROutput
