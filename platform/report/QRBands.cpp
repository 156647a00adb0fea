/*
 * Lists a report's bands and a band's printable items by filtering their Qt children by type in
 * creation order, and works out the oriented paper size and the print job title.
 */
#include "report/QRBands.h"

#include "report/QRItems.h"

TQRBand::TQRBand(TQuickRep *report, TQRBandType type) : QObject(report), BandType(type) {}

std::vector<TQRPrintable *> TQRBand::items() const
{
    std::vector<TQRPrintable *> out;
    for (QObject *child : children())
        if (auto *item = dynamic_cast<TQRPrintable *>(child))
            out.push_back(item);
    return out;
}

QSizeF TQRPageSetup::paperSize() const
{
    // Any paper size other than A3 is taken as A4 (210 by 297 mm); landscape swaps width and
    // height.
    const QSizeF portrait = PaperSize == A3 ? QSizeF(297.0, 420.0) : QSizeF(210.0, 297.0);
    return Orientation == poLandscape ? portrait.transposed() : portrait;
}

TQuickRep::TQuickRep(QObject *owner) : QObject(owner) {}

QString TQuickRep::printJobTitle() const
{
    // JobTitle comes first, then ReportTitle, then the object name.
    if (!JobTitle.isEmpty())
        return JobTitle;
    return ReportTitle.isEmpty() ? objectName() : ReportTitle;
}

std::vector<TQRBand *> TQuickRep::bands() const
{
    std::vector<TQRBand *> out;
    for (QObject *child : children())
        if (auto *band = dynamic_cast<TQRBand *>(child))
            out.push_back(band);
    return out;
}
