// The benchmarks run with every layer registered, as the game does.
#include <benchmark/benchmark.h>

#include "game/register_layers.h"

int main(int argc, char** argv) {
    rumbler::RegisterLayers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
