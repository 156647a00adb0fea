#pragma once
// The month's mission table: the orders of one worker and month as ruled rows of two
// lines under fifteen column titles, closed by a totals row of meals and nights.

#include "report/QRBands.h"
#include "report/QRItems.h"

#include <array>

class TTable;

struct MonthTableReport
{
    TQuickRep *QuickRep1 = nullptr;
    TQRBand *TitleBand1 = nullptr;
    TQRSubDetail *QRSubDetail3 = nullptr;
    TQRBand *SummaryBand1 = nullptr;

    TQRDBText *QRDBTextMonth = nullptr; // Moin of the view's current order
    TQRDBText *QRDBTextYear = nullptr;  // ANNE of the settings
    std::array<TQRLabel *, 15> ColumnTitles{}; // column 1 (the rightmost) first
    TQRLabel *QRLabel30 = nullptr; // the totals caption
    TQRExpr *QRExpr1 = nullptr;    // total of nights
    TQRExpr *QRExpr2 = nullptr;    // total of meals
};

// Builds the report on `owner`. `orders` is the form's own view of the worker's
// orders (named Table1 in the expressions); `settings` the establishment's record.
void buildMonthTable(MonthTableReport &r, QObject *owner, TTable *orders, TTable *settings);

// The column borders from the right edge of column 1 to the left edge of column 15.
const std::array<double, 16> &monthTableBorders();
