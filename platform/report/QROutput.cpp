/*
 * Sends built report pages to printers, PDF files and PNG images. Printer and PDF output go
 * through paintRange, which fits each report page onto the device's paper and paints it with
 * QRPainter. A PDF writer first gets a page layout matching the report's paper. A printer keeps
 * its own paper and page range, with extra checks before and after painting when it prints through
 * the system queue. PNG output paints each page at full size onto its own image.
 */
#include "report/QROutput.h"

#include "report/QRBands.h"
#include "report/QRError.h"
#include "report/QRPage.h"
#include "report/QRPainter.h"
#include "report/QRSpooler.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace QROutput {

namespace {

// Qt's PDF writer says nothing of a file it cannot write.
void probeWritable(const QString &path)
{
    // Opening for writing creates or empties the file, so a bad path fails here with the system's
    // reason.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        throw EQRError(QStringLiteral("Cannot write %1: %2").arg(path, probe.errorString()));
}

// Paints pages first..last (from 0, both included) on the device's paper as it is set,
// each scaled to fit it and centred: the report's own paper takes them as they are.
void paintRange(QPagedPaintDevice &device, const QRPages &pages, size_t first, size_t last)
{
    QPainter painter(&device);
    if (!painter.isActive())
        throw EQRError(QStringLiteral("Cannot start printing"));
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSizeF report = pages.paperSize;
    // An A4 report (210 x 297 mm) on 215.9 x 279.4 mm paper gives scale 0.9407, leaving 18.35 mm
    // across, which centres as 9.17 mm on each side.
    const double scale = qMin(paper.width() / report.width(), paper.height() / report.height());
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    // The centring offset is in millimetres until it is multiplied by pixelsPerMm to give device
    // units.
    const QPointF offset = QPointF(paper.width() - report.width() * scale, paper.height() - report.height() * scale)
        / 2 * pixelsPerMm;
    for (size_t i = first; i <= last && i < pages.pages.size(); ++i) {
        if (i > first)
            device.newPage();
        QRPainter::paintPage(painter, pages.pages[i], pixelsPerMm * scale, offset);
    }
    if (!painter.end())
        throw EQRError(QStringLiteral("Printing did not finish"));
}

} // namespace

QPageLayout pageLayout(const QRPages &pages)
{
    const QSizeF mm = pages.paperSize;
    const bool landscape = mm.width() > mm.height();
    // QPageSize takes portrait dimensions, so a 297 x 210 mm report becomes a 210 x 297 size with
    // Landscape orientation.
    const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void paintPages(QPagedPaintDevice &device, const QRPages &pages)
{
    device.setPageLayout(pageLayout(pages));
    // Passing the page count as the last index covers every page, since the loop also stops at the
    // end of the list.
    paintRange(device, pages, 0, pages.pages.size());
}

void print(QPrinter &printer, const QRPages &pages)
{
    // With full-page mode, painting starts at the paper's edge rather than inside the printer's
    // margins.
    printer.setFullPage(true); // the pages carry their own margins
    const bool spooled = printer.outputFormat() == QPrinter::NativeFormat;
    if (spooled)
        QRSpooler::checkQueue(printer);
    else if (!printer.outputFileName().isEmpty())
        probeWritable(printer.outputFileName());
    // The dialog's 1-based pages become 0-based indexes, and a toPage below fromPage is raised to
    // fromPage: pages 3 to 5 paint indexes 2 to 4.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        paintRange(printer, pages, size_t(printer.fromPage() - 1), size_t(qMax(printer.fromPage(), printer.toPage()) - 1));
    else
        paintRange(printer, pages, 0, pages.pages.size());
    if (spooled)
        QRSpooler::checkSubmitted(printer);
}

void printToPdf(const QString &path, const QRPages &pages)
{
    probeWritable(path);
    QPdfWriter writer(path);
    // Sets the PDF writer to 600 dots per inch, and paintRange derives its pixels per millimetre
    // from that.
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Korvat"));
    paintPages(writer, pages);
}

QStringList renderPagesToPng(const QString &folder, const QRPages &pages, const QString &prefix, int dpi)
{
    QDir().mkpath(folder);
    // At 150 dpi this is 5.906 pixels per mm, so an A4 page becomes a 1240 x 1754 image recorded
    // at 5906 dots per metre.
    const double pixelsPerMm = dpi / 25.4;
    const QSize size(qRound(pages.paperSize.width() * pixelsPerMm), qRound(pages.paperSize.height() * pixelsPerMm));
    QStringList written;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
        image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
        {
            // The painter is scoped so it ends before the image is saved.
            QPainter painter(&image);
            QRPainter::paintPage(painter, pages.pages[i], pixelsPerMm);
        }
        // Files are numbered from 1, as in prefix-1.png.
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(i + 1));
        if (!image.save(path))
            throw EQRError(QStringLiteral("Cannot write %1").arg(path));
        written << path;
    }
    return written;
}

} // namespace QROutput

void TQuickRep::printToPdf(const QString &path)
{
    // Pages are built afresh on each call.
    QROutput::printToPdf(path, buildPages());
}

QStringList TQuickRep::renderPagesToPng(const QString &folder, int dpi)
{
    return QROutput::renderPagesToPng(folder, buildPages(), QStringLiteral("page"), dpi);
}
