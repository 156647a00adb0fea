// korvat-mkdata <folder>: creates an empty data folder with its eight table files.
#include "DataFolderCreate.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: korvat-mkdata <folder>\n");
        return 2;
    }
    try {
        DataFolder::create(args[1]);
        // The accounts of ps.DB are written here, once the login defines how they are set up.
    } catch (const DataFolder::CreateError &error) {
        std::fprintf(stderr, "korvat-mkdata: %s\n", error.what());
        return 1;
    }
    return 0;
}
