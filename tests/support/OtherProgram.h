#pragma once
// A table file as another program sees it: a connection of its own, never the one that
// this program's tables share, so it reads only what was committed and its writes come
// from outside.

#include <QString>
#include <QStringList>

struct sqlite3;

class OtherProgram
{
public:
    explicit OtherProgram(const QString &path, bool readOnly = false);
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Runs SQL; the engine's message, empty when it succeeded.
    QString run(const QString &sql);

    // One column of the file's records, in creation order: texts as stored, numbers in
    // their shortest form ("12", "87.5"), blanks empty.
    QStringList column(const QString &name);

private:
    sqlite3 *db_ = nullptr;
};
