#pragma once
// A place to run the program in over a bench data folder: a "bin" folder as the working
// directory with ../Velno/DATA linked to the data folder and ../Velno/Skins to the build's
// skins, as the program expects to find them.

#include <QString>
#include <QTemporaryDir>

class BenchPlace
{
public:
    BenchPlace(const QString &dataFolder, const QString &skinsFolder);
    // Puts the previous working directory back when entered.
    ~BenchPlace();
    BenchPlace(const BenchPlace &) = delete;
    BenchPlace &operator=(const BenchPlace &) = delete;

    QString bin() const;
    // Makes "bin" the working directory.
    void enter();

private:
    QTemporaryDir root_;
    QString previous_;
};
