#pragma once
// A throw-away place to run the program in: a demonstration data folder beside a working
// directory "bin", with the build's skins linked in, as the program expects to find them.
// Used by the snapshot command and the benchmarks.

#include <QString>
#include <QTemporaryDir>

class Workplace
{
public:
    // The demo data, or instead the longest values the reports print: one worker and one
    // order of "جانفي".
    enum Data { Demo, LongestValues };

    // Makes the folders and the data; nobody logs in, so the accounts' passwords are
    // random and thrown away. `skinsFolder` is the build's Velno/Skins.
    explicit Workplace(const QString &skinsFolder, Data data = Demo);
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
