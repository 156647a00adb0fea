/*
 * Opens the report tables over an existing data folder and fills them with sample records. The
 * constructor opens the settings, the workers and two order views, both details of the workers
 * through the one shared worker source. setMonth filters both order views. setSettings, addWorker
 * and addOrder append or edit, then post. refresh moves the order views back to their first
 * record, which is when they read what addOrder stored. The local helpers set a field, named in
 * Latin-1, either as text or as a number.
 */
#include "tests/support/ReportTables.h"

namespace {

TTable *openTable(QObject *owner, const QString &folder, const char *name, const char *file)
{
    auto *t = new TTable(owner);
    t->setObjectName(QString::fromLatin1(name));
    t->setDatabaseName(folder);
    t->setTableName(QString::fromLatin1(file));
    return t;
}

// The view is a detail of `workers` through the "num empl" index and the worker's Num field, so it
// follows the worker that is current.
TTable *orderView(QObject *owner, const QString &folder, TDataSource *workers)
{
    TTable *t = openTable(owner, folder, "Table1", "ordre_mission.DB");
    t->setIndexName(QStringLiteral("num empl"));
    t->setMasterSource(workers);
    t->setMasterFields(QStringLiteral("Num"));
    return t;
}

void set(TTable *t, const char *field, const QString &text)
{
    t->FieldByName(QString::fromLatin1(field))->setAsString(text);
}

void set(TTable *t, const char *field, double value)
{
    t->FieldByName(QString::fromLatin1(field))->setAsFloat(value);
}

} // namespace

ReportTables::ReportTables(const QString &folder)
{
    settings = openTable(&owner, folder, "Table1", "soci.db");
    workers = openTable(&owner, folder, "Table2", "emp.db");
    workerSource = new TDataSource(&owner);
    workerSource->setDataSet(workers);
    // These are two separate view objects over one file, one for each report, so filtering or
    // moving one leaves the other where it is.
    statementOrders = orderView(&owner, folder, workerSource);
    monthOrders = orderView(&owner, folder, workerSource);
    for (TTable *t : {settings, workers, statementOrders, monthOrders})
        t->Open();
}

void ReportTables::setMonth(const QString &month)
{
    // The trailing * lets Moin match any month that begins with `month`: month "03" gives the
    // filter Moin='03*'.
    const QString filter = QStringLiteral("Moin='") + month + QStringLiteral("*'");
    for (TTable *t : {monthOrders, statementOrders}) {
        t->setFilter(filter);
        t->setFiltered(true);
    }
}

void ReportTables::setSettings(const QString &establishment, const QString &commune, const QString &year)
{
    // An empty settings table gets a record appended; otherwise the current record is edited, so
    // every call after the first edits instead of adding.
    if (settings->IsEmpty())
        settings->Append();
    else
        settings->Edit();
    set(settings, "Nom_socite", establishment);
    set(settings, "Commune", commune);
    set(settings, "Dayra", commune);
    set(settings, "Wellaya", QString::fromUtf8("الجزائر"));
    set(settings, "ANNE", year);
    set(settings, "Bab", QStringLiteral("34"));
    set(settings, "Babf", QStringLiteral("01"));
    set(settings, "Bound", QStringLiteral("12"));
    set(settings, "C", 10);
    set(settings, "A_b", 250);
    set(settings, "A_b1", 900);
    set(settings, "C_d", 200);
    set(settings, "C_d1", 700);
    settings->Post();
}

int ReportTables::addWorker(const QString &name, const QString &firstName, double category)
{
    workers->Append();
    set(workers, "Nom_prenom", name);
    set(workers, "Prenom", firstName);
    set(workers, "Sinf", category);
    set(workers, "Rotba", QString::fromUtf8("متصرف إداري"));
    set(workers, "Istidlali", 578);
    workers->Post();
    // Num is read after Post, so the returned number is the one the posted worker holds.
    return workers->FieldByName(QStringLiteral("Num"))->AsInteger();
}

void ReportTables::addOrder(const SampleOrder &o)
{
    // Orders are written through statementOrders only; monthOrders shows them after refresh moves
    // it back to its first record.
    TTable *t = statementOrders;
    t->Append();
    set(t, "Moin", o.month);
    set(t, "Mawdou_mission", o.subject);
    set(t, "Dahab", o.from);
    set(t, "Wosol", o.to);
    // Invalid dates are skipped and so stay blank; a valid date is stored as the start of its day.
    if (o.leave.isValid())
        t->FieldByName(QStringLiteral("Date_d_allez"))->setAsDateTime(o.leave.startOfDay());
    if (o.back.isValid())
        t->FieldByName(QStringLiteral("Date_d_router"))->setAsDateTime(o.back.startOfDay());
    set(t, "Saa_d_allez", o.leaveTime);
    set(t, "Saa_d_router", o.backTime);
    set(t, "Wassila_nakle", o.transport);
    set(t, "Adad_wajabet", o.meals);
    set(t, "Adad_mabit", o.nights);
    set(t, "Tot_akl", o.meal);
    set(t, "Tot_iwa", o.lodging);
    set(t, "Tot_tran", o.transportAmount);
    set(t, "Total", o.meal + o.lodging + o.transportAmount);
    // Total was set just above to the sum of the three amounts, for example 1200 + 3000 + 800 =
    // 5000.
    t->Post();
}

void ReportTables::refresh()
{
    // Moving each view to its first record is what makes it read the orders added since it last
    // moved.
    for (TTable *t : {statementOrders, monthOrders})
        t->First();
}
