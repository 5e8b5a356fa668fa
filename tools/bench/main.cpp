/*
 * Runs the registered benchmarks on a tuned heap with the log cut to warnings, and fails on an
 * argument that the library does not know.
 */
#include <benchmark/benchmark.h>

#include "engine/core/heap_tuning.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    // As the game's own start does.
    engine::TuneHeap();
    engine::Log::SetThreshold(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
