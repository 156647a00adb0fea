// Start-up to the first drawing of the login window, against a bare Qt window of one
// Arabic label, on real X (run it under Xvfb):
//
//   Xvfb :36 -screen 0 1280x1024x24 -nolisten tcp &
//   DISPLAY=:36 build/bench/startup/startup_bench [--rounds N] [--folders demo,1m,10m]
//                                                 [--program PATH]
//
// (--program times another build of the program, to compare before and after a change.)
// Each round starts the bare window and then the program once on each data folder, one
// after another (never two at once), and takes each program's time over the bare
// window's of the same round; the medians of those ratios are printed with the medians of
// the times. A first round warms the caches and is not counted. The 1M and 10M folders
// are made on first use (the 10M one takes a few minutes and 1.5 GB under /tmp).
#include "application/Workplace.h"
#include "bench/data/BenchFolder.h"
#include "bench/data/BenchPlace.h"
#include "bench/startup/FirstFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr double kGoal = 1.5;
constexpr int kTimeoutMs = 60000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A place to start the program in: "bin" as the working directory, with ../Velno/DATA
// and ../Velno/Skins beside it.
struct Place
{
    QString label;
    std::unique_ptr<Workplace> demo;   // the demo folder lives in its own workplace
    std::unique_ptr<BenchPlace> linked;
    QString bin;
};

Place demoPlace()
{
    Place place{QStringLiteral("demo"), std::make_unique<Workplace>(QStringLiteral(KORVAT_BUILT_SKINS)), nullptr, {}};
    place.bin = QFileInfo(place.demo->dataFolder()).dir().filePath(QStringLiteral("../bin"));
    return place;
}

Place linkedPlace(const QString &label, const QString &dataFolder)
{
    Place place{label, nullptr, std::make_unique<BenchPlace>(dataFolder, QStringLiteral(KORVAT_BUILT_SKINS)), {}};
    place.bin = place.linked->bin();
    return place;
}

FirstFrame::Launch launchOf(const QString &program, const QString &workingDirectory)
{
    return {{program.toStdString()},
            QDir::cleanPath(workingDirectory).toStdString(),
            {"FONTCONFIG_FILE=" KORVAT_FONTCONFIG_FILE, "QT_QPA_PLATFORM=xcb"}};
}

struct Options
{
    int rounds = 11;
    QString program = QStringLiteral(KORVAT_PROGRAM);
    QStringList folders = {QStringLiteral("demo"), QStringLiteral("1m"), QStringLiteral("10m")};
};

std::optional<Options> parse(const QStringList &args)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            options.rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--program") && i + 1 < args.size())
            options.program = args[++i];
        else if (args[i] == QLatin1String("--folders") && i + 1 < args.size())
            options.folders = args[++i].split(u',', Qt::SkipEmptyParts);
        else
            return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(app.arguments().mid(1));
    const char *display = std::getenv("DISPLAY");
    if (!options || display == nullptr) {
        std::fprintf(stderr, "usage: DISPLAY=:N startup_bench [--rounds N] [--folders demo,1m,10m] [--program PATH]\n");
        return 2;
    }
    std::vector<Place> places;
    for (const QString &folder : options->folders) {
        if (folder == QLatin1String("demo"))
            places.push_back(demoPlace());
        else if (folder == QLatin1String("1m"))
            places.push_back(linkedPlace(folder, BenchFolder::ensure(BenchFolder::kOrders)));
        else if (folder == QLatin1String("10m"))
            places.push_back(linkedPlace(folder, BenchFolder::ensure(BenchFolder::kManyOrders)));
        else
            return std::fprintf(stderr, "unknown folder %s\n", qPrintable(folder)), 2;
    }

    FirstFrame watcher(display);
    const auto time = [&](const FirstFrame::Launch &launch) {
        const std::optional<double> ms = watcher.measure(launch, kTimeoutMs);
        if (!ms) {
            std::fprintf(stderr, "%s drew nothing\n", launch.argv[0].c_str());
            std::exit(1);
        }
        return *ms;
    };
    std::vector<double> bare;
    std::vector<std::vector<double>> program(places.size());
    std::vector<std::vector<double>> ratios(places.size());
    for (int round = 0; round <= options->rounds; ++round) {
        const double floor = time(launchOf(QStringLiteral(KORVAT_BARE_WINDOW), places.front().bin));
        std::vector<double> times;
        for (const Place &place : places)
            times.push_back(time(launchOf(options->program, place.bin)));
        if (round == 0)
            continue; // warms the caches
        bare.push_back(floor);
        for (size_t i = 0; i < places.size(); ++i) {
            program[i].push_back(times[i]);
            ratios[i].push_back(times[i] / floor);
        }
    }
    std::printf("start-up to the first drawn frame, %d rounds, medians (goal: ratio <= %.1f)\n", options->rounds, kGoal);
    std::printf("  bare window          %7.1f ms\n", median(bare));
    bool met = true;
    for (size_t i = 0; i < places.size(); ++i) {
        const double ratio = median(ratios[i]);
        met = met && ratio <= kGoal;
        std::printf("  program, %-10s %7.1f ms   ratio %.2f\n", qPrintable(places[i].label), median(program[i]), ratio);
    }
    return met ? 0 : 1;
}
