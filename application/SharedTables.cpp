/*
 * Creates the persistent field components for two shared sets of tables and stores each pointer in
 * the struct the caller passes, replacing what it held. The classification chain uses fixed
 * component names, whatever its tables are called. The order view names each field after its
 * table, so those names follow the table's object name.
 */
#include "application/SharedTables.h"

#include "application/FormKit.h"

using FormKit::declareNamedField;

void declareClassificationFields(ClassificationFields &fields, TTable *corps, TTable *branches,
                                 TTable *branchCorps, TTable *grades)
{
    // Each of the four tables gets its N as an auto-increment field. The numeric links N_sl, N_cho
    // and N_silk are float fields.
    fields.Table1N = declareNamedField<TAutoIncField>(corps, "Table1N", "N");
    // The trailing number is the string field's size: Silk is 30 long on corps but 40 on
    // branchCorps.
    fields.Table1Silk = declareNamedField<TStringField>(corps, "Table1Silk", "Silk", 30);
    fields.Table2N = declareNamedField<TAutoIncField>(branches, "Table2N", "N");
    fields.Table2Choba = declareNamedField<TStringField>(branches, "Table2Choba", "Choba", 40);
    fields.Table2N_sl = declareNamedField<TFloatField>(branches, "Table2N_sl", "N_sl");
    fields.Table3N = declareNamedField<TAutoIncField>(branchCorps, "Table3N", "N");
    fields.Table3Silk = declareNamedField<TStringField>(branchCorps, "Table3Silk", "Silk", 40);
    fields.Table3N_cho = declareNamedField<TFloatField>(branchCorps, "Table3N_cho", "N_cho");
    fields.Table4N = declareNamedField<TAutoIncField>(grades, "Table4N", "N");
    fields.Table4Rotba = declareNamedField<TStringField>(grades, "Table4Rotba", "Rotba", 50);
    fields.Table4Sinf = declareNamedField<TFloatField>(grades, "Table4Sinf", "Sinf");
    fields.Table4Istidlali = declareNamedField<TFloatField>(grades, "Table4Istidlali", "Istidlali");
    fields.Table4Is_9 = declareNamedField<TFloatField>(grades, "Table4Is_9", "Is_9");
    fields.Table4N_silk = declareNamedField<TFloatField>(grades, "Table4N_silk", "N_silk");
}

void declareReportOrderFields(ReportOrderFields &fields, TTable *orders)
{
    using FormKit::declareField;
    // With the orders table named "Table1", each component name matches its struct member, as in
    // "Table1Moin"; any other table name gives other component names.
    fields.Table1Num_o_m = declareField<TAutoIncField>(orders, "Num_o_m");
    fields.Table1Num_emplo = declareField<TFloatField>(orders, "Num_emplo");
    fields.Table1Num_o_me = declareField<TStringField>(orders, "Num_o_me", 9);
    // Moin holds a month name of up to 10 characters.
    fields.Table1Moin = declareField<TStringField>(orders, "Moin", 10);
    fields.Table1Mawdou_mission = declareField<TStringField>(orders, "Mawdou_mission", 50);
    fields.Table1Dahab = declareField<TStringField>(orders, "Dahab", 20);
    fields.Table1Wosol = declareField<TStringField>(orders, "Wosol", 20);
    // Each date has its hour beside it as a 5-character string: Saa_d_allez goes with
    // Date_d_allez, and Saa_d_router with Date_d_router.
    fields.Table1Date_d_allez = declareField<TDateField>(orders, "Date_d_allez");
    fields.Table1Saa_d_allez = declareField<TStringField>(orders, "Saa_d_allez", 5);
    fields.Table1Date_d_router = declareField<TDateField>(orders, "Date_d_router");
    fields.Table1Saa_d_router = declareField<TStringField>(orders, "Saa_d_router", 5);
    fields.Table1Wassila_nakle = declareField<TStringField>(orders, "Wassila_nakle", 30);
    fields.Table1Sayara = declareField<TStringField>(orders, "Sayara", 30);
    // Adad_wajabet and Adad_mabit are float fields, while the four totals are currency fields.
    fields.Table1Adad_wajabet = declareField<TFloatField>(orders, "Adad_wajabet");
    fields.Table1Adad_mabit = declareField<TFloatField>(orders, "Adad_mabit");
    fields.Table1Tot_akl = declareField<TCurrencyField>(orders, "Tot_akl");
    fields.Table1Tot_iwa = declareField<TCurrencyField>(orders, "Tot_iwa");
    fields.Table1Tot_tran = declareField<TCurrencyField>(orders, "Tot_tran");
    fields.Table1Total = declareField<TCurrencyField>(orders, "Total");
}
