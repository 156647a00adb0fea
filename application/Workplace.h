#pragma once
// A throw-away place to run the program in: a demonstration data folder beside a working
// directory "bin", with the build's skins linked in, as the program expects to find them.
// Used by the snapshot command and the benchmarks.

#include <QString>
#include <QTemporaryDir>

class Workplace
{
public:
    // Makes the folders and the demo data; nobody logs in, so the accounts' passwords
    // are random and thrown away. `skinsFolder` is the build's Velno/Skins.
    explicit Workplace(const QString &skinsFolder);
    // Puts the previous working directory back.
    ~Workplace();
    Workplace(const Workplace &) = delete;
    Workplace &operator=(const Workplace &) = delete;

    // Makes "bin" the working directory.
    void enter();
    QString dataFolder() const;

private:
    QTemporaryDir root_;
    QString previous_;
};
