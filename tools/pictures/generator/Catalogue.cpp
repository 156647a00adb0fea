/*
 * Builds the list of every embedded picture by pairing each resource path from Pictures with a
 * pixel size, an opacity flag and a drawing closure. Icon designs go through icon(), which centres
 * a square of design units in the picture and scales it to fit, while scenes are called with the
 * picture's own size. Each closure holds copies of the size, the design pointer and the unit
 * count, so a PictureSpec can still be drawn after catalogue() returns. relativePath and isJpeg
 * read only resourcePath, so both rely on each path starting with the Pictures prefix.
 */
#include "tools/pictures/generator/Catalogue.h"

#include "tools/pictures/Pictures.h"
#include "tools/pictures/generator/Backgrounds.h"
#include "tools/pictures/generator/Icons.h"

#include <QPainter>

namespace {
// An icon design scaled into a square of side pixels, centred in a picture of size.
PictureSpec icon(const char *path, QSize size, void (*design)(QPainter &), double units)
{
    // For a 16 x 14 picture, side is 14, so the painter moves by (1, 0) and scales by 14/32 =
    // 0.4375. A 32-unit design then fills a 14-pixel square centred across the width.
    return {QString::fromLatin1(path), size, false, [size, design, units](QPainter &p) {
                const qreal side = qMin(size.width(), size.height());
                p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
                p.scale(side / units, side / units);
                design(p);
            }};
}

PictureSpec ribbon(const char *path, void (*design)(QPainter &))
{
    return icon(path, QSize(32, 32), design, Ribbon::units);
}

PictureSpec tab(const char *path, void (*design)(QPainter &))
{
    return icon(path, QSize(16, 16), design, Tabs::units);
}

// Action designs share one unit count but are drawn at many sizes, so the size is passed in;
// ribbon and tab pictures each have a single fixed size.
PictureSpec action(const char *path, QSize size, void (*design)(QPainter &))
{
    return icon(path, size, design, Actions::units);
}

PictureSpec scene(const char *path, QSize size, bool opaque, void (*design)(QPainter &, QSizeF))
{
    // Scenes get no transform: the design receives the size as QSizeF and lays itself out in
    // pixels.
    return {QString::fromLatin1(path), size, opaque, [size, design](QPainter &p) { design(p, QSizeF(size)); }};
}
} // namespace

QString PictureSpec::relativePath() const
{
    // Drops the resource prefix, so ":/pictures/glyphs/ok-16.png" gives "glyphs/ok-16.png".
    return resourcePath.mid(QStringLiteral(":/pictures/").size());
}

bool PictureSpec::isJpeg() const
{
    // The test is case-sensitive and only ".jpg" counts; among the catalogue's paths only the
    // login background matches.
    return resourcePath.endsWith(QStringLiteral(".jpg"));
}

std::vector<PictureSpec> catalogue()
{
    using namespace Pictures;
    // Pictures::Ribbon and Pictures::Tabs share their names with the design namespaces ::Ribbon
    // and ::Tabs. With the using-directive above, a bare Ribbon would be ambiguous, so every such
    // use is written out in full.
    return {
        action(Glyphs::ok16, {16, 16}, Actions::ok),
        action(Glyphs::cancel16, {16, 16}, Actions::cancel),
        action(Glyphs::ok16x14, {16, 14}, Actions::ok),
        action(Glyphs::cancel16x17, {16, 17}, Actions::cancel),
        scene(Login::background, {450, 278}, true, Backgrounds::login),

        ribbon(Pictures::Ribbon::home, ::Ribbon::home),
        ribbon(Pictures::Ribbon::workers, ::Ribbon::workers),
        ribbon(Pictures::Ribbon::expenses, ::Ribbon::expenses),
        ribbon(Pictures::Ribbon::emptyData, ::Ribbon::emptyData),
        ribbon(Pictures::Ribbon::classification, ::Ribbon::classification),
        ribbon(Pictures::Ribbon::accounting, ::Ribbon::accounting),
        ribbon(Pictures::Ribbon::establishment, ::Ribbon::establishment),
        ribbon(Pictures::Ribbon::users, ::Ribbon::users),
        ribbon(Pictures::Ribbon::about, ::Ribbon::about),

        tab(Pictures::Tabs::corps, ::Tabs::corps),
        tab(Pictures::Tabs::branch, ::Tabs::branch),
        tab(Pictures::Tabs::mainMenu, ::Tabs::mainMenu),
        tab(Pictures::Tabs::appearance, ::Tabs::appearance),
        tab(Pictures::Tabs::branchCorps, ::Tabs::branchCorps),
        tab(Pictures::Tabs::grade, ::Tabs::grade),
        tab(Pictures::Tabs::information, ::Tabs::information),

        scene(Main::home, {711, 439}, true, Backgrounds::home),
        scene(Main::pictureColumn, {223, 521}, true, Backgrounds::pictureColumn),
        scene(Main::information, {65, 73}, false, Backgrounds::information),
        scene(Main::bottomEmblem, {41, 41}, false, Backgrounds::bottomEmblem),
        action(Main::bottomCalendar, {25, 25}, Actions::calendar),
        action(Main::bottomCoins, {25, 25}, Actions::coins),
        action(Main::bottomCar, {25, 25}, Actions::car),
        action(Main::close, {16, 16}, Actions::exit),

        action(Workers::add, {30, 30}, Actions::addWorker),
        action(Workers::edit, {29, 29}, Actions::editWorker),
        action(Workers::remove, {29, 29}, Actions::deleteWorker),
        action(WorkerDialog::edit, {48, 48}, Actions::editSheet),
        action(WorkerDialog::save, {48, 48}, Actions::save),

        scene(Expenses::background, {713, 439}, true, Backgrounds::expenses),
        scene(Expenses::buttonPanel, {209, 433}, true, Backgrounds::buttonPanel),
        action(Expenses::preview, {24, 24}, Actions::preview),
        action(Expenses::addOrder, {24, 24}, Actions::addOrder),
        action(Expenses::editOrder, {24, 24}, Actions::editOrder),
        action(Expenses::deleteOrder, {24, 24}, Actions::deleteOrder),

        scene(Settings::background, {980, 436}, false, Backgrounds::settings),
        scene(Settings::emblem, {128, 128}, false, Backgrounds::settingsEmblem),
        scene(About::picture, {627, 302}, true, Backgrounds::about),
    };
}
