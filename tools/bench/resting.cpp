#include <thread>

#include "tests/players/solve.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/measure.h"

namespace sudsworth::bench {
namespace {

using test::Game;

constexpr int kRounds = 3;
constexpr int kFramesARound = 60;
/// Until every level's hint has begun.
constexpr Seconds kSettling = 5s;
/// The screen between levels goes on to the next level after about ten seconds.
constexpr Seconds kBriefSettling = 1s;
constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// The level over which the popups are opened.
constexpr int kUnderPopups = 1;

/// The process's CPU time a frame while `frame` runs 60 times a second, as a window's frames do; it is
/// handed the frame's number in the round.
double paced(Machine& machine, const auto& frame) {
    const Stopwatch work(Clock::Process);
    auto next = std::chrono::steady_clock::now();
    for (int turn = 0; turn < kFramesARound; ++turn) {
        frame(turn);
        std::this_thread::sleep_until(next += kFramePeriod);
    }
    machine.finish();
    return work.milliseconds() / kFramesARound;
}

bool settleOn(Game& game, const char* screen, Seconds settling = kSettling) {
    return game.waitUntil([&] { return game.screenName() == screen; }) && (game.wait(settling), true);
}

/// Finishes the last level and takes its Next button.
bool reachBetweenLevels(Game& game) {
    if (!game.openLevel(kLevels) || !test::solve(game)) return false;
    game.tap(test::nextButton(game)->screenBox().centre());
    return settleOn(game, "LoadingScreen_Complete", kBriefSettling);
}

/// Opens a popup over a level by the button of the top strip that shows `button`.
bool reachPopup(Game& game, const char* button, const char* popup) {
    if (!game.openLevel(kUnderPopups)) return false;
    game.wait(kSettling);
    game.tap(game.sprite(button).screenBox().centre());
    return settleOn(game, popup);
}

/// Leads the game to the screen of the benchmark and leaves it there.
bool reach(Game& game, int screen) {
    if (screen > 0) return game.openLevel(screen) && (game.wait(kSettling), true);
    if (screen == kBetweenLevels) return reachBetweenLevels(game);
    if (screen == kExitPopup) return reachPopup(game, "leval_button.png", "Exit_PopUp_Ad_View");
    if (screen == kPlayMorePopup) return reachPopup(game, "QE_Game_Play.png", "PlayArea_NewScreen");
    game.launch();
    if (!settleOn(game, "MainScreen")) return false;
    if (screen == kHomeScreen) return true;
    game.tap(game.sprite("play_button_msvum.png").screenBox().centre());
    return settleOn(game, "LevelScreenScrollNew");
}

struct Pixels {
    double changed = 0;
    double drawn = 0;
    double shown = 0;
};

}  // namespace

// By turns with the yardstick and the limit, so that a change in the machine's pace affects all alike. The
// limit draws and shows in each of its frames as many pixels as the screen's frame of the same number in the
// round before did. Both leave the window's buffer spoilt, so the screen is drawn whole, unmeasured, before
// its round, but with what the renderer keeps apart left as it was: neither touched that, and at rest in the
// game nothing would have it drawn again.
void measureResting(benchmark::State& state, Machine* machine) {
    using FramePixels = platform::SdlRenderer::FramePixels;
    machine->yardstick();
    Game game(machine->rig());
    if (!reach(game, static_cast<int>(state.range(0))))
        return state.SkipWithError("the screen was not reached");

    std::vector<FramePixels> frames(kFramesARound);
    Pixels total;
    int shown = 0;
    const auto rest = [&](int frame) {
        game.step();
        const bool drew = machine->window().show(game.engine.paint());
        frames[frame] = drew ? machine->window().renderer().pixels() : FramePixels{};
        // Where the window's buffer keeps the frame, boxes drawn are joined where that shows them cheaper.
        if (drew) frames[frame].shown = machine->window().shownPixels();
    };
    const auto restore = [&] {
        machine->redraw(game.engine.paint());
        machine->window().showBoxes(machine->window().renderer().changed());
    };
    machine->window().show(game.engine.paint());
    paced(*machine, rest);

    Samples floors;
    Samples limits;
    Samples rests;
    Samples unchanged;
    for ([[maybe_unused]] auto turn : state) {
        for (int round = 0; round < kRounds; ++round) {
            floors.add(paced(*machine, [&](int) { machine->showPicture(); }));
            limits.add(paced(
                *machine, [&](int frame) { machine->showPart(frames[frame].drawn, frames[frame].shown); }));
            restore();
            rests.add(paced(*machine, [&](int frame) {
                rest(frame);
                shown += frames[frame].shown > 0 ? 1 : 0;
                total.changed += static_cast<double>(frames[frame].changed);
                total.drawn += static_cast<double>(frames[frame].drawn);
                total.shown += static_cast<double>(frames[frame].shown);
            }));
            unchanged.add(paced(*machine, [&](int) { machine->window().show(game.engine.paint()); }));
        }
    }
    state.counters["floor_ms"] = floors.median();
    state.counters["rest_ms"] = rests.median();
    state.counters["rest_ratio"] = rests.median() / floors.median();
    state.counters["limit_ms"] = limits.median();
    state.counters["limit_ratio"] = rests.median() / limits.median();
    state.counters["unchanged_ms"] = unchanged.median();
    state.counters["unchanged_ratio"] = unchanged.median() / floors.median();
    const auto count = static_cast<double>(kRounds * kFramesARound) * static_cast<double>(state.iterations());
    state.counters["shown_share"] = shown / count;
    state.counters["changed_px"] = total.changed / count;
    state.counters["drawn_px"] = total.drawn / count;
    state.counters["shown_px"] = total.shown / count;
}

}  // namespace sudsworth::bench
