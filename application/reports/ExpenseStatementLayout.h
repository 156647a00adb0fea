#pragma once
// The expense statement: one A3 landscape page of two framed panels, the statement
// proper on the left and the summary on the right. Its sums run over the worker's
// orders of the month; the statement preview sets the rate captions, the amount in
// words and which amount column is black (the other prints white on white).

#include "report/QRBands.h"
#include "report/QRItems.h"

class TTable;

struct ExpenseStatementReport
{
    TQuickRep *QuickRep1 = nullptr;
    TQRBand *SummaryBand1 = nullptr;     // every printed item of the statement
    TQRSubDetail *QRSubDetail3 = nullptr; // over the orders: prints nothing, drives the sums
    TQRSubDetail *QRSubDetail1 = nullptr; // no data set: no effect

    TQRShape *QRShape1 = nullptr; // the left panel
    TQRShape *QRShape2 = nullptr; // the right panel
    TQRShape *QRShape3 = nullptr; // the person box

    TQRLabel *QRLabel1 = nullptr;
    TQRLabel *QRLabel2 = nullptr;
    TQRLabel *QRLabel4 = nullptr;
    TQRLabel *QRLabel5 = nullptr;
    TQRLabel *QRLabel6 = nullptr;
    TQRLabel *QRLabel7 = nullptr;
    TQRLabel *QRLabel8 = nullptr;
    TQRLabel *QRLabel9 = nullptr;
    TQRLabel *QRLabel10 = nullptr;
    TQRLabel *QRLabel12 = nullptr;
    TQRLabel *QRLabel13 = nullptr;
    TQRLabel *QRLabel14 = nullptr;
    TQRLabel *QRLabel15 = nullptr;
    TQRLabel *QRLabel16 = nullptr;
    TQRLabel *QRLabel17 = nullptr;
    TQRLabel *QRLabel19 = nullptr;
    TQRLabel *QRLabel20 = nullptr;
    TQRLabel *QRLabel21 = nullptr;
    TQRLabel *QRLabel22 = nullptr;
    TQRLabel *QRLabel23 = nullptr;
    TQRLabel *QRLabel24 = nullptr;
    TQRLabel *QRLabel25 = nullptr;
    TQRLabel *QRLabel26 = nullptr;
    TQRLabel *QRLabel27 = nullptr;
    TQRLabel *QRLabel28 = nullptr;
    TQRLabel *QRLabel29 = nullptr;
    TQRLabel *QRLabel30 = nullptr;
    TQRLabel *QRLabel31 = nullptr;
    TQRLabel *QRLabel32 = nullptr;
    TQRLabel *QRLabel33 = nullptr;
    TQRLabel *QRLabel34 = nullptr;
    TQRLabel *QRLabel35 = nullptr;
    TQRLabel *QRLabel36 = nullptr;
    TQRLabel *QRLabel37 = nullptr;
    TQRLabel *QRLabel38 = nullptr;
    TQRLabel *QRLabel39 = nullptr;
    TQRLabel *QRLabel40 = nullptr;
    TQRLabel *QRLabel41 = nullptr;
    TQRLabel *QRLabel42 = nullptr;
    TQRLabel *QRLabel43 = nullptr;
    TQRLabel *QRLabel44 = nullptr;
    TQRLabel *QRLabel45 = nullptr;
    TQRLabel *QRLabel46 = nullptr;
    TQRLabel *QRLabel47 = nullptr;
    TQRLabel *QRLabel48 = nullptr;
    TQRLabel *QRLabel49 = nullptr;
    TQRLabel *QRLabel50 = nullptr;
    TQRLabel *QRLabel51 = nullptr;
    TQRLabel *QRLabel52 = nullptr;
    TQRLabel *QRLabel53 = nullptr;
    TQRLabel *QRLabel54 = nullptr;
    TQRLabel *QRLabel55 = nullptr;
    TQRLabel *QRLabel56 = nullptr;
    TQRLabel *QRLabel57 = nullptr;
    TQRLabel *QRLabel58 = nullptr;
    TQRLabel *QRLabel59 = nullptr;
    TQRLabel *QRLabel60 = nullptr;
    TQRLabel *QRLabel61 = nullptr;
    TQRLabel *QRLabel62 = nullptr;
    TQRLabel *QRLabel63 = nullptr;

    TQRDBText *QRDBText1 = nullptr;
    TQRDBText *QRDBText2 = nullptr;
    TQRDBText *QRDBText3 = nullptr;
    TQRDBText *QRDBText4 = nullptr;
    TQRDBText *QRDBText5 = nullptr;
    TQRDBText *QRDBText6 = nullptr;
    TQRDBText *QRDBText7 = nullptr;
    TQRDBText *QRDBText8 = nullptr;
    TQRDBText *QRDBText9 = nullptr;
    TQRDBText *QRDBText10 = nullptr;
    TQRDBText *QRDBText11 = nullptr;
    TQRDBText *QRDBText12 = nullptr;
    TQRDBText *QRDBText13 = nullptr;
    TQRDBText *QRDBText14 = nullptr;
    TQRDBText *QRDBText15 = nullptr;
    TQRDBText *QRDBText16 = nullptr;
    TQRDBText *QRDBText17 = nullptr;
    TQRDBText *QRDBText18 = nullptr;

    TQRExpr *QRExpr1 = nullptr;
    TQRExpr *QRExpr2 = nullptr;
    TQRExpr *QRExpr3 = nullptr;
    TQRExpr *QRExpr4 = nullptr;
    TQRExpr *QRExpr5 = nullptr;
    TQRExpr *QRExpr6 = nullptr;
    TQRExpr *QRExpr7 = nullptr;
    TQRExpr *QRExpr8 = nullptr;
    TQRExpr *QRExpr9 = nullptr;
    TQRExpr *QRExpr10 = nullptr;
    TQRExpr *QRExpr11 = nullptr;
    TQRExpr *QRExpr12 = nullptr;
};

// Builds the report on `owner` (which owns it). `orders` is the form's own view of the
// worker's orders (named Table1 in the expressions), `settings` the establishment's
// record and `workers` the current worker.
void buildExpenseStatement(ExpenseStatementReport &r, QObject *owner, TTable *orders, TTable *settings,
                           TTable *workers);

// The ten amount expressions in the order the preview colours them white.
std::vector<TQRExpr *> amountExpressions(const ExpenseStatementReport &r);
// The five of rate group 1 or 2 (meals, lodging, total, transport, grand total), in the
// order the preview colours them black.
std::vector<TQRExpr *> rateGroupExpressions(const ExpenseStatementReport &r, int group);
