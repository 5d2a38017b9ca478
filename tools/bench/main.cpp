#include <iostream>

#include "platform/desktop/heap.h"
#include "tools/bench/benchmarks.h"

namespace {

using namespace sudsworth::bench;

void run() {
    platform::keepHeapLean();
    Machine machine;
    benchmark::AddCustomContext("renderer", machine.rendererName());
    const auto add = [&machine](const char* name, auto measure) {
        return benchmark::RegisterBenchmark(name, measure, &machine)->Unit(benchmark::kMillisecond);
    };
    add("Memory", measureMemory)->Iterations(1);  // first, while the process is fresh
    add("Opening", measureOpening)->DenseRange(1, kLevels)->Iterations(15);
    add("Play", measurePlay)->DenseRange(1, kLevels)->Iterations(1);
    add("Resting", measureResting)->Arg(kHomeScreen)->Arg(kLevelList)->DenseRange(1, kLevels)->Iterations(1);
    add("Scribbling", measureScribbling)->Iterations(300);
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "sudsworth-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
