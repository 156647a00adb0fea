// The month table's layout, in millimetres from each band's top-left corner.

#include "application/reports/MonthTableLayout.h"

#include "application/reports/LayoutKit.h"
#include "application/reports/ReportTexts.h"
#include "report/QRTableDataSet.h"

using LayoutKit::font;
using LayoutKit::place;

// Sixteen x positions bound fifteen columns laid right to left, so the list runs from the right
// edge, 399.3, down to 0. Column 1 spans 365.4 to 399.3, 33.9 mm wide.
const std::array<double, 16> &monthTableBorders()
{
    static const std::array<double, 16> borders = {399.3, 365.4, 325.2, 297.7, 266.7, 236.3, 211.4, 195.0,
                                                   170.1, 150.0, 128.6, 106.1, 81.2,  51.6,  28.8,  0.0};
    return borders;
}

namespace {

// Equals the first border, so frames and full rules span 0 to 399.3 inside bands 399.8 wide.
constexpr double kFullWidth = 399.3;
constexpr double kInset = 0.5; // text boxes stand clear of the rules

// Column c lies between borders[c] on its left and borders[c - 1] on its right: column 12 runs
// from 81.2 to 106.1. Only 1 to 15 are valid; 0 or 16 index outside the array.
double right(int column) { return monthTableBorders()[size_t(column - 1)]; }
double left(int column) { return monthTableBorders()[size_t(column)]; }

// Takes a top and a bottom edge rather than a height, and gives each item the bold narrow face at
// 12 points unless another size is passed.
template <class Item>
Item *text(Item *item, const QString &name, double from, double to, double top, double bottom, double size = 12)
{
    place(item, name, from, to, top, bottom - top);
    item->Font = font("Arial Narrow", size);
    item->Alignment = taCenter;
    item->BiDiMode = bdRightToLeft;
    return item;
}

TQRDBText *field(TQRBand *band, QRDataSet *table, const char *fieldName, double from, double to, double top,
                 double bottom)
{
    auto *t = text(new TQRDBText(band), QString(), from, to, top, bottom);
    t->DataSet = table;
    t->DataField = QString::fromLatin1(fieldName);
    return t;
}

// Makes the box opaque in the colour of the filled header and totals frames, so it blends with the
// frame behind it.
void shade(TQRCustomText *item)
{
    item->Transparent = false;
    item->Color = QRColors::scrollBar();
}

void titleBand(MonthTableReport &r, QRDataSet *orders, QRDataSet *settings)
{
    TQRBand *band = r.TitleBand1 = new TQRBand(r.QuickRep1, rbTitle);
    band->setObjectName(QStringLiteral("TitleBand1"));
    band->Height = 30.4;
    band->Width = 399.8;
    r.QRDBTextMonth = field(band, orders, "Moin", 374.7, 397.7, 13.8, 19.8);
    r.QRDBTextYear = field(band, settings, "ANNE", 349.3, 372.5, 13.8, 19.8);
    for (TQRDBText *t : {r.QRDBTextMonth, r.QRDBTextYear})
        t->Font.Size = 14;
    r.QRDBTextMonth->setObjectName(QStringLiteral("QRDBTextMonth"));
    r.QRDBTextYear->setObjectName(QStringLiteral("QRDBTextYear"));

    LayoutKit::frame(band, QStringLiteral("QRShapeHeader"), 0, kFullWidth, 23.8, 30.4, QRColors::scrollBar());
    // For c from 1 to 14, left(c) gives the fourteen inner borders; the frame's own edges stand at
    // 399.3 and 0.
    for (int c = 1; c < 15; ++c)
        LayoutKit::verticalRule(band, left(c), 23.8, 30.4);
    for (int c = 1; c <= 15; ++c) {
        // Titles sit 0.3 mm inside the frame's height and 0.5 mm inside each rule, and are stored
        // at c - 1, column 1 first.
        TQRLabel *title = text(new TQRLabel(band), QStringLiteral("QRLabelTitle%1").arg(c), left(c) + kInset,
                               right(c) - kInset, 24.1, 30.1);
        title->Caption = ReportTexts::monthTableColumnTitle(c);
        shade(title);
        r.ColumnTitles[size_t(c - 1)] = title;
    }
}

void orderRow(MonthTableReport &r, QRDataSet *orders)
{
    TQRSubDetail *band = r.QRSubDetail3 = new TQRSubDetail(r.QuickRep1);
    band->setObjectName(QStringLiteral("QRSubDetail3"));
    band->Height = 15.3;
    band->Width = 399.8;
    band->DataSet = orders;
    band->Master = r.QuickRep1;
    band->PrintIfEmpty = true;

    // Every row draws all sixteen borders over its full height and closes itself with a rule at
    // 14.6, so stacked rows form one grid.
    for (double x : monthTableBorders())
        LayoutKit::verticalRule(band, x, 0, 15.3);
    LayoutKit::horizontalRule(band, 0, kFullWidth, 14.6);
    // This rule runs from 106.1 to 325.2, splitting columns 3 to 11 into an upper and a lower
    // line; the next splits columns 14 and 15. Columns 1, 2, 12 and 13 stay whole, and their
    // fields fill or centre on the row.
    LayoutKit::horizontalRule(band, left(11), right(3), 7.4);
    LayoutKit::horizontalRule(band, left(15), right(14), 7.4);

    const auto upper = [&](const char *f, double from, double to) { field(band, orders, f, from, to, 1.9, 7.4); };
    const auto lower = [&](const char *f, double from, double to) { field(band, orders, f, from, to, 9.0, 14.6); };
    const auto cell = [&](int c) { return std::pair(left(c) + kInset, right(c) - kInset); };

    field(band, orders, "Mawdou_mission", cell(1).first, cell(1).second, 0.5, 15.1);
    // Column 2: the outward journey above, the return below.
    const auto journey = [&](const char *first, const char *second, double top, double bottom) {
        // Column 2 spans 325.2 to 365.4; the first field named sits on the right, as the row reads
        // right to left.
        field(band, orders, first, 347.1, 365.4, top, bottom);
        auto *dash = text(new TQRLabel(band), QString(), 345.0, 346.9, top, bottom, 14);
        dash->Caption = QStringLiteral("-");
        field(band, orders, second, 326.0, 344.2, top, bottom);
    };
    journey("Dahab", "Wosol", 1.9, 7.4);
    journey("Wosol", "Dahab", 8.2, 13.8);
    upper("Date_d_allez", cell(3).first, cell(3).second);
    lower("Date_d_router", cell(3).first, cell(3).second);
    upper("Saa_d_allez", cell(4).first, cell(4).second);
    lower("Saa_d_router", cell(4).first, cell(4).second);
    upper("Wassila_nakle", cell(5).first, cell(5).second);
    // The same field prints on both lines of column 5. Columns 6 to 11, 14 and 15 receive rules
    // but no fields.
    lower("Wassila_nakle", cell(5).first, cell(5).second);
    field(band, orders, "Adad_wajabet", cell(12).first, cell(12).second, 4.2, 9.8);
    field(band, orders, "Adad_mabit", cell(13).first, cell(13).second, 4.2, 9.8);
}

void totalsRow(MonthTableReport &r)
{
    TQRBand *band = r.SummaryBand1 = new TQRBand(r.QuickRep1, rbSummary);
    band->setObjectName(QStringLiteral("SummaryBand1"));
    band->Height = 8.7;
    band->Width = 399.8;
    LayoutKit::frame(band, QStringLiteral("QRShapeTotals"), 0, kFullWidth, 0.5, 7.1, QRColors::scrollBar());
    for (int c = 5; c <= 15; ++c) // columns 1 to 4 are one cell
        LayoutKit::verticalRule(band, right(c), 0.5, 7.1);

    // The caption spans 296.3 to 382.3, across the merged cell of columns 1 to 4, whose left edge
    // is 297.7.
    r.QRLabel30 = text(new TQRLabel(band), QStringLiteral("QRLabel30"), 296.3, 382.3, 1.0, 6.6);
    r.QRLabel30->Caption = ReportTexts::monthTableTotalCaption();
    shade(r.QRLabel30);
    // Each total finds its expression by its object name, so the name passed here is the lookup
    // key. Master on the order rows makes the sum take in each printed order.
    const auto total = [&](const char *name, int column) {
        auto *e = text(new TQRExpr(band), QString::fromLatin1(name), left(column) + kInset, right(column) - kInset,
                       1.0, 6.6);
        e->SetExpression(ReportTexts::monthTableExpression(e->objectName()));
        e->BiDiMode = bdLeftToRight;
        e->Master = r.QRSubDetail3;
        e->ResetAfterPrint = false;
        shade(e);
        return e;
    };
    // QRExpr2 goes under column 12, which shows Adad_wajabet on each row, and QRExpr1 under column
    // 13, which shows Adad_mabit, matching what each name sums.
    r.QRExpr2 = total("QRExpr2", 12);
    r.QRExpr1 = total("QRExpr1", 13);
}

} // namespace

// The call order matters: the report must exist before any band is parented to it, and totalsRow
// reads r.QRSubDetail3, which orderRow sets, to tie its sums to the order rows.
void buildMonthTable(MonthTableReport &r, QObject *owner, TTable *ordersTable, TTable *settingsTable)
{
    QRDataSet *orders = QRTableDataSet::of(ordersTable);
    QRDataSet *settings = QRTableDataSet::of(settingsTable);
    r.QuickRep1 = new TQuickRep(owner);
    r.QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    TQRPageSetup &page = r.QuickRep1->Page;
    // A3 landscape is 420 mm wide; less 10 mm margins on each side that leaves 400 mm, just over
    // the 399.8 mm bands.
    page.PaperSize = A3;
    page.Orientation = poLandscape;
    page.TopMargin = 5;
    page.BottomMargin = 5;
    page.LeftMargin = 10;
    page.RightMargin = 10;
    page.Columns = 1;
    page.ColumnSpace = 0;
    r.QuickRep1->PrintIfEmpty = true;
    titleBand(r, orders, settings);
    orderRow(r, orders);
    totalsRow(r);
}
