#pragma once
// The tables the two reports print, opened as the forms declare them: the settings
// record and the workers on the main form, and each report form's own view of the
// orders, a detail of the workers through "num empl". For the layout tests and the
// benchmark; the forms hold their own.

#include "data/TDataSource.h"
#include "data/TTable.h"

#include <QDate>
#include <QObject>
#include <QString>

struct SampleOrder
{
    QString month;
    QString subject;
    QString from;
    QString to;
    QDate leave;
    QDate back;
    QString leaveTime = QStringLiteral("08:00");
    QString backTime = QStringLiteral("17:30");
    QString transport;
    double meals = 0;
    double nights = 0;
    double meal = 0;      // Tot_akl
    double lodging = 0;   // Tot_iwa
    double transportAmount = 0; // Tot_tran
};

class ReportTables
{
public:
    explicit ReportTables(const QString &folder); // an existing data folder
    ReportTables(const ReportTables &) = delete;
    ReportTables &operator=(const ReportTables &) = delete;

    QObject owner;
    TTable *settings = nullptr;  // soci.db
    TTable *workers = nullptr;   // emp.db
    TDataSource *workerSource = nullptr;
    TTable *statementOrders = nullptr; // the statement's view
    TTable *monthOrders = nullptr;     // the month table's view

    // Both report views to the orders whose month begins with `month`, as the preview does.
    void setMonth(const QString &month);

    void setSettings(const QString &establishment, const QString &commune, const QString &year);
    int addWorker(const QString &name, const QString &firstName, double category);
    // Stored for the current worker; the views read it when they next move to their first record.
    void addOrder(const SampleOrder &order);
    void refresh();
};
