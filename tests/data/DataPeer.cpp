// A second copy of the program on the same data folder: changes or deletes the first record
// of a table file whose field holds a text.
//   data_peer <folder> <file> <field>=<text> change <field>=<text>
//   data_peer <folder> <file> <field>=<text> delete
#include "data/TTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString which = args[3];
    const QString change = args.value(5);
    try {
        TTable table;
        table.setObjectName(QStringLiteral("Peer"));
        table.setDatabaseName(args[1]);
        table.setTableName(args[2]);
        table.Open();
        if (!table.Locate(which.section(u'=', 0, 0), which.section(u'=', 1)))
            return 3;
        if (args[4] == QLatin1String("delete")) {
            table.Delete();
        } else {
            table.Edit();
            table.FieldByName(change.section(u'=', 0, 0))->setAsString(change.section(u'=', 1));
            table.Post();
        }
    } catch (const Exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
