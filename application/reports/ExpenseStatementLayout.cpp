// The expense statement's layout: every position in millimetres from the top-left
// corner of the area inside the margins. Only the texts read right to left; the items
// stand where they are placed.

#include "application/reports/ExpenseStatementLayout.h"

#include "application/reports/LayoutKit.h"
#include "application/reports/ReportTexts.h"
#include "report/QRTableDataSet.h"

#include <tuple>

using LayoutKit::font;
using LayoutKit::place;

namespace {

// Both heights are in millimetres, like every position below.
constexpr double kLine = 5.3;   // the box height of a 12 point line
constexpr double kLine14 = 6.2; // of a 14 point line

// Creates every component of the statement, stores each pointer in r_, and places each item on
// band_. band_ stays null until bands() runs, so label, field and expr can only be used after it.
class StatementBuilder
{
public:
    StatementBuilder(ExpenseStatementReport &r, QRDataSet *orders, QRDataSet *settings, QRDataSet *workers)
        : r_(r), orders_(orders), settings_(settings), workers_(workers) {}

    void build(QObject *owner);

private:
    // from and to give the horizontal extent, at gives the top, and height the box height. The
    // caption is looked up by object name, so place() must have named the label first.
    TQRLabel *label(const char *name, double from, double to, double at, double height = kLine)
    {
        auto *l = place(new TQRLabel(band_), QString::fromLatin1(name), from, to, at, height);
        l->Caption = ReportTexts::statementCaption(l->objectName());
        l->Font = font("Arial", 12);
        l->BiDiMode = bdRightToLeft;
        l->Alignment = taRightJustify;
        return l;
    }
    TQRDBText *field(const char *name, QRDataSet *table, const char *fieldName, double from, double to, double at)
    {
        auto *t = place(new TQRDBText(band_), QString::fromLatin1(name), from, to, at, kLine);
        t->DataSet = table;
        t->DataField = QString::fromLatin1(fieldName);
        t->Font = font("Arial Narrow", 12);
        t->BiDiMode = bdRightToLeft;
        t->Alignment = taRightJustify;
        return t;
    }
    // Each expression's text is looked up by its object name, and the expression is tied to
    // QRSubDetail3, the band that runs over the orders, so bands() must have created that band
    // first.
    TQRExpr *expr(const char *name, double from, double to, double at, TAlignment alignment)
    {
        auto *e = place(new TQRExpr(band_), QString::fromLatin1(name), from, to, at, kLine);
        e->SetExpression(ReportTexts::statementExpression(e->objectName()));
        e->Master = r_.QRSubDetail3;
        e->ResetAfterPrint = false;
        e->Font = font("Arial", 12);
        e->Alignment = alignment;
        return e;
    }

    void bands(QObject *owner);
    void frames();
    void heading();
    void person();
    void declarations();
    void summaryLines();
    void allowancesTable();
    void closing();

