// The statement preview through its real button, for a month of 100 orders of the current
// worker: from the press to both reports built and the statement's first page painted
// (the month table is built when the statement's window closes, which here happens as soon
// as its page is painted; the clock stops when the month table's window shows). Target: one
// frame, 16 ms, once warm. The first press after the program starts is measured apart: it
// runs first in the process, with fonts, pictures and caches cold (so only its first
// repetition is a first press).
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Workplace.h"
#include "bench/application/ProgramBenchMain.h"
#include "data/TTable.h"
#include "report/QRPreview.h"
#include "report/QRPreviewWatch.h"
#include "skin/TsBitBtn.h"
#include "skin/TsSpeedButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

// Calls `shown` when the second preview window of a press is shown.
class ShownSecond : public QObject
{
public:
    explicit ShownSecond(std::function<void()> shown) : shown_(std::move(shown)) { qApp->installEventFilter(this); }
    ~ShownSecond() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TQRStandardPreview *>(watched) && ++windows_ == 2)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
    int windows_ = 0;
};

// The demo program with 100 more January orders of its first worker, on the expenses panel.
class Program
{
public:
    Program() : workplace_(QStringLiteral(KORVAT_BUILT_SKINS))
    {
        addOrders(workplace_.dataFolder(), 100);
        workplace_.enter();
        application_.emplace();
        createForms();
        Form1->Show();
        Form1->sSpeedButton1->click();
        QApplication::processEvents();
    }

    // One press; the seconds until both reports are built and the statement painted: the
    // statement's window closes as soon as its first page is painted, and the month table
    // is built and its window shown when it has.
    static double press()
    {
        QElapsedTimer clock;
        double built = 0;
        ShownSecond second([&] { built = clock.nsecsElapsed() / 1e9; });
        QRPreviewWatch watch([](TQRStandardPreview *window) { window->close(); });
        clock.start();
        Form1->sBitBtn19->click();
        return built;
    }

private:
    static void addOrders(const QString &folder, int count)
    {
        TTable orders;
        orders.setObjectName(QStringLiteral("orders"));
        orders.setDatabaseName(folder);
        orders.setTableName(QStringLiteral("ordre_mission.DB"));
        orders.Open();
        for (int i = 0; i < count; ++i) {
            orders.Append();
            auto set = [&](const char *field, const QString &text) {
                orders.FieldByName(QString::fromLatin1(field))->setAsString(text);
            };
            set("Num_emplo", QStringLiteral("1"));
            set("Moin", QString::fromUtf8("جانفي"));
            set("Mawdou_mission", QStringLiteral("order %1").arg(i));
            set("Dahab", QString::fromUtf8("الأغواط"));
            set("Wosol", QString::fromUtf8("الجزائر"));
            set("Adad_wajabet", QStringLiteral("3"));
            set("Adad_mabit", QStringLiteral("1"));
            for (const char *field : {"Tot_akl", "Tot_iwa", "Tot_tran"})
                orders.FieldByName(QString::fromLatin1(field))->setAsFloat(500.25);
            orders.FieldByName(QStringLiteral("Total"))->setAsFloat(1500.75);
            orders.Post();
        }
    }

    Workplace workplace_;
    std::optional<TApplication> application_;
};

void firstPressOfARun(benchmark::State &state)
{
    Program program;
    for (auto _ : state)
        state.SetIterationTime(Program::press());
    state.SetLabel("the first press after start, 100 orders");
}

void pressWarm(benchmark::State &state)
{
    Program program;
    Program::press();
    for (auto _ : state)
        state.SetIterationTime(Program::press());
    state.SetLabel("100 orders: both reports built, the statement painted");
}

// Registered in this order: the first press is the process's first.
BENCHMARK(firstPressOfARun)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pressWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runProgramBenchmarks(argc, argv); }
