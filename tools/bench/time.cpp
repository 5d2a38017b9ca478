#include <chrono>
#include <thread>

#include "levels/common/rub_off_surface.h"
#include "tests/players/solve.h"
#include "tools/bench/bare_program.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/measure.h"

namespace sudsworth::bench {
namespace {

using test::Game;

/// The yardstick: an opaque room that fills the screen.
constexpr const char* kBackground = "QE_living_clining_bg.png";
constexpr int kFramesADrawing = 7;
/// What a frame of the game, or of a bare program, waits for the next at 60 frames a second.
constexpr std::chrono::microseconds kFramePause{16667};

int levelOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void loadBackground(Machine& machine) {
    const auto bitmap = platform::Bitmap::load(assets().pathOf(kBackground), 1);
    platform::Image::upload(machine.window().sdlRenderer(), bitmap.value());
}

/// Finds the frame that costs most to draw, in full-screen pictures drawn by a bare program.
class BusiestView {
public:
    BusiestView(Machine& machine, BareProgram& bare) : machine_(machine), bare_(bare) {}

    /// One timing may be a hiccup or a load, so a frame that looks like a record is drawn over and over,
    /// by turns with the yardstick. It is drawn whole each time, which costs at least what drawing only its
    /// changes did in play. The yardstick is drawn in a window of its own, so that the game's stays as the
    /// frame left it. Each is drawn a frame's time after the other, as in a game: drawn at once, one would
    /// find warm the cores that the other's threads had just used, as many as the game chose for its own.
    void consider(const DrawList& frame, double milliseconds) {
        if (milliseconds <= ratio() * cheapestPicture_) return;
        Samples frames;
        Samples pictures;
        for (int turn = 1; turn <= kTurns; ++turn) {
            std::this_thread::sleep_for(kFramePause);
            pictures.add(bare_.drawPicture());
            std::this_thread::sleep_for(kFramePause);
            frames.add(millisecondsOf(Clock::Process, [&] { machine_.redraw(frame); }));
            if (frames.median() <= ratio() * pictures.median()) return;
        }
        frameCost = frames.median();
        pictureCost = pictures.median();
        cheapestPicture_ = std::min(cheapestPicture_, pictureCost);
    }

    double ratio() const { return frameCost / pictureCost; }

    double frameCost = 0;
    double pictureCost = 1;

private:
    static constexpr int kTurns = 15;

    Machine& machine_;
    BareProgram& bare_;
    double cheapestPicture_ = std::numeric_limits<double>::max();
};

/// The tablet of the study, and its napkin. The check points play no part here.
constexpr RubOffSurface::Layout kTablet{"SRV_Tab_Dust.png",
                                        kScreenCentre,
                                        [](DrawNode& stencil, Vec2 finger) {
                                            stencil.drawRect(finger + Vec2{-50, 50}, finger + Vec2{0, 100});
                                        },
                                        {},
                                        {},
                                        0,
                                        0,
                                        0};

/// Where a scribbling finger is in a given frame.
Vec2 scribble(int frame) {
    return kScreenCentre + Vec2{300 * std::sin(frame * 0.11), 200 * std::sin(frame * 0.047)};
}

}  // namespace

void measureOpening(benchmark::State& state, Machine* machine) {
    Samples waits;
    Samples works;
    Samples backgrounds;
    for ([[maybe_unused]] auto turn : state) {
        Game game(machine->rig());
        game.launch();
        backgrounds.add(millisecondsOf(Clock::Wall, [&] { loadBackground(*machine); }));
        const Stopwatch wait(Clock::Wall);
        const Stopwatch work(Clock::Process);
        if (!game.openLevel(levelOf(state))) return state.SkipWithError("there is no such level");
        machine->draw(game.engine.paint());
        waits.add(wait.milliseconds());
        works.add(work.milliseconds());
    }
    state.counters["open_ms"] = waits.median();
    state.counters["open_cpu_ms"] = works.median();
    state.counters["background_ms"] = backgrounds.median();
    state.counters["open_ratio"] = waits.median() / backgrounds.median();
}

void measurePlay(benchmark::State& state, Machine* machine) {
    BareProgram bare(machine->givenRasteriserThreads());
    Game game(machine->rig());
    if (!game.openLevel(levelOf(state))) return state.SkipWithError("there is no such level");
    BusiestView busiest(*machine, bare);
    machine->draw(game.engine.paint());

    Samples updates;
    Samples draws;
    Samples waits;
    Sampler sampler(kFramesADrawing);
    bool followsDrawing = true;
    game.aroundStep = [&] {
        const Stopwatch wait(Clock::Wall);
        const Stopwatch update(Clock::Thread);
        game.engine.step();
        const DrawList& frame = game.engine.paint();
        if (followsDrawing) updates.add(update.milliseconds());  // others find the caches unfairly warm
        followsDrawing = sampler.takesFrame();
        if (!followsDrawing) return waits.add(wait.milliseconds());

        const double drawCost = millisecondsOf(Clock::Process, [&] { machine->draw(frame); });
        waits.add(wait.milliseconds());
        draws.add(drawCost);
        busiest.consider(frame, drawCost);
    };
    for ([[maybe_unused]] auto turn : state) {
        if (!solve(game)) return state.SkipWithError("the player did not finish");
    }
    state.counters["update_p99_ms"] = updates.percentile(99);
    state.counters["draw_median_ms"] = draws.median();
    state.counters["busiest_ms"] = busiest.frameCost;
    state.counters["picture_ms"] = busiest.pictureCost;
    state.counters["busiest_ratio"] = busiest.ratio();
    state.counters["longest_frame_ms"] = waits.most();
}

// A level takes its surface away once that is clean, so these two stand in a scene of their own. They are
// timed by turns, with the same strokes, so that a change in the machine's pace affects both alike.
void measureScribbling(benchmark::State& state, Machine* machine) {
    constexpr int kWearingFrames = 10min / kFrame;

    Game game(machine->rig());
    game.launch();
    game.show(Scene::holding<Layer>());
    game.screen()->addSprite(kBackground, kScreenCentre);
    auto* fresh = game.screen()->add<RubOffSurface>(kTablet);
    auto* worn = game.screen()->add<RubOffSurface>(kTablet);
    const auto rub = [&](RubOffSurface* surface, int frame) {
        for (RubOffSurface* each : {fresh, worn}) each->setVisible(each == surface);
        surface->wipe(scribble(frame), scribble(frame + 1));
        game.step();
    };
    const auto draw = [&] { machine->draw(game.engine.paint()); };
    for (int frame = 0; frame < kWearingFrames; ++frame) {
        rub(worn, frame);
        if (frame % 60 == 0) draw();
    }

    std::map<RubOffSurface*, Samples> costs;
    int frame = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (RubOffSurface* surface : {fresh, worn}) {
            const Stopwatch work(Clock::Process);
            rub(surface, frame);
            draw();
            costs[surface].add(work.milliseconds());
        }
        ++frame;
    }
    state.counters["fresh_ms"] = costs[fresh].median();
    state.counters["worn_ms"] = costs[worn].median();
    state.counters["worn_ratio"] = costs[worn].median() / costs[fresh].median();
}

}  // namespace sudsworth::bench
