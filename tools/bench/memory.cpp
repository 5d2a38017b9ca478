#include <fstream>
#include <string>

#include "app/numbered.h"
#include "levels/common/level.h"
#include "tests/players/solve.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/measure.h"

namespace sudsworth::bench {
namespace {

using test::Game;

constexpr int kTours = 5;
/// Showing more frames than one in so many would take longer and load nothing more.
constexpr int kFramesAShowing = 120;

/// The most memory that the process has had resident since the last call, in MiB, as the kernel saw it.
double takePeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
    return kibibytes / 1024;
}

bool playOnToNextLevel(Game& game) {
    if (!solve(game)) return false;
    game.tap(nextButton(game)->screenBox().centre());
    return game.waitUntil([&] { return game.screen<Level>() == nullptr; }) &&
           game.waitUntil([&] { return game.screen<Level>() != nullptr; });
}

}  // namespace

void measureMemory(benchmark::State& state, Machine* machine) {
    Game game(machine->rig());
    Sampler sampler(kFramesAShowing);
    game.aroundStep = [&] {
        game.engine.step();
        game.recording.clear();
        if (sampler.takesFrame()) machine->window().show(game.engine.paint());
    };
    const auto keepMost = [&](const std::string& name, double value) {
        state.counters[name] = std::max(state.counters[name].value, value);
    };

    game.openLevel(1);
    for ([[maybe_unused]] auto turn : state) {
        for (int tour = 1; tour <= kTours; ++tour) {
            for (int level = 1; level <= kLevels; ++level) {
                if (!playOnToNextLevel(game)) return state.SkipWithError("the tour got stuck");
                const double peak = takePeakMemory();
                keepMost(numbered("level_%d_MiB", level), peak);
                keepMost(numbered("tour_%d_MiB", tour), peak);
            }
        }
    }
}

}  // namespace sudsworth::bench
