#pragma once
// The main block of a benchmark that draws: offscreen, with the program's own fonts file,
// the given application class, an optional set-up once it exists, then the benchmarks
// registered.

#include <benchmark/benchmark.h>

#include <cstdlib>

template <typename Platform> int runOffscreenBenchmarks(int argc, char **argv, void (*setUp)() = nullptr)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    Platform platform(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
