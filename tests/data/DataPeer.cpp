// A second copy of the program on the same data folder: changes or deletes one worker.
//   data_peer <folder> change <Num> <name>
//   data_peer <folder> delete <Num>
#include "data/TTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    try {
        TTable table;
        table.setObjectName(QStringLiteral("Table2"));
        table.setDatabaseName(args[1]);
        table.setTableName(QStringLiteral("emp.db"));
        table.Open();
        if (!table.Locate(QStringLiteral("Num"), args[3].toInt()))
            return 3;
        if (args[2] == QLatin1String("delete")) {
            table.Delete();
        } else {
            table.Edit();
            table.FieldByName(QStringLiteral("Nom_prenom"))->setAsString(args.value(4));
            table.Post();
        }
    } catch (const Exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
