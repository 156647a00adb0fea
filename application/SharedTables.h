#pragma once
// Field components that two forms declare alike: the classification chain (the worker
// dialog's and the main window's unused copy, with the same names) and the report forms'
// view of the mission orders (every order field but the reduction percent).

#include "data/TField.h"

class TTable;

struct ClassificationFields
{
    TAutoIncField *Table1N = nullptr;
    TStringField *Table1Silk = nullptr;
    TAutoIncField *Table2N = nullptr;
    TStringField *Table2Choba = nullptr;
    TFloatField *Table2N_sl = nullptr;
    TAutoIncField *Table3N = nullptr;
    TStringField *Table3Silk = nullptr;
    TFloatField *Table3N_cho = nullptr;
    TAutoIncField *Table4N = nullptr;
    TStringField *Table4Rotba = nullptr;
    TFloatField *Table4Sinf = nullptr;
    TFloatField *Table4Istidlali = nullptr;
    TFloatField *Table4Is_9 = nullptr;
    TFloatField *Table4N_silk = nullptr;
};

// `corps`, `branches`, `branchCorps` and `grades` over 1silk.db, 2cho.DB, 3slk.DB and 4rotb.DB.
void declareClassificationFields(ClassificationFields &fields, TTable *corps, TTable *branches,
                                 TTable *branchCorps, TTable *grades);

struct ReportOrderFields
{
    TAutoIncField *Table1Num_o_m = nullptr;
    TFloatField *Table1Num_emplo = nullptr;
    TStringField *Table1Num_o_me = nullptr;
    TStringField *Table1Moin = nullptr;
    TStringField *Table1Mawdou_mission = nullptr;
    TStringField *Table1Dahab = nullptr;
    TStringField *Table1Wosol = nullptr;
    TDateField *Table1Date_d_allez = nullptr;
    TStringField *Table1Saa_d_allez = nullptr;
    TDateField *Table1Date_d_router = nullptr;
    TStringField *Table1Saa_d_router = nullptr;
    TStringField *Table1Wassila_nakle = nullptr;
    TStringField *Table1Sayara = nullptr;
    TFloatField *Table1Adad_wajabet = nullptr;
    TFloatField *Table1Adad_mabit = nullptr;
    TCurrencyField *Table1Tot_akl = nullptr;
    TCurrencyField *Table1Tot_iwa = nullptr;
    TCurrencyField *Table1Tot_tran = nullptr;
    TCurrencyField *Table1Total = nullptr;
};

void declareReportOrderFields(ReportOrderFields &fields, TTable *orders);
