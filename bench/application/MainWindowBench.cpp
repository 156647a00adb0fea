// A track bar move on the real main window: the default manager re-applies its skin and
// the window repaints. The whole must fit in one frame (16 ms).
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Workplace.h"
#include "bench/application/ProgramBenchMain.h"
#include "skin/TsTrackBar.h"

#include <QApplication>
#include <benchmark/benchmark.h>


namespace {

void reapplyAfterTrackBarMove(benchmark::State &state)
{
    Workplace workplace(QStringLiteral(KORVAT_BUILT_SKINS));
    workplace.enter();
    TApplication application;
    Application->Initialize();
    createForms();
    Form1->Show();
    QApplication::processEvents();
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 37) % 361;
        Form1->sTrackBar1->setPosition(hue); // the handler re-applies the default skin
        Form1->repaint();                    // and the window paints at once
    }
    state.SetLabel("main window, default manager's controls recoloured");
}

BENCHMARK(reapplyAfterTrackBarMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runProgramBenchmarks(argc, argv); }
