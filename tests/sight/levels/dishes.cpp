// Level 6: the dishes, the sink and its basin.

#include "levels/bath_dishes_pool/dishes/utensils_view.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Dishes = Utensils_View;
using enum Dishes::Stage;

// Shared by the sponge and the brush, whose work shows as the same bubbles. It has to stay above
// added: namespace-scope objects in one file are initialised from top to bottom, and added copies
// this into its chores while it is being initialised. Placed below, it would be read before it was
// constructed.
const Watch kBubbles{"Soap_bubble_particle_uvvum.png", Shows::Coating};
// Used for both take and tool, since a piece is held as the same picture that was picked up. The
// order rule for kBubbles holds here too.
const std::vector<std::string> kPieces{"Dish_piece_1_thumb_uvvum.png", "Dish_piece_2_thumb_uvvum.png"};

// Chores follow on from each other through shared pictures. Soap is poured on
// Dirt_bowl_2_uvvum.png and the sponge then rubs the same picture; the plug is tapped on
// Flush_uvvum.png, where the cleaner is poured later. The tap chores mirror each other: tapping
// Shower_body_uvvum_2.png must bring up Shower_tap_2_uvvum.png, and tapping that one must bring
// the first back, so renaming either picture touches both chores. For the rack, the pictures taken
// differ from those held, unlike the pieces, so it needs two separate lists.
const bool added = addLevel({
    .number = 6,
    .name = "dishes",
    .chores =
        {
            {.name = "soap",
             .reached = waitingAt<Dishes>(PickSoap),
             .take = {"Dish_b_thumb_uvvum_1.png"},
             .tool = {"Dish_b_use_uvvum.png"},
             .dirt = {"Dirt_bowl_2_uvvum.png"},
             .watch = {{"Dish_b_thumb_uvvum_2.png", Shows::Appearing}},
             .once = true,
             .pours = true},
            {.name = "sponge",
             .reached = waitingAt<Dishes>(PickSponge),
             .take = {"Sponge_thumb_uvvum.png"},
             .tool = {"Sponge_use_2_uvvum.png"},
             .dirt = {"Dirt_bowl_2_uvvum.png"},
             .watch = {kBubbles},
             .reasons = {{Check::FalseReach, "a sponge cleans with all of it"}}},
            {.name = "tap on",
             .reached = waitingAt<Dishes>(OpenTapOnDish),
             .dirt = {"Shower_body_uvvum_2.png"},
             .watch = {{"Shower_tap_2_uvvum.png", Shows::Appearing}},
             .once = true},
            {.name = "tap off",
             .reached = waitingAt<Dishes>(CloseTapOnDish),
             .dirt = {"Shower_tap_2_uvvum.png"},
             .watch = {{"Shower_body_uvvum_2.png", Shows::Appearing}},
             .once = true},
            {.name = "pieces",
             .reached = waitingAt<Dishes>(PickPiece),
             .take = kPieces,
             .tool = kPieces,
             .dirt = {"Popup_dish_uvvum.png"},
             .part = "plate",
             .once = true,
             .carried = true},
            {.name = "plug",
             .reached = waitingAt<Dishes>(TapPlug),
             .dirt = {"Flush_uvvum.png"},
             .watch = {{"Water_2_uvvum.png", Shows::Appearing}},
             .once = true},
            {.name = "cleaner",
             .reached = waitingAt<Dishes>(PickLiquid),
             .take = {"Liquid_b_thumb_uvvum_1.png"},
             .tool = {"Liquid_b_use_uvvum.png"},
             .dirt = {"Flush_uvvum.png"},
             .watch = {{"Liquid_b_thumb_uvvum_2.png", Shows::Appearing}},
             .once = true,
             .pours = true},
            {.name = "brush",
             .reached = waitingAt<Dishes>(PickBrush),
             .take = {"Brush_thumb_uvvum.png"},
             .tool = {"Brush_use_uvvum.png"},
             .dirt = {"Dirt_basin_4vumrrrrr.png"},
             .watch = {kBubbles}},
            {.name = "rack",
             .reached = waitingAt<Dishes>(PickRackDish),
             .take = {"Dish_dirty_3_uvvum.png", "Dish_dirty_2_uvvum.png", "Dish_1_uvvum.png"},
             .tool = {"Dish_rack_body_uvvum_3.png", "Dish_rack_body_uvvum_5.png",
                      "Dish_rack_body_uvvum_7.png"},
             .dirt = {"Dish_rack_body_uvvum_1.png"},
             .once = true,
             .carried = true},
        },
});

}  // namespace
}  // namespace sudsworth::sight
