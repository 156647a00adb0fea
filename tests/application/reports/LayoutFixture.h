/*
 * SetUp makes a temporary DATA folder, fills its settings and one worker through ReportTables,
 * then builds the expense statement and the month table over those tables, both parented to the
 * one owner object. Tests make orders with order() and read the built pages back with printed()
 * and textOf(), which place an item by the top of its band on the paper.
 */
#pragma once
// A data folder with an establishment, a worker and the two reports built over the
// tables as the forms declare them.

#include "application/reports/ExpenseStatementLayout.h"
#include "application/reports/MonthTableLayout.h"
#include "regional/Regional.h"
#include "report/QRPage.h"
#include "tests/support/PageQueries.h"
#include "tests/support/ReportTables.h"
#include "tools/datafolder/Tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An invalid temporary directory stops SetUp here, before any folder or report is made.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/DATA");
        DataFolder::create(folder);
        tables = std::make_unique<ReportTables>(folder);
        tables->setSettings(u("مديرية النقل"), u("بوفاريك"), QStringLiteral("2024"));
        tables->addWorker(u("بن علي"), u("محمد"), 12);
        // Both builds read members of tables, so tables must be created and filled first.
        buildExpenseStatement(statement, &owner, tables->statementOrders, tables->settings, tables->workers);
        buildMonthTable(monthTable, &owner, tables->monthOrders, tables->settings);
    }

    static QString u(const char *text) { return QString::fromUtf8(text); }

    // Every order gets the same subject, route and leave and return dates; only the month and the
    // five amounts come from the caller.
    SampleOrder order(const QString &month, double meals, double nights, double meal, double lodging,
                      double transport) const
    {
        SampleOrder o;
        o.month = month;
        o.subject = u("مهمة");
        o.from = u("الجزائر");
        o.to = u("وهران");
        o.leave = QDate(2024, 1, 8);
        o.back = QDate(2024, 1, 9);
        o.meals = meals;
        o.nights = nights;
        o.meal = meal;
        o.lodging = lodging;
        o.transportAmount = transport;
        return o;
    }

    // The text primitive printed for `item` when its band stands at `bandTop` on the paper.
    static const QRPrimitive *printed(const QRPage &page, const TQRPrintable *item, double bandTop, double left = 10)
    {
        return printedBy(page, item, bandTop, left);
    }
    static QString textOf(const QRPage &page, const TQRPrintable *item, double bandTop, double left = 10)
    {
        return textPrintedBy(page, item, bandTop, left);
    }

    // Declared first, so it is constructed before and destroyed after every other member.
    Regional::Scoped pin{QLocale(QStringLiteral("en_US"))};
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<ReportTables> tables;
    QObject owner;
    ExpenseStatementReport statement;
    MonthTableReport monthTable;
};
