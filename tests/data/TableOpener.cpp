// Opens one table file of a folder as a table component does and prints what happened:
// "opened", or the error's message. Lets a test open a file as another user.
//   table_opener <folder> <file>
#include "data/TTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    try {
        TTable table;
        table.setObjectName(QStringLiteral("T"));
        table.setDatabaseName(args[1]);
        table.setTableName(args[2]);
        table.Open();
        std::printf("opened %d\n", table.RecordCount());
    } catch (const Exception &error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    return 0;
}
