// Level 12: the motorbike.

#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Bike = BikeCleaningView;
using enum Bike::Stage;

// The using enum above lets the stages stand here without their type's name. Only the cover has no
// tool: it is tapped and watched for moving. QE_bike.png is the target of the sponge, the polisher
// and the nozzle, so what tells their work apart is the watch: foam coating it, shine coating it,
// or QE_fuel_use_2.png appearing, the last at the part "cap" alone. The foam that the sponge lays
// on is then the shower's dirt, so a renamed bubble picture has to change in both. In
// "QE_Leaf_0%d.png" the zero is literal: number 5 gives QE_Leaf_05.png, but 10 would give
// QE_Leaf_010.png.
const bool added = addLevel({
    .number = 12,
    .name = "bike",
    .chores =
        {
            {.name = "cover",
             .reached = atStage<Bike>(TapCover),
             .dirt = {"QE_bike_covoer.png"},
             .watch = {{"QE_bike_covoer.png", Shows::Moving}},
             .once = true},
            {.name = "brush",
             .reached = atStage<Bike>(PickBrush),
             .take = {"QE_brush.png"},
             .tool = {"QE_brush.png"},
             .dirt = numberedPictures("QE_Leaf_0%d.png", 5)},
            {.name = "sponge",
             .reached = atStage<Bike>(PickSponge),
             .take = {"QE_Sponge.png"},
             .tool = {"QE_Sponge.png"},
             .dirt = {"QE_bike.png", "QE_Sponge_dust.png"},
             .watch = {{"QE_Bike_bubble.png", Shows::Coating}},
             .reasons = {{Check::FalseReach, "a sponge foams with all of it"}}},
            {.name = "shower",
             .reached = atStage<Bike>(PickShower),
             .take = {"QE_shower.png"},
             .tool = {"QE_shower.png"},
             .dirt = {"QE_Bike_bubble.png"}},
            {.name = "towel",
             .reached = atStage<Bike>(PickTowel),
             .take = {"QE_towel.png"},
             .tool = {"QE_towel.png"},
             .dirt = {"QE_Water_drop_use.png"},
             .reasons = {{Check::FalseReach, "a towel dries with all of its cloth"}}},
            {.name = "tyre brush",
             .reached = atStage<Bike>(PickTyreBrush),
             .take = {"QE_tire_brush.png"},
             .tool = {"QE_tire_brush.png"},
             .dirt = numberedPictures("QE_tire_dust_%d.png", 2)},
            {.name = "polisher",
             .reached = atStage<Bike>(PickPolisher),
             .take = {"QE_singing_tool_01.png", "QE_singing_tool_02.png"},
             .tool = {"QE_singing_tool_01.png", "QE_singing_tool_02.png"},
             .dirt = {"QE_bike.png"},
             .watch = {{"QE_bike_lighting.png", Shows::Coating}}},
            {.name = "fuel nozzle",
             .reached = atStage<Bike>(PickNozzle),
             .take = {"QE_fuel_thumb.png"},
             .tool = {"QE_fuel_use_1.png"},
             .dirt = {"QE_bike.png"},
             .part = "cap",
             .watch = {{"QE_fuel_use_2.png", Shows::Appearing}},
             .once = true},
        },
});

}  // namespace
}  // namespace sudsworth::sight
