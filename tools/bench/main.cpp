/*
 * Runs the benchmarks, unless a lone argument picks another mode: `--floor` shows the yardstick
 * without end, `--bare` answers requests for it on standard input. The benchmarks share one
 * Machine, handed to each as a pointer, so it has to live until RunSpecifiedBenchmarks returns.
 */
#include <chrono>
#include <iostream>
#include <string_view>
#include <thread>

#include "platform/desktop/heap.h"
#include "tools/bench/bare_program.h"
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
    add("Resting", measureResting)
        ->Arg(kHomeScreen)
        ->Arg(kLevelList)
        ->DenseRange(1, kLevels)
        ->Arg(kBetweenLevels)
        ->Arg(kExitPopup)
        ->Arg(kPlayMorePopup)
        ->Iterations(1);
    add("Scribbling", measureScribbling)->Iterations(300);
    benchmark::RunSpecifiedBenchmarks();
}

/// What the game at rest is measured against: one full-screen picture, shown 60 times a second, until the
/// program is stopped.
[[noreturn]] void showFloor() {
    Machine machine;
    // Each deadline is counted from the one before, not from the present time, so a late wake-up
    // does not slow the frames that follow.
    for (auto next = std::chrono::steady_clock::now();;
         next += std::chrono::nanoseconds(1'000'000'000 / 60)) {
        machine.showPicture();
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    // `--bare` is the yardstick of `Play`, which starts the program so.
    const bool benchmarks = mode != "--floor" && mode != "--bare";
    // Initialize takes the flags it knows out of argv, so whatever is left afterwards is reported
    // as unrecognised.
    if (benchmarks) benchmark::Initialize(&argc, argv);
    if (benchmarks && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        if (mode == "--floor") showFloor();
        benchmarks ? run() : answerPictures();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Under `--bare` standard output carries the answers to the parent, so the message must go
        // to standard error.
        std::cerr << "sudsworth-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
