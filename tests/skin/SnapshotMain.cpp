// korvat-skin-snapshot <output folder> <skins folder>: the sample window in each of the six
// skins, then in each with a hue offset and a saturation, as PNG files.
#include "skin/TsSkinManager.h"
#include "skin/TsSkinProvider.h"
#include "tests/skin/SampleWindow.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints each written path on standard output and reports each failure on standard error, so the
// run's output lists the files it made.
bool save(const QPixmap &picture, const QString &file)
{
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// Two managers on one window, before and after a hue change of the default one: only what
// the default manager draws changes. Then the system menu with its skin list.
bool otherShots(const QDir &out, TsSkinManager &manager)
{
    // A second manager reads the same skin folder but loads DarkMetro. The sample window is built
    // with it, while the default manager switches to Acryl.
    TsSkinManager other;
    other.setSkinDirectory(manager.SkinDirectory());
    other.setSkinName(QStringLiteral("DarkMetro"));
    manager.setHueOffset(0);
    manager.setSaturation(0);
    manager.setSkinName(QStringLiteral("Acryl"));
    SampleWindow window = makeSampleWindow(&other);
    window.form->show();
    bool ok = save(window.form->grab(), out.filePath(QStringLiteral("TwoManagers-h0.png")));
    // The hue change takes effect through UpdateSkin. Only what the default manager draws should
    // change between the two pictures.
    manager.setHueOffset(120);
    manager.UpdateSkin();
    ok = ok && save(window.form->grab(), out.filePath(QStringLiteral("TwoManagers-h120.png")));
    window.provider->popupSystemMenu(window.form->mapToGlobal(QPoint(900, 30)));
    ok = ok && save(window.provider->systemMenu()->grab(), out.filePath(QStringLiteral("SystemMenu.png")));
    // The skin submenu exists only when skins were offered, so its picture is optional.
    if (QMenu *skins = window.provider->skinsMenu()) {
        skins->popup(window.form->mapToGlobal(QPoint(700, 40)));
        ok = ok && save(skins->grab(), out.filePath(QStringLiteral("SkinMenu.png")));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // The last argument 0 keeps any value already set in the environment. Both variables must be
    // set before QApplication is built, because it reads the platform then.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    QApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means a skin did not load or a file could not be written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvat-skin-snapshot <output folder> <skins folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    TsSkinManager manager;
    manager.setSkinDirectory(QString::fromLocal8Bit(argv[2]));
    SampleWindow window = makeSampleWindow();
    window.form->show();
    struct Shot { const char *skin; int hue; int saturation; };
    const Shot shots[] = {{"Acryl", 0, 0}, {"AutumnSky", 0, 0}, {"AlterMetro", 0, 0}, {"Aluminium", 0, 0},
                          {"DarkMetro", 0, 0}, {"Air", 0, 0}, {"Acryl", 140, 40}, {"AutumnSky", 200, 0},
                          {"AlterMetro", 90, 60}, {"Aluminium", 30, 100}, {"DarkMetro", 300, 30}, {"Air", 0, -100}};
    for (const Shot &shot : shots) {
        // Hue and saturation go back to 0 before each load, so each shot starts from the skin's
        // own colours. The shot's values then take effect through UpdateSkin.
        manager.setHueOffset(0);
        manager.setSaturation(0);
        manager.setSkinName(QString::fromLatin1(shot.skin));
        if (!manager.isSkinned()) {
            std::fprintf(stderr, "%s\n", qPrintable(manager.lastError()));
            return 1;
        }
        manager.setHueOffset(shot.hue);
        manager.setSaturation(shot.saturation);
        manager.UpdateSkin();
        // For example, Acryl with hue 140 and saturation 40 gives "Acryl-h140-s40.png".
        const QString file = out.filePath(QStringLiteral("%1-h%2-s%3.png").arg(QString::fromLatin1(shot.skin)).arg(shot.hue).arg(shot.saturation));
        if (!window.form->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return otherShots(out, manager) ? 0 : 1;
}
