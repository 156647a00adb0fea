// Building a report: the title bands at the top of the first page, then every
// sub-detail over its view, then the summary bands. A band that does not fit above
// the bottom margin starts a new page, unless the page is still empty.

#include "report/QRBands.h"
#include "report/QRDataSet.h"
#include "report/QRItems.h"
#include "report/QRPage.h"

namespace {

// Lays out one build. It collects the bands and every TQRExpr item once, tracks the vertical
// position y_ in millimetres on the last page, and fills result_, which build moves out, so one
// Builder serves one build.
class Builder
{
public:
    explicit Builder(TQuickRep &report) : report_(report), bands_(report.bands())
    {
        result_.paperSize = report.Page.paperSize();
        // bottom_ is the lowest y a band may reach: A4 portrait with a 10 mm bottom margin gives
        // 297 - 10 = 287.
        bottom_ = result_.paperSize.height() - report.Page.BottomMargin;
        for (TQRBand *band : bands_)
            for (TQRPrintable *item : band->items())
                if (auto *expr = dynamic_cast<TQRExpr *>(item))
                    exprs_.push_back(expr);
    }

    QRPages build()
    {
        // Expressions are bound and their sums zeroed before any band prints, so every build
        // starts its totals at 0.
        bindAndReset();
        // A first page exists before any band, because printBand writes to pages.back().
        newPage();
        for (TQRBand *band : bands_)
            if (band->BandType == rbTitle)
                printBand(*band);
        // Sub-detail bands run one after another in creation order, each over its whole view,
        // between the title and summary bands.
        for (TQRBand *band : bands_)
            if (auto *sub = dynamic_cast<TQRSubDetail *>(band))
                runSubDetail(*sub);
        for (TQRBand *band : bands_)
            if (band->BandType == rbSummary)
                printBand(*band);
        return std::move(result_);
    }

private:
    void bindAndReset()
    {
        // Only data sets of sub-detail bands can be named, and the first match wins.
        const auto resolve = [this](const QString &name) -> QRDataSet * {
            for (TQRBand *band : bands_)
                if (auto *sub = dynamic_cast<TQRSubDetail *>(band))
                    if (sub->DataSet && sub->DataSet->dataSetName().compare(name, Qt::CaseInsensitive) == 0)
                        return sub->DataSet;
            return nullptr;
        };
        for (TQRExpr *expr : exprs_) {
            expr->expression().bind(resolve);
            expr->expression().reset();
        }
    }

    void newPage()
    {
        result_.pages.emplace_back();
        y_ = report_.Page.TopMargin;
    }

    void printBand(TQRBand &band)
    {
        // A band never moves off a still-empty page, so a band taller than the page prints there
        // rather than opening page after page. The 1e-9 tolerance keeps a band ending exactly at
        // bottom_ despite rounding.
        const bool pageUsed = y_ > report_.Page.TopMargin;
        if (pageUsed && y_ + band.Height > bottom_ + 1e-9)
            newPage();
        QRPage &page = result_.pages.back();
        const QPointF origin(report_.Page.LeftMargin, y_);
        // Invalid or white colours and zero height draw no fill.
        if (band.Color.isValid() && band.Color != Qt::white && band.Height > 0) {
            QRPrimitive fill;
            fill.kind = QRPrimitive::Rect;
            fill.box = QRectF(origin, QSizeF(bandWidth(band), band.Height));
            fill.outlined = false;
            fill.brush = {band.Color, true};
            page.items.push_back(std::move(fill));
        }
        for (const TQRPrintable *item : band.items())
            if (item->Enabled)
                item->print(origin, page);
        y_ += band.Height;
        // Totals are reset after the band prints, so the band shows its running value before it
        // starts again; only expressions owned by this band with ResetAfterPrint are reset.
        for (TQRExpr *expr : exprs_)
            if (expr->ResetAfterPrint && expr->parent() == &band)
                expr->expression().reset();
    }

    double bandWidth(const TQRBand &band) const
    {
        if (band.Width > 0)
            return band.Width;
        return result_.paperSize.width() - report_.Page.LeftMargin - report_.Page.RightMargin;
    }

    void runSubDetail(TQRSubDetail &band)
    {
        QRDataSet *data = band.DataSet;
        if (!data) {
            printBand(band);
            return;
        }
        // first is called before isEmpty, so the view is at its start.
        data->first();
        if (data->isEmpty()) {
            if (band.PrintIfEmpty)
                printBand(band);
            return;
        }
        while (!data->eof()) {
            // The band prints before accumulate, so a SUM printed in the detail band shows the
            // total of the records before the current one.
            printBand(band);
            for (TQRExpr *expr : exprs_)
                if (expr->Master == &band)
                    expr->expression().accumulate();
            data->next();
        }
    }

    TQuickRep &report_;
    std::vector<TQRBand *> bands_;
    std::vector<TQRExpr *> exprs_;
    QRPages result_;
    double y_ = 0;
    double bottom_ = 0;
};

} // namespace

QRPages TQuickRep::buildPages()
{
    if (BeforePrint)
        BeforePrint(this);
    // BeforePrint runs before the Builder reads the bands and the page setup, so changes it makes
    // are seen by this build.
    return Builder(*this).build();
}
