// Re-applying the default skin after a hue change on a window the size of the main window
// with a few hundred skinned controls: the re-apply plus a forced repaint of the whole
// window must fit in one frame (16 ms), also when the skin's panels carry a picture
// (256 or 512 pixels square, every pixel of another colour). Opening a skinned window's
// system menu.
#include "bench/OffscreenBenchMain.h"
#include "skin/SkinArchive.h"
#include "skin/SkinArchiveWriter.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "skin/TsSkinProvider.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Window
{
    std::unique_ptr<QWidget> form;
    int controls = 0;
};

// 12 x 6 panels, each with a button, a label and an edit, half of them drawn by a second
// manager that the hue change must not touch.
Window makeWindow(TsSkinManager *other)
{
    Window w;
    w.form = std::make_unique<QWidget>();
    w.form->setLayoutDirection(Qt::RightToLeft);
    w.form->resize(956, 638);
    auto *background = new TsPanel(w.form.get());
    background->setGeometry(0, 0, 956, 638);
    ++w.controls;
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 6; ++col) {
            auto *panel = new TsPanel(background);
            panel->setGeometry(4 + col * 158, 4 + row * 52, 154, 50);
            if ((row + col) % 2)
                panel->setSkinManager(other);
            auto *button = new TsBitBtn(panel);
            button->setGeometry(4, 4, 70, 22);
            button->setCaption(QStringLiteral("موافق"));
            auto *label = new TsLabel(panel);
            label->setGeometry(80, 4, 70, 16);
            label->setCaption(QStringLiteral("الاســـم :"));
            auto *edit = new TsEdit(panel);
            edit->setGeometry(4, 28, 146, 20);
            edit->setText(QStringLiteral("بن علي محمد"));
            w.controls += 4;
        }
    w.form->show();
    return w;
}

// The shipped Acryl with a picture of side x side pixels on its panels, packed into `dir`.
QString pictureSkin(const QTemporaryDir &dir, int side)
{
    QFile shipped(QStringLiteral(KORVAT_BUILT_SKINS "/Acryl.asz"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    auto files = SkinArchive::read(shipped.readAll());
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    files.insert(QStringLiteral("panel.png"), png);
    QByteArray ini = files.value(QStringLiteral("skin.ini"));
    ini.replace("[PANEL]\n", "[PANEL]\nPicture=panel.png\n");
    files.insert(QStringLiteral("skin.ini"), ini);
    QFile out(QDir(dir.path()).filePath(QStringLiteral("Pictured.asz")));
    if (!out.open(QIODevice::WriteOnly) || out.write(SkinArchive::write(files)) < 0)
        return {};
    return dir.path();
}

void reapply(benchmark::State &state, bool repaint, int pictureSide)
{
    TsSkinManager main;
    TsSkinManager other;
    QTemporaryDir dir;
    const QString skins = pictureSide > 0 ? pictureSkin(dir, pictureSide) : QStringLiteral(KORVAT_BUILT_SKINS);
    for (TsSkinManager *m : {&main, &other}) {
        m->setSkinDirectory(skins);
        m->setSkinName(pictureSide > 0 ? QStringLiteral("Pictured") : QStringLiteral("Acryl"));
        if (!m->isSkinned()) {
            state.SkipWithError(m->lastError().toUtf8().constData());
            return;
        }
    }
    Window w = makeWindow(&other);
    QPixmap target(w.form->size());
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 7) % 361;
        main.setHueOffset(hue);
        main.UpdateSkin();
        if (repaint)
            w.form->render(&target);
        benchmark::DoNotOptimize(target);
    }
    state.counters["controls"] = w.controls;
}

void BM_ReapplyAfterHueChange(benchmark::State &state) { reapply(state, false, 0); }
void BM_ReapplyAndRepaintWindow(benchmark::State &state) { reapply(state, true, 0); }
void BM_ReapplyWithSectionPicture(benchmark::State &state) { reapply(state, false, int(state.range(0))); }
void BM_ReapplyAndRepaintWithSectionPicture(benchmark::State &state) { reapply(state, true, int(state.range(0))); }

BENCHMARK(BM_ReapplyAfterHueChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReapplyAndRepaintWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReapplyWithSectionPicture)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReapplyAndRepaintWithSectionPicture)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// Opening the system menu of a skinned window over 20 skins with 512-pixel pictures: the
// menu lists only the skins that load, and must open within a frame (16 ms) each time.
void BM_OpenSystemMenuOverTwentySkins(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString skins = pictureSkin(dir, 512);
    QFile pictured(QDir(skins).filePath(QStringLiteral("Pictured.asz")));
    for (int i = 1; i < 20 && !skins.isEmpty(); ++i)
        pictured.copy(QDir(skins).filePath(QStringLiteral("Pictured%1.asz").arg(i)));
    TsSkinManager manager;
    manager.setSkinDirectory(skins);
    manager.setSkinName(QStringLiteral("Pictured"));
    if (!manager.isSkinned()) {
        state.SkipWithError(manager.lastError().toUtf8().constData());
        return;
    }
    QWidget form;
    auto *provider = new TsSkinProvider(&form);
    provider->setClientSize(QSize(956, 638));
    form.show();
    for (auto _ : state) {
        provider->popupSystemMenu(form.mapToGlobal(QPoint(10, 10)));
        provider->systemMenu()->close();
    }
    if (!provider->skinsGrid() || provider->skinsGrid()->actions().size() != 20)
        state.SkipWithError("the menu did not list the 20 skins");
}
BENCHMARK(BM_OpenSystemMenuOverTwentySkins)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runOffscreenBenchmarks<QApplication>(argc, argv); }