    ExpenseStatementReport &r_;
    QRDataSet *orders_;
    QRDataSet *settings_;
    QRDataSet *workers_;
    TQRBand *band_ = nullptr;
};

// bands() must come first because every later step places items on the band it creates and reads
// QRSubDetail3. The remaining steps only add items to that band.
void StatementBuilder::build(QObject *owner)
{
    bands(owner);
    frames();
    heading();
    person();
    declarations();
    summaryLines();
    allowancesTable();
    closing();
}

void StatementBuilder::bands(QObject *owner)
{
    r_.QuickRep1 = new TQuickRep(owner);
    r_.QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    TQRPageSetup &page = r_.QuickRep1->Page;
    page.PaperSize = A3;
    page.Orientation = poLandscape;
    // A3 landscape is 420 by 297 mm; with 10 mm margins on each side that leaves 400 by 277 mm,
    // which the band's width of 399.8 fits.
    page.TopMargin = page.BottomMargin = page.LeftMargin = page.RightMargin = 10.0;
    page.Columns = 1;
    page.ColumnSpace = 0;
    // This lets the summary band print even when the orders yield no rows.
    r_.QuickRep1->PrintIfEmpty = true;

    // The sub-details come first: the summary band prints after them, with the sums.
    r_.QRSubDetail3 = new TQRSubDetail(r_.QuickRep1);
    r_.QRSubDetail3->setObjectName(QStringLiteral("QRSubDetail3"));
    // With height 0 the sub-detail prints nothing itself; it only steps through orders_, which the
    // expressions tied to it read.
    r_.QRSubDetail3->Height = 0;
    r_.QRSubDetail3->DataSet = orders_;
    r_.QRSubDetail3->Master = r_.QuickRep1;
    // QRSubDetail1 has no data set and height 0.
    r_.QRSubDetail1 = new TQRSubDetail(r_.QuickRep1);
    r_.QRSubDetail1->setObjectName(QStringLiteral("QRSubDetail1"));
    r_.QRSubDetail1->Height = 0;
    r_.QRSubDetail1->Master = r_.QuickRep1;

    // The same band is kept both as band_, for placing items, and in SummaryBand1.
    band_ = r_.SummaryBand1 = new TQRBand(r_.QuickRep1, rbSummary);
    band_->Height = 278.3; // 1.3 mm more than the page holds: it prints on the first page all the same
    band_->Width = 399.8;
    band_->Color = Qt::white;
}

void StatementBuilder::frames()
{
    // QRShape1 frames the left half and QRShape2 the right half, both at full height. QRShape3
    // frames the person block from 42.3 to 82.4 mm, around the rows at 47.6 to 71.4.
    r_.QRShape1 = LayoutKit::frame(band_, QStringLiteral("QRShape1"), 2.6, 198.8, 2.6, 275.5);
    r_.QRShape2 = LayoutKit::frame(band_, QStringLiteral("QRShape2"), 201.1, 397.2, 2.6, 275.5);
    r_.QRShape3 = LayoutKit::frame(band_, QStringLiteral("QRShape3"), 5.3, 196.1, 42.3, 82.4);
}

void StatementBuilder::heading()
{
    // Right column: the establishment's particulars, each label with its field beside it.
    r_.QRLabel1 = label("QRLabel1", 132.3, 196.1, 5.3);
    r_.QRLabel2 = label("QRLabel2", 171.4, 196.1, 13.2);
    r_.QRDBText8 = field("QRDBText8", settings_, "Wellaya", 132.3, 169.9, 13.2);
    r_.QRLabel63 = label("QRLabel63", 171.4, 196.1, 19.6);
    r_.QRDBText9 = field("QRDBText9", settings_, "Dayra", 132.3, 169.9, 19.6);
    r_.QRDBText10 = field("QRDBText10", settings_, "Nom_socite", 132.3, 196.1, 25.9);
    r_.QRLabel4 = label("QRLabel4", 171.4, 196.1, 32.3);
    r_.QRDBText11 = field("QRDBText11", settings_, "Commune", 132.3, 169.9, 32.3);

    // Left column: number, budget year and budget heading.
    r_.QRLabel5 = label("QRLabel5", 10.6, 69.1, 5.3);
    r_.QRLabel6 = label("QRLabel6", 24.0, 69.1, 13.2);
    r_.QRDBText7 = field("QRDBText7", settings_, "ANNE", 10.6, 23.5, 13.2);
    // The year is justified toward QRLabel6, which starts at 24.0, just right of its box at 23.5.
    r_.QRDBText7->Alignment = taLeftJustify;
    r_.QRLabel7 = label("QRLabel7", 55.0, 69.1, 21.2);
    r_.QRDBText14 = field("QRDBText14", settings_, "Bab", 43.0, 54.5, 21.2);
    r_.QRLabel8 = label("QRLabel8", 21.5, 42.5, 21.2);
    r_.QRDBText15 = field("QRDBText15", settings_, "Babf", 10.6, 21.0, 21.2);
    r_.QRLabel9 = label("QRLabel9", 55.0, 69.1, 29.1);
    r_.QRDBText16 = field("QRDBText16", settings_, "Bound", 10.6, 54.5, 29.1);
}

void StatementBuilder::person()
{
    // Right half 116.4 to 193.5, left half 28.2 to 103.5, inside QRShape3.
    r_.QRLabel10 = label("QRLabel10", 174.0, 193.5, 47.6);
    r_.QRDBText17 = field("QRDBText17", workers_, "Nom_prenom", 146.0, 173.5, 47.6);
    r_.QRDBText6 = field("QRDBText6", workers_, "Prenom", 116.4, 145.5, 47.6);
    r_.QRLabel15 = label("QRLabel15", 91.0, 103.5, 47.6);
    r_.QRDBText3 = field("QRDBText3", orders_, "Moin", 62.0, 90.5, 47.6);
    r_.QRDBText4 = field("QRDBText4", settings_, "ANNE", 28.2, 61.5, 47.6);

    r_.QRLabel14 = label("QRLabel14", 160.0, 193.5, 55.6);
    r_.QRDBText1 = field("QRDBText1", workers_, "Sinf", 116.4, 159.5, 55.6);
    r_.QRLabel16 = label("QRLabel16", 84.0, 103.5, 55.6);
    r_.QRDBText2 = field("QRDBText2", workers_, "Rotba", 28.2, 83.5, 55.6);

    r_.QRLabel12 = label("QRLabel12", 136.0, 193.5, 63.5);
    r_.QRDBText5 = field("QRDBText5", workers_, "Istidlali", 116.4, 135.5, 63.5);
    r_.QRLabel17 = label("QRLabel17", 28.2, 103.5, 63.5);

    // The administrative seat runs into the left half.
    r_.QRLabel13 = label("QRLabel13", 166.7, 193.5, 71.4);
    r_.QRDBText13 = field("QRDBText13", settings_, "Nom_socite", 105.8, 166.2, 71.4);
    r_.QRDBText12 = field("QRDBText12", settings_, "Commune", 83.6, 104.0, 71.4);
}

void StatementBuilder::declarations()
{
    // Every declaration line spans x 15.9 to 178.6 within the left frame.
    const auto line = [this](const char *name, double at) { return label(name, 15.9, 178.6, at); };
    const auto title = [this](const char *name, double from, double to, double at) {
        // label() sets a 12-point font; titles raise it to 14 and use the taller 14-point box
        // height.
        TQRLabel *l = label(name, from, to, at, kLine14);
        l->Font.Size = 14;
        return l;
    };
    r_.QRLabel19 = title("QRLabel19", 17.5, 81.5, 84.7);
    r_.QRLabel20 = line("QRLabel20", 95.2);
    r_.QRLabel21 = line("QRLabel21", 105.8);
    r_.QRLabel22 = line("QRLabel22", 116.4);
    r_.QRLabel26 = title("QRLabel26", 17.5, 81.5, 139.2);
    r_.QRLabel25 = title("QRLabel25", 15.9, 178.6, 149.8);
    r_.QRLabel24 = line("QRLabel24", 158.8);
    r_.QRLabel23 = line("QRLabel23", 167.6);
    r_.QRLabel29 = line("QRLabel29", 176.4);
    r_.QRLabel28 = line("QRLabel28", 185.2);
    r_.QRLabel27 = title("QRLabel27", 15.9, 178.6, 204.8);
    r_.QRLabel30 = line("QRLabel30", 213.4);
    r_.QRLabel31 = line("QRLabel31", 222.2);
    r_.QRLabel32 = line("QRLabel32", 231.1);
    r_.QRLabel33 = line("QRLabel33", 262.8);
    r_.QRLabel33->Alignment = taLeftJustify;
}

void StatementBuilder::summaryLines()
{
    // Every summary line spans x 222.2 to 383.2 within the right frame.
    const auto line = [this](const char *name, double at) { return label(name, 222.2, 383.2, at); };
    r_.QRLabel34 = label("QRLabel34", 202.8, 264.8, 5.3);
    r_.QRLabel34->Font.Underline = true;
    r_.QRLabel34->Alignment = taCenter;
    r_.QRLabel35 = line("QRLabel35", 22.9);
    r_.QRLabel36 = line("QRLabel36", 31.8);
    r_.QRLabel36->Alignment = taLeftJustify;
    r_.QRLabel37 = line("QRLabel37", 40.6);
    r_.QRLabel37->Alignment = taLeftJustify;
    r_.QRLabel38 = line("QRLabel38", 54.7);
    r_.QRLabel39 = line("QRLabel39", 61.7);
    r_.QRLabel40 = line("QRLabel40", 68.8);
    r_.QRLabel41 = line("QRLabel41", 75.8);
    r_.QRLabel42 = line("QRLabel42", 82.9);
    r_.QRLabel43 = label("QRLabel43", 322.8, 383.1, 92.1);
}

void StatementBuilder::allowancesTable()
{
    // Columns, right to left: row name, rate, "X", count, rate group 1, rate group 2.
    // The rate captions are placeholders until the statement preview sets them.
    const auto rateAndSign = [this](const char *rateName, const char *signName, double at) {
        TQRLabel *rate = label(rateName, 307.2, 323.3, at);
        // The rate caption is replaced by placeholder text after label() has looked up its
        // caption.
        rate->Caption = QStringLiteral("QRLabel59");
        rate->Alignment = taCenter;
        TQRLabel *sign = label(signName, 301.9, 305.6, at);
        sign->Caption = QStringLiteral("X");
        sign->Alignment = taLeftJustify;
        return std::pair(rate, sign);
    };
    r_.QRLabel44 = label("QRLabel44", 354.5, 383.1, 100.8);
    std::tie(r_.QRLabel59, r_.QRLabel58) = rateAndSign("QRLabel59", "QRLabel58", 100.8);
    // The count column is centred at x 281.5 to 301.1, rate group 1 fills 245.5 to 271.2 and rate
    // group 2 fills 203.2 to 235.5.
    r_.QRExpr1 = expr("QRExpr1", 281.5, 301.1, 100.8, taCenter);
    r_.QRExpr3 = expr("QRExpr3", 245.5, 271.2, 100.8, taRightJustify);
    r_.QRExpr5 = expr("QRExpr5", 203.2, 235.5, 100.8, taRightJustify);

    r_.QRLabel45 = label("QRLabel45", 354.5, 383.1, 108.0);
    std::tie(r_.QRLabel60, r_.QRLabel61) = rateAndSign("QRLabel60", "QRLabel61", 107.2);
    r_.QRExpr2 = expr("QRExpr2", 281.5, 301.1, 107.2, taCenter);
    r_.QRExpr4 = expr("QRExpr4", 245.5, 271.2, 107.2, taRightJustify);
    r_.QRExpr6 = expr("QRExpr6", 203.2, 235.5, 107.2, taRightJustify);

    // The third row has no rate and no count, only amounts in the two group columns.
    r_.QRLabel48 = label("QRLabel48", 354.5, 383.1, 114.3);
    r_.QRExpr9 = expr("QRExpr9", 245.5, 271.2, 113.5, taRightJustify);
    r_.QRExpr10 = expr("QRExpr10", 203.2, 235.5, 113.5, taRightJustify);

    r_.QRLabel46 = label("QRLabel46", 282.3, 321.5, 123.6);
    r_.QRLabel46->Alignment = taCenter;
    // The last two rows use a wider group 1 column, starting at 237.1 instead of 245.5.
    r_.QRExpr7 = expr("QRExpr7", 237.1, 271.2, 123.6, taRightJustify);
    r_.QRExpr8 = expr("QRExpr8", 203.2, 235.2, 123.6, taRightJustify);

    r_.QRLabel47 = label("QRLabel47", 312.2, 383.2, 130.4);
    r_.QRExpr11 = expr("QRExpr11", 237.1, 271.2, 130.4, taRightJustify);
    r_.QRExpr12 = expr("QRExpr12", 203.2, 235.2, 130.4, taRightJustify);
}

void StatementBuilder::closing()
{
    // The 6.6 mm box height fits the 16-point font set below. The caption is placeholder text,
    // like the rate labels.
    r_.QRLabel62 = label("QRLabel62", 203.2, 383.4, 141.8, 6.6);
    r_.QRLabel62->Caption = QStringLiteral("QRLabel62");
    r_.QRLabel62->Font = font("Arial Narrow", 16);
    r_.QRLabel62->Alignment = taCenter;
    // Turning off transparency is needed for the fill colour set below to be painted.
    r_.QRLabel62->Transparent = false;
    r_.QRLabel62->Color = QRColors::scrollBar();

    const auto line = [this](const char *name, double at) { return label(name, 264.6, 383.2, at); };
    r_.QRLabel49 = line("QRLabel49", 157.0);
    // The place and the date, both against the left edge of their boxes.
    r_.QRDBText18 = field("QRDBText18", settings_, "Commune", 292.1, 313.5, 172.5);
    r_.QRDBText18->Alignment = taLeftJustify;
    r_.QRLabel50 = label("QRLabel50", 251.9, 290.8, 172.5);
    r_.QRLabel50->Alignment = taLeftJustify;
    r_.QRLabel51 = label("QRLabel51", 252.1, 303.5, 179.7);
    r_.QRLabel51->Alignment = taCenter;
    r_.QRLabel52 = line("QRLabel52", 195.8);
    r_.QRLabel53 = line("QRLabel53", 204.6);
    r_.QRLabel54 = line("QRLabel54", 213.4);
    r_.QRLabel55 = line("QRLabel55", 220.5);
    r_.QRLabel56 = label("QRLabel56", 305.2, 344.2, 225.8);
    r_.QRLabel56->Font.Bold = false;
    r_.QRLabel56->Alignment = taCenter;
    r_.QRLabel57 = label("QRLabel57", 252.2, 307.4, 232.8);
    r_.QRLabel57->Alignment = taCenter;
}

} // namespace

