#include <thread>

#include "tools/bench/benchmarks.h"
#include "tools/bench/measure.h"

namespace sudsworth::bench {
namespace {

using test::Game;

constexpr int kRounds = 3;
constexpr int kFramesARound = 60;
/// Until every level's hint has begun.
constexpr Seconds kSettling = 5s;
constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

/// The process's CPU time a frame while `frame` runs 60 times a second, as a window's frames do.
double paced(Machine& machine, const auto& frame) {
    const Stopwatch work(Clock::Process);
    auto next = std::chrono::steady_clock::now();
    for (int turn = 0; turn < kFramesARound; ++turn) {
        frame();
        std::this_thread::sleep_until(next += kFramePeriod);
    }
    machine.finish();
    return work.milliseconds() / kFramesARound;
}

bool settleOn(Game& game, const char* screen) {
    return game.waitUntil([&] { return game.screenName() == screen; }) && (game.wait(kSettling), true);
}

/// Leads the game to the screen of the benchmark and leaves it there.
bool reach(Game& game, int screen) {
    if (screen > 0) return game.openLevel(screen) && (game.wait(kSettling), true);
    game.launch();
    if (!settleOn(game, "MainScreen")) return false;
    if (screen == kHomeScreen) return true;
    game.tap(game.sprite("play_button_msvum.png").screenBox().centre());
    return settleOn(game, "LevelScreenScrollNew");
}

}  // namespace

// By turns with the yardstick, so that a change in the machine's pace affects both alike.
void measureResting(benchmark::State& state, Machine* machine) {
    Game game(machine->rig());
    if (!reach(game, static_cast<int>(state.range(0))))
        return state.SkipWithError("the screen was not reached");
    machine->window().show(game.engine.paint());

    Samples floors;
    Samples rests;
    Samples unchanged;
    int shown = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (int round = 0; round < kRounds; ++round) {
            floors.add(paced(*machine, [&] { machine->showPicture(); }));
            rests.add(paced(*machine, [&] {
                game.step();
                shown += machine->window().show(game.engine.paint()) ? 1 : 0;
            }));
            unchanged.add(paced(*machine, [&] { machine->window().show(game.engine.paint()); }));
        }
    }
    state.counters["floor_ms"] = floors.median();
    state.counters["rest_ms"] = rests.median();
    state.counters["rest_ratio"] = rests.median() / floors.median();
    state.counters["unchanged_ms"] = unchanged.median();
    state.counters["unchanged_ratio"] = unchanged.median() / floors.median();
    const auto frames =
        static_cast<double>(kRounds * kFramesARound) * static_cast<double>(state.iterations());
    state.counters["shown_share"] = shown / frames;
}

}  // namespace sudsworth::bench
