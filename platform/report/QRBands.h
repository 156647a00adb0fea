#pragma once
// A report component and its bands. The report owns its bands and the bands their
// items, as Qt children; they print in the order they were created.

#include "report/QRDataSet.h"
#include "report/QRTypes.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TQuickRep;
class TQRPrintable;
class TQRStandardPreview;
struct QRPages;

enum TQRBandType { rbTitle, rbSubDetail, rbSummary };
enum TQRPaperSize { A4, A3 };
enum TPrinterOrientation { poPortrait, poLandscape };
enum TQRUnits { MM }; // every size of a report is in millimetres

class TQRBand : public QObject
{
public:
    TQRBand(TQuickRep *report, TQRBandType type);

    TQRBandType BandType;
    double Height = 10; // millimetres
    double Width = 0;   // millimetres; 0 is the width between the margins
    QColor Color = Qt::white;

    std::vector<TQRPrintable *> items() const;
};

// Runs once for every record of its data set's view; with an empty view it runs once
// with empty values when PrintIfEmpty is set. Without a data set it runs once.
class TQRSubDetail : public TQRBand
{
public:
    explicit TQRSubDetail(TQuickRep *report) : TQRBand(report, rbSubDetail) {}
    QRDataSetRef DataSet;
    TQuickRep *Master = nullptr;
    bool PrintIfEmpty = true;
};

struct TQRPageSetup
{
    TQRPaperSize PaperSize = A4;
    TPrinterOrientation Orientation = poPortrait;
    double TopMargin = 10;    // millimetres; the report's only units
    double BottomMargin = 10;
    double LeftMargin = 10;
    double RightMargin = 10;
    int Columns = 1;
    double ColumnSpace = 0;

    QSizeF paperSize() const; // millimetres, as oriented
};

class TQuickRep : public QObject
{
public:
    explicit TQuickRep(QObject *owner = nullptr);

    TQRPageSetup Page;
    TQRUnits Units = MM;
    // Kept for the layouts; a report without a data set of its own always runs its bands once.
    bool PrintIfEmpty = true;
    QString ReportTitle;
    // The title of its print jobs, as the spooler lists them and a PDF printer names its
    // file; the caller sets it (the worker and the month, say). Empty: the report's
    // title, or else its name.
    QString JobTitle;
    QString printJobTitle() const;
    // Runs at the start of every build of the pages (a preview, a print, a file), so that
    // what follows the data as it then stands (the job's title, say) is set before it.
    std::function<void(TQuickRep *Sender)> BeforePrint;

    std::vector<TQRBand *> bands() const;

    // Walks the bands over their tables: every SUM starts at 0. Raises the data layer's
    // or EQRError when a table, field or expression is wrong.
    QRPages buildPages();

    // Builds the pages and writes them without any dialog: a PDF file, or one PNG
    // picture a page (<folder>/page-<n>.png). Raise EQRError when a file cannot be written.
    void printToPdf(const QString &path);
    QStringList renderPagesToPng(const QString &folder, int dpi = 150);

    // Shows the pages in a new preview window and waits until it is closed, or returns
    // at once while the application is ending.
    void Preview();
    // Builds the pages and shows them in a new preview window (maximized, not modal), then
    // returns at once: a caller that waits in its own way. The window is the caller's.
    std::unique_ptr<TQRStandardPreview> ShowPreview();
};