void buildExpenseStatement(ExpenseStatementReport &r, QObject *owner, TTable *orders, TTable *settings,
                           TTable *workers)
{
    // Each table is wrapped in a QRTableDataSet, and the builder lives only for this call; its
    // results remain in r.
    StatementBuilder(r, QRTableDataSet::of(orders), QRTableDataSet::of(settings), QRTableDataSet::of(workers))
        .build(owner);
}

std::vector<TQRExpr *> amountExpressions(const ExpenseStatementReport &r)
{
    // These are the ten amount expressions, every one except the count expressions QRExpr1 and
    // QRExpr2.
    return {r.QRExpr3, r.QRExpr4, r.QRExpr5, r.QRExpr6, r.QRExpr7,
            r.QRExpr8, r.QRExpr9, r.QRExpr11, r.QRExpr10, r.QRExpr12};
}

std::vector<TQRExpr *> rateGroupExpressions(const ExpenseStatementReport &r, int group)
{
    // Group 1 is the column ending at 271.2. Any value other than 1 returns group 2's column, so
    // both 0 and 2 give QRExpr5, 6, 8, 10 and 12.
    if (group == 1)
        return {r.QRExpr3, r.QRExpr4, r.QRExpr7, r.QRExpr9, r.QRExpr11};
    return {r.QRExpr5, r.QRExpr6, r.QRExpr8, r.QRExpr10, r.QRExpr12};
}
