// Level 3: the bathroom, its toilet, bathtub and basin each in a close-up.

#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Bathroom = Bathroom_Cleaning;
using enum Bathroom::Stage;

// Shared by the two bottle chores, as both the picture to take and the tool. Picture names alone
// can't tell those chores apart: what separates them is the stage each waits for, PickBottle and
// then PickBottleAgain, and the dirt, which is out_toilet_dust first and toilet_zoom_dust in the
// close-up. Renaming the picture here changes both chores at once.
const std::vector<std::string> kBottle{"toilet_liquid_bt_bcvum.png"};
// Both bathtub chores take and rub with this one picture, and both list kAllSponge beside it,
// since the reason is given per chore and not tied to the picture.
const std::vector<std::string> kSponge{"Sponge_bcvum.png"};
/// A sponge has no handle: whatever part of it a child rubs with is sponge.
const Reason kAllSponge{Check::FalseReach, "a sponge cleans with all of it"};
// The tool in both basin chores. On the drain a second picture, plunger2, is watched for as it
// appears but isn't listed as a tool, unlike the spray below, whose tool names both of its
// pictures.
const std::vector<std::string> kPlunger{"plunger1_bcvum.png"};
/// The close-ups open behind it.
const Watch kFlash{"white_bg 2vum.png", Shows::Coating};

// The initialiser is what registers the level: addLevel runs while this file's namespace-scope
// objects are being set up, and the bool only gives that call a place to happen. The lists above
// must stay defined before it in this file, because objects in one file are initialised in order
// of definition, while one from another file might not be built yet. Designated fields must keep
// the order in which their struct declares them, and a field left out takes its default: flush
// names no take and no tool, and its one picture is both the dirt and the thing watched for
// moving.
const bool added = addLevel({
    .number = 3,
    .name = "bathroom",
    .chores =
        {
            {.name = "bottle to toilet",
             .reached = waitingAt<Bathroom>(PickBottle),
             .take = kBottle,
             .tool = kBottle,
             .dirt = {"out_toilet_dust_bcvum.png"},
             .watch = {kFlash, {"zoom_toilet_bg_bcvum.png", Shows::Appearing}},
             .once = true},
            {.name = "bottle into bowl",
             .reached = waitingAt<Bathroom>(PickBottleAgain),
             .take = kBottle,
             .tool = kBottle,
             .dirt = {"toilet_zoom_dust_bcvum.png"},
             .once = true,
             .pours = true},
            {.name = "big brush",
             .reached = waitingAt<Bathroom>(PickBigBrush),
             .take = {"big_brush_bcvum.png"},
             .tool = {"big_brush_bcvum.png"},
             .dirt = {"toilet_zoom_dust_bcvum.png"},
             .watch = {{"bubble_bcvum.png", Shows::Coating}}},
            {.name = "flush",
             .reached = waitingAt<Bathroom>(TapFlush),
             .dirt = {"flush_cock_bcvum.png"},
             .watch = {{"flush_cock_bcvum.png", Shows::Moving}},
             .once = true},
            {.name = "sponge to bathtub",
             .reached = waitingAt<Bathroom>(PickSponge),
             .take = kSponge,
             .tool = kSponge,
             .dirt = {"out_bathtub_dust_bcvum.png"},
             .watch = {kFlash, {"zoom_bathtube_bcvum.png", Shows::Appearing}},
             .once = true,
             .reasons = {kAllSponge}},
            {.name = "sponge",
             .reached = waitingAt<Bathroom>(PickSpongeAgain),
             .take = kSponge,
             .tool = kSponge,
             .dirt = {"bath_dust_bcvum.png"},
             .reasons = {kAllSponge}},
            {.name = "plunger to basin",
             .reached = waitingAt<Bathroom>(PickPlunger),
             .take = kPlunger,
             .tool = kPlunger,
             .dirt = {"out_besing_dust_bcvum.png"},
             .watch = {kFlash, {"basing_zoom_bcvum.png", Shows::Appearing}},
             .once = true},
            {.name = "plunger on drain",
             .reached = waitingAt<Bathroom>(PickPlungerAgain),
             .take = kPlunger,
             .tool = kPlunger,
             .dirt = {"besing_dust_bcvum_2.png"},
             .watch = {{"plunger2_bcvum.png", Shows::Appearing}},
             .once = true},
            {.name = "brush",
             .reached = waitingAt<Bathroom>(PickBrush),
             .take = {"brush_bcvum.png"},
             .tool = {"brush_bcvum.png"},
             .dirt = {"besing_dust_bcvum_1.png"},
             // The grip's arch, above the bristles.
             .inert = {{85, 106}, {44, 80}, {126, 80}}},
            {.name = "broom",
             .reached = waitingAt<Bathroom>(PickBroom),
             .take = {"broom_bcvum.png"},
             .tool = {"broom_bcvum.png"},
             .dirt = {"broom_dust_bcvum.png"}},
            {.name = "towel",
             .reached = waitingAt<Bathroom>(PickTowel),
             .take = {"Towel_thumb_bcvum.png"},
             .tool = {"Towel_use_bcvum.png"},
             .dirt = numberedPictures("wall_dust_%d_bcvumr.png", 6),
             .reasons = {{Check::FalseReach, "a towel wipes with all of its cloth"}}},
            {.name = "spray",
             .reached = waitingAt<Bathroom>(PickSpray),
             .take = {"spray_bcvum.png"},
             .tool = {"spray_bcvum.png", "spray2_bcvum.png"},
             .dirt = {"fly_anim_1_bcvum.png", "fly_anim_2_bcvum.png"},
             .watch = {{"spray2_bcvum.png", Shows::Appearing}},  // the spray pressed at the fly it reached
             .once = true},
        },
    .cues = {"round.png"},
});

}  // namespace
}  // namespace sudsworth::sight
