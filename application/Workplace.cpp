/*
 * Builds a temporary tree holding bin, Velno/DATA and a Velno/Skins link, fills the data folder
 * with two accounts and either demo or longest-value data, and moves the working directory into
 * bin and back out again.
 */
#include "application/Workplace.h"

#include "tools/datafolder/Accounts.h"
#include "tools/datafolder/DemoData.h"
#include "tools/datafolder/Tables.h"

#include <QDir>
#include <QFile>
#include <QUuid>

// previous_ is captured before enter() can change the directory, so the destructor restores the
// directory that was current at construction.
Workplace::Workplace(const QString &skinsFolder, Data data) : previous_(QDir::currentPath())
{
    QDir(root_.path()).mkpath(QStringLiteral("bin"));
    QDir(root_.path()).mkpath(QStringLiteral("Velno"));
    QFile::link(skinsFolder, root_.filePath(QStringLiteral("Velno/Skins")));
    DataFolder::create(dataFolder());
    DataFolder::writeAccounts(dataFolder(), {{QStringLiteral("admin"), QUuid::createUuid().toString()},
                                             {QStringLiteral("clrk"), QUuid::createUuid().toString()}});
    if (data == LongestValues)
        DataFolder::writeLongestValues(dataFolder(), QStringLiteral("جانفي"));
    else
        DataFolder::writeDemoData(dataFolder());
}

Workplace::~Workplace() { QDir::setCurrent(previous_); }

void Workplace::enter() { QDir::setCurrent(root_.filePath(QStringLiteral("bin"))); }

QString Workplace::dataFolder() const { return root_.filePath(QStringLiteral("Velno/DATA")); }
