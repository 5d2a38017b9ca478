// Level 6: the dishes, the sink and its basin.

#include "levels/bath_dishes_pool/dishes/utensils_view.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Dishes = Utensils_View;
using enum Dishes::Stage;

const Watch kBubbles{"Soap_bubble_particle_uvvum.png", Shows::Coating};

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
             .once = true},
            {.name = "sponge",
             .reached = waitingAt<Dishes>(PickSponge),
             .take = {"Sponge_thumb_uvvum.png"},
             .tool = {"Sponge_use_2_uvvum.png"},
             .dirt = {"Dirt_bowl_2_uvvum.png"},
             .watch = {kBubbles}},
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
             .once = true},
            {.name = "brush",
             .reached = waitingAt<Dishes>(PickBrush),
             .take = {"Brush_thumb_uvvum.png"},
             .tool = {"Brush_use_uvvum.png"},
             .dirt = {"Dirt_basin_4vumrrrrr.png"},
             .watch = {kBubbles}},
        },
});

}  // namespace
}  // namespace sudsworth::sight
