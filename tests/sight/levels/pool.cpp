// Level 10: the swimming pool.

#include <algorithm>

#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Pool = PoolCleaning_View;
using enum Pool::Stage;

// Describes the pool's chores for the sighted check and registers them as level 10. The picture
// lists used by more than one chore or helper are constants here, and piecesGoing and
// whenRingsShow supply what the table cannot state as plain data. Constants in one file are
// initialised from top to bottom, so these have to stay above the registration, which copies them
// and calls piecesGoing while it is being built. The zero in the garbage pattern is literal and
// not padding: piece 9 is "garbage_09_pvvum.png" and piece 12 is "garbage_012_pvvum.png".
const std::vector<std::string> kGarbage = numberedPictures("garbage_0%d_pvvum.png", 12);
// The pipe is picked up twice, first for the dirty water and later for the clean water, and both
// chores take this same picture.
const std::vector<std::string> kPipe{"cleaning_pipe_thumb_pvvum_1.png"};
const std::vector<std::string> kShower{"shower_pipe_thumb_pvvum.png"};
// The shower changes its picture once it is held, so the rinse and the refill take kShower but
// work with this one.
const std::vector<std::string> kShowerInHand{"shower_pipe_use_pvvum.png"};
// Shared by the rinse and the refill, as the water comes up in both. The same picture is the dirt
// of "pipe again", which comes between them, and of the toy.
const Watch kWaterRising{"water_final_pvvum.png", Shows::Coating};

/// A piece of garbage goes into the bin.
std::vector<Watch> piecesGoing() {
    std::vector<Watch> watch;
    watch.reserve(kGarbage.size());
    // Each piece gets its own entry, twelve in all, built from the same list that the garbage
    // chore takes from, so the watched pieces cannot drift apart from the ones picked up.
    for (const std::string& piece : kGarbage) watch.push_back({piece, Shows::Fading});
    return watch;
}

/// The pour spots are marked by the rings alone, which fade in with the hint.
bool whenRingsShow(Game& game) {
    // A ring counts only at full opacity, so one that is still fading in does not make the chore
    // reached, even though it already shows.
    const auto shows = [](const Sprite* ring) { return ring->isShowing() && ring->opacity() == kOpaque; };
    // waitingAt builds a predicate that is called at once on this game. It stands first so that
    // the rings are looked at only in the bottle's stage, and one full ring among them is enough.
    return waitingAt<Pool>(PickBottle)(game) && std::ranges::any_of(game.sprites("round.png"), shows);
}

// Several chores share a tool or a picture and differ by stage: "pipe" works on the dirty water
// and "pipe again" on the final water, with the same take and tool. The liquid brush is watched
// for the bubbles that the rinse then has as its dirt. For the cleaner bottle the rings are the
// place to pour, and the same picture is also the level's cue, which is why that chore waits
// through whenRingsShow and not on the stage alone. The refill lists two pictures as dirt, because
// the water covers the empty pool while the chore is going on.
const bool added = addLevel({
    .number = 10,
    .name = "pool",
    .chores =
        {
            {.name = "garbage",
             .reached = waitingAt<Pool>(PickGarbage),
             .take = kGarbage,
             .tool = kGarbage,
             .dirt = {"dustbin_back_pvvum.png", "dustbin_up_pvvum.png"},
             .watch = piecesGoing(),
             .once = true,
             .carried = true},
            {.name = "brush",
             .reached = waitingAt<Pool>(PickBrush),
             .take = {"brush_pvvum.png"},
             .tool = {"brush_pvvum.png"},
             .dirt = {"brush_dust_pvvum.png"},
             // The grip's arch, above the bristles.
             .inert = {{85, 97}, {45, 75}, {125, 75}}},
            {.name = "net",
             .reached = waitingAt<Pool>(PickNet),
             .take = {"garbeg_cleaner_thumb_pvvum_1.png"},
             .tool = {"garbeg_cleaner_thumb_pvvum_1.png"},
             .dirt = numberedPictures("garbeg_dirt_0%d_pvvum.png", 8)},
            {.name = "pipe",
             .reached = waitingAt<Pool>(PickPipe),
             .take = kPipe,
             .tool = {"pipekkk.png"},
             .dirt = {"dirty_water_pvvum.png"},
             .once = true},
            {.name = "cleaner bottle",
             .reached = whenRingsShow,
             .take = {"cleaner_bottle_shadow_pvvum_2.png"},
             .tool = {"cleaner_bottle_shadow_pvvum_2.png"},
             .dirt = {"round.png"},
             .watch = {{"cleaner_liquid_01_pvvum.png", Shows::Coating}},
             .once = true,
             .pours = true},
            {.name = "liquid brush",
             .reached = waitingAt<Pool>(PickLiquidBrush),
             .take = {"liquid_brush_thumb_pvvum.png"},
             .tool = {"liquid_brush_use_pvvum.png"},
             .dirt = {"cleaner_dust_pvvum.png"},
             .watch = {{"bubble_pvvum.png", Shows::Coating}}},
            {.name = "rinse",
             .reached = waitingAt<Pool>(PickShower),
             .take = kShower,
             .tool = kShowerInHand,
             .dirt = {"bubble_pvvum.png"},
             .watch = {kWaterRising}},
            {.name = "pipe again",
             .reached = waitingAt<Pool>(PickPipeAgain),
             .take = kPipe,
             .tool = {"pipekkk.png"},
             .dirt = {"water_final_pvvum.png"},
             .once = true},
            {.name = "refill",
             .reached = waitingAt<Pool>(PickShowerAgain),
             .take = kShower,
             .tool = kShowerInHand,
             // The empty pool, and then the water that fills it.
             .dirt = {"pool_bg_pvvum.png", "water_final_pvvum.png"},
             .part = "basin",
             .watch = {kWaterRising}},
            {.name = "toy",
             .reached = waitingAt<Pool>(PickToy),
             .take = {"toy_thumb_01_pvvum.png"},
             .tool = {"toy_thumb_01_pvvum.png"},
             // The water: the toy goes in anywhere on it.
             .dirt = {"water_final_pvvum.png"},
             .watch = {{"toy_01_pvvum.png", Shows::Appearing}},
             .once = true,
             .reasons = {{Check::FalseReach,
                          "a toy is not a tool: it goes in wherever it touches the water"}}},
        },
    .cues = {"round.png"},
});

}  // namespace
}  // namespace sudsworth::sight
