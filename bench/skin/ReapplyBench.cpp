// Re-applying the default skin after a hue change on a window the size of the main window
// with a few hundred skinned controls: the re-apply plus a forced repaint of the whole
// window must fit in one frame (16 ms).
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdlib>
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

void reapply(benchmark::State &state, bool repaint)
{
    TsSkinManager main;
    TsSkinManager other;
    for (TsSkinManager *m : {&main, &other}) {
        m->setSkinDirectory(QStringLiteral(KORVAT_BUILT_SKINS));
        m->setSkinName(QStringLiteral("Acryl"));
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

void BM_ReapplyAfterHueChange(benchmark::State &state) { reapply(state, false); }
void BM_ReapplyAndRepaintWindow(benchmark::State &state) { reapply(state, true); }

BENCHMARK(BM_ReapplyAfterHueChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReapplyAndRepaintWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
