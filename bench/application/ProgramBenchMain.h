#pragma once
// The main block of a benchmark that runs the program's forms: offscreen, with the
// program's fonts, the platform set up, then the benchmarks registered.

#include "application/Startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

inline int runProgramBenchmarks(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    QApplication platform(argc, argv);
    initPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
