/*
 * Declares the fields and indexes of the eight data-folder files and makes the files from that
 * list. The list is built once into a function-local static. findTable looks entries up by file
 * name, and create hands the whole list to TableSchema::createTableFiles.
 */
#include "tools/datafolder/Tables.h"

#include "accounts/PasswordHash.h"

namespace DataFolder {

using TableSchema::TableSpec;

namespace {

// Short aliases, so each field below reads as name, kind and, for text, a size in characters.
constexpr TFieldType Text = TFieldType::ftString;
constexpr TFieldType Number = TFieldType::ftFloat;
constexpr TFieldType Money = TFieldType::ftCurrency;
constexpr TFieldType AutoInc = TFieldType::ftAutoInc;
constexpr TFieldType Date = TFieldType::ftDate;

std::vector<TableSpec> makeTables()
{
    // Each index covers one link field: Num_emplo holds an emp.db Num, and N_sl, N_cho and N_silk
    // hold the N of 1silk.db, 2cho.DB and 3slk.DB. The User size of 5 is the limit maxUserLength
    // reports.
    return {
        {"soci.db",
         {{"Nom_socite", Text, 100}, {"Commune", Text, 100}, {"Dayra", Text, 100}, {"Wellaya", Text, 100},
          {"A", Number}, {"B", Number}, {"A_b", Money}, {"A_b1", Money}, {"A_b2", Money},
          {"C", Number}, {"D", Number}, {"C_d", Money}, {"C_d1", Money}, {"C_d2", Money},
          {"ANNE", Text, 4}, {"Bab", Text, 4}, {"Babf", Text, 4}, {"Bound", Text, 4}},
         {}},
        {"emp.db",
         {{"Num", AutoInc}, {"Nom_prenom", Text, 200}, {"Prenom", Text, 200}, {"Rotba", Text, 100},
          {"Sinf", Number}, {"Istidlali", Number}, {"Silk", Text, 100}, {"Cho3ba", Text, 100},
          {"Silk_cho", Text, 100}, {"Calite_poste", Text, 100}, {"Model", Text, 100}},
         {}},
        {"ordre_mission.DB",
         {{"Num_o_m", AutoInc}, {"Num_emplo", Number}, {"Num_o_me", Text, 9}, {"Moin", Text, 10},
          {"Mawdou_mission", Text, 50}, {"Dahab", Text, 20}, {"Wosol", Text, 20}, {"Date_d_allez", Date},
          {"Saa_d_allez", Text, 5}, {"Date_d_router", Date}, {"Saa_d_router", Text, 5},
          {"Wassila_nakle", Text, 30}, {"Sayara", Text, 30}, {"Adad_wajabet", Number}, {"Adad_mabit", Number},
          {"TAKHFID", Number}, {"Tot_akl", Money}, {"Tot_iwa", Money}, {"Tot_tran", Money}, {"Total", Money}},
         {{"num empl", "Num_emplo"}}},
        {"1silk.db", {{"N", AutoInc}, {"Silk", Text, 30}}, {}},
        {"2cho.DB", {{"N", AutoInc}, {"Choba", Text, 40}, {"N_sl", Number}}, {{"n_slk", "N_sl"}}},
        {"3slk.DB", {{"N", AutoInc}, {"Silk", Text, 40}, {"N_cho", Number}}, {{"n_ch", "N_cho"}}},
        {"4rotb.DB",
         {{"N", AutoInc}, {"Rotba", Text, 50}, {"Sinf", Number}, {"Istidlali", Number}, {"Is_9", Number},
          {"N_silk", Number}},
         {{"n_slk", "N_silk"}}},
        {"ps.DB", {{"N", AutoInc}, {"User", Text, 5}, {"Pass", Text, PasswordHash::MaxLength}}, {}},
    };
}

} // namespace

const std::vector<TableSpec> &tables()
{
    // Built on the first call; the returned reference and findTable's pointers stay valid for the
    // rest of the program.
    static const std::vector<TableSpec> all = makeTables();
    return all;
}

const TableSpec *findTable(const QString &fileName)
{
    // Exact, case-sensitive comparison, so "ps.DB" is found and "ps.db" is not; an unknown name
    // gives nullptr.
    for (const TableSpec &table : tables())
        if (fileName == QLatin1String(table.fileName))
            return &table;
    return nullptr;
}

void create(const QString &folder) { TableSchema::createTableFiles(folder, tables()); }

} // namespace DataFolder
