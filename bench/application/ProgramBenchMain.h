#pragma once
// The main block of a benchmark that runs the program's forms: offscreen, with the
// program's fonts, the platform set up, then the benchmarks registered.

#include "application/Startup.h"
#include "bench/OffscreenBenchMain.h"

#include <QApplication>

inline int runProgramBenchmarks(int argc, char **argv)
{
    return runOffscreenBenchmarks<QApplication>(argc, argv, initPlatform);
}
