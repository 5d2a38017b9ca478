/*
 * Builds everything for the dish washing once, in the constructor, then moves the first item to be
 * washed and calls for a tool. The scenes for later are built along with the sink and kept out of
 * sight, the puzzle by a scale of 0 and the rack by hidden parts, so opening them only has to
 * switch them on. Some records are filled in by more than one builder, and for the rack's slots
 * this fixes which builder must run first.
 */
#include <algorithm>
#include <utility>

#include "app/shared_state.h"
#include "levels/bath_dishes_pool/dishes/utensils_view.h"

namespace sudsworth {
namespace {

constexpr Vec2 kTraySpot{837.47, 359.425};
constexpr Vec2 kPlugSpot{411.442, 204.801};
constexpr Vec2 kTapSpot{620.234, 609.282};
// Both streams, the one for the crockery and the one for the basin, start here.
constexpr Vec2 kSpoutMouth{554.987, 586.754};

/// Over the crockery at the wash spot.
constexpr std::array<Vec2, 34> kSinkBubbleSpots{{
    {441.4, 469.0}, {482.1, 478.2}, {524.3, 479.2}, {564.2, 478.2}, {600.3, 465.9}, {637.1, 438.3},
    {653.2, 395.3}, {634.8, 359.4}, {598.7, 344.1}, {559.6, 329.7}, {520.4, 329.7}, {480.5, 329.7},
    {442.1, 341.0}, {409.1, 358.4}, {383.0, 385.0}, {376.9, 423.9}, {405.3, 450.6}, {428.3, 428.0},
    {468.2, 438.3}, {505.1, 444.4}, {545.0, 441.3}, {574.9, 434.2}, {608.7, 416.8}, {612.6, 385.0},
    {423.0, 397.3}, {448.3, 377.9}, {469.8, 408.6}, {497.4, 407.6}, {537.3, 413.7}, {575.7, 404.5},
    {474.4, 364.5}, {576.5, 371.7}, {544.2, 372.7}, {512.8, 372.7},
}};

// Spread over the whole basin, about x 94 to 930 and y 57 to 508. The size must follow the list:
// with too few entries the array would end in default spots, each with a bubble of its own.
constexpr std::array<Vec2, 96> kBasinBubbleSpots{{
    {152.0, 483.3}, {227.2, 498.7}, {202.6, 246.8}, {482.1, 391.2}, {709.3, 298.0}, {516.6, 157.7},
    {347.0, 251.9}, {368.5, 433.2}, {670.1, 490.5}, {617.2, 354.3}, {843.6, 199.7}, {700.8, 128.0},
    {309.3, 120.8}, {142.0, 92.2},  {124.4, 370.7}, {308.6, 497.7}, {391.5, 499.7}, {472.9, 505.9},
    {252.5, 362.5}, {473.6, 272.4}, {421.4, 142.3}, {615.6, 217.1}, {799.9, 407.6}, {112.8, 178.2},
    {127.4, 284.7}, {198.8, 425.0}, {136.6, 425.0}, {178.9, 360.4}, {198.0, 307.2}, {272.5, 434.2},
    {279.4, 292.9}, {283.2, 214.0}, {222.6, 184.3}, {166.6, 189.4}, {116.7, 235.5}, {93.6, 119.8},
    {95.2, 67.6},   {192.7, 121.9}, {195.0, 60.4},  {265.6, 127.0}, {258.7, 66.6},  {320.9, 379.9},
    {344.7, 320.5}, {354.6, 186.4}, {327.0, 61.4},  {373.8, 117.8}, {414.5, 208.9}, {406.1, 268.3},
    {406.1, 346.1}, {397.6, 392.2}, {448.3, 444.4}, {545.8, 491.5}, {611.8, 491.5}, {526.6, 454.7},
    {478.2, 333.8}, {753.0, 479.2}, {820.6, 491.5}, {862.8, 349.2}, {871.2, 425.0}, {878.9, 507.9},
    {900.4, 352.3}, {578.0, 412.7}, {651.7, 427.0}, {725.4, 418.8}, {542.7, 368.6}, {679.3, 359.4},
    {546.5, 295.9}, {614.9, 286.7}, {670.9, 293.9}, {487.4, 207.9}, {550.4, 250.9}, {465.9, 149.5},
    {402.2, 62.5},  {474.4, 63.5},  {533.5, 77.8},  {566.5, 186.4}, {586.5, 115.7}, {587.2, 58.4},
    {656.3, 57.3},  {655.5, 126.0}, {639.4, 167.9}, {684.7, 232.4}, {716.2, 64.5},  {713.9, 183.3},
    {770.7, 349.2}, {755.3, 270.3}, {810.6, 278.5}, {894.3, 276.5}, {912.7, 209.9}, {772.2, 193.5},
    {930.4, 132.1}, {930.4, 66.6},  {859.0, 127.0}, {857.4, 70.7},  {783.7, 131.1}, {786.0, 61.4},
}};

}  // namespace

// Everything here is drawn in the order in which it is built.
Utensils_View::Utensils_View()
    : ScrubLevel({.screenName = "UtensilsView",
                  .coinPanel = Coin_Utensils_View,
                  .background = "Utensils_cleaning_bg_uvvum.png",
                  .offstage = kOffstageRight,
                  .scrubSound = {"rubbing_soap.mp3", 4s},
                  .hasFlash = true}) {
    buildSink();
    buildCrockery();
    buildBubblesAndStreams();
    buildPuzzle();
    buildRack();
    // Must follow buildRack, which writes whole slots and would wipe out the dishes that
    // buildTools puts into them.
    buildTools();
    moveItemToWashSpot();
    ToolCome();
}

void Utensils_View::buildSink() {
    basinDirt_ = addSprite("Dirt_basin_4vumrrrrr.png", {505.091, 269.313});
    plug_ = addSprite("Flush_uvvum.png", kPlugSpot);
    // Starts transparent rather than hidden, and with the first frame, so kDrainingWater must not
    // be empty.
    sinkWater_ = addSprite(kDrainingWater.front(), kPlugSpot, {.anchor = Vec2{0.5, 0.4}, .opacity = 0});
    addSprite("Shower_body_uvvum_1.png", kTapSpot);
    tap_ = addSprite(kTapClosed, kTapSpot);
    for (const std::string& frame : kDrainingWater) preload(frame);
    preload(kTapOpen);
}

void Utensils_View::buildCrockery() {
    const auto addDish = [this](int number, Vec2 spot) {
        return SinkItem{addSprite(numbered("Dish_dirty_%d_uvvum.png", number), spot),
                        addSprite(numbered("Dish_dirt_%d_uvvum.png", number), spot),
                        {519.802, 397.737}};
    };
    const auto addBowl = [this](int number, Vec2 spot) {
        // Both bowls share one picture and differ in their dirt, which lies 35 higher: for the
        // bowl at y 306.177, at 341.177.
        return SinkItem{
            addSprite("Bowl_d_1_down_uvvum.png", spot),
            addSprite(numbered("Dirt_bowl_%d_uvvum.png", number), spot + Vec2{0, 35}, {.scale = 0.8}),
            {519.802, 372.737}};
    };
    // The stack is built from the bottom and washed from the top.
    sinkItems_ = {addDish(1, {418.267, 200.705}), addDish(2, {418.267, 227.329}),
                  addDish(3, {418.267, 254.977}), addBowl(1, {419.034, 306.177}),
                  addBowl(2, {419.802, 372.737})};
    // The braces are evaluated from left to right, so the sprites are added bottom first. Turning
    // the list round afterwards leaves the drawing alone and puts the second bowl at the front,
    // then the first bowl, then dishes 3, 2 and 1.
    std::ranges::reverse(sinkItems_);
}

void Utensils_View::buildBubblesAndStreams() {
    const std::string bubble = "Soap_bubble_particle_uvvum.png";
    for (const Vec2 spot : kBasinBubbleSpots) {
        basin_.scrubbing.bubbles.push_back(addBubble(bubble, spot, {.scale = 2}));
    }
    for (const Vec2 spot : kSinkBubbleSpots) crockery_.scrubbing.bubbles.push_back(addBubble(bubble, spot));
    basin_.scrubbing.burst = {{505.9, 265.2}};
    crockery_.scrubbing.burst = {{523.5, 405.5}, 0.5};

    crockery_.rinse = {addParticles("Tap_Water.plist", kSpoutMouth, {.visible = false}),
                       {{528.1, 394.2}, 0.5}};
    basin_.rinse = {addParticles("Tap_Water_Big.plist", kSpoutMouth, {.visible = false}), {{512.8, 269.3}}};
}

void Utensils_View::buildPuzzle() {
    // Whatever is added to the layer scales with it, so 0 hides the puzzle and 1 shows it in one
    // step.
    puzzle_ = add<Layer>();
    puzzle_->setScale(0);
    puzzle_->addSprite("Blackscreen_bg_uvvum.png", kScreenCentre);
    board_ = puzzle_->addSprite("Popup_dish_uvvum.png", kScreenCentre);
    puzzleMark_ = puzzle_->addSprite("Fornt_fix_dish_uvvum.png", kScreenCentre, {.visible = false});
    // The top and bottom pieces start transparent: each shows faintly while its thumb is held and
    // fully once that has landed. The middle piece lies in the dish from the start, so no pointer
    // to it is kept.
    Sprite* top = puzzle_->addSprite("Dish_piece_1_uvvum.png", {498.95, 474.114}, {.opacity = 0});
    puzzle_->addSprite("Dish_piece_2_uvvum.png", {514.303, 390.145});
    Sprite* bottom = puzzle_->addSprite("Dish_piece_3_uvvum.png", {506.627, 293.889}, {.opacity = 0});
    // The thumbs are added to the level and not to the layer, so they do not scale with it.
    pieces_ = {{{addOffstage("Dish_piece_1_thumb_uvvum.png", {938.796, 392.865}), top},
                {addOffstage("Dish_piece_2_thumb_uvvum.png", {938.796, 292.865}), bottom}}};
}

void Utensils_View::buildRack() {
    const auto addBody = [this](int number, Vec2 spot) {
        return addSprite(numbered("Dish_rack_body_uvvum_%d.png", number), spot, {.visible = false});
    };
    const auto addWires = [&](int number) {
        // Each wire goes into two lists: emptyRack_, to be shown and hidden with the rack, and
        // rackWires_, as what a carried dish must reach. The background joins only the first, so
        // reaching it does not count.
        rackWires_.push_back(emptyRack_.emplace_back(addBody(number, {333.913, 376.833})));
    };

    // From back to front, each dish between two layers of wire.
    emptyRack_.push_back(addSprite("DIsh_sorting_bg_uvvum.png", kScreenCentre, {.visible = false}));
    addWires(1);
    addWires(2);
    // `spot` is where the dish's jump ends; there it is hidden and inRack shows in its stead.
    // `dish` stays empty until buildTools.
    slots_[0] = {.dish = {}, .inRack = addBody(3, {418.351, 462.849}), .spot = {416.048, 429.057}};
    addWires(4);
    slots_[1] = {.dish = {}, .inRack = addBody(5, {368.455, 448.513}), .spot = {360.012, 428.033}};
    addWires(6);
    slots_[2] = {.dish = {}, .inRack = addBody(7, {300.137, 434.177}), .spot = {290.926, 413.697}};
    addWires(8);
}

void Utensils_View::buildTools() {
    crockery_.pour = {.bottle = addTool("Dish_b_thumb_uvvum_1.png", "Dish_b_use_uvvum.png", kTraySpot),
                      .spot = {697.764, 540.674},
                      .drip = addSprite("Dish_b_thumb_uvvum_2.png", {529.655, 531.458}, {.visible = false}),
                      .fall = 140,
                      .burst = {{523.5, 403}, 0.5}};
    // Sets the scrubber alone; assigning the whole of `scrubbing` here would drop the bubbles and
    // the burst set before.
    crockery_.scrubbing.scrubber = addTool("Sponge_thumb_uvvum.png", "Sponge_use_2_uvvum.png", kTraySpot);
    basin_.pour = {.bottle = addTool("Liquid_b_thumb_uvvum_1.png", "Liquid_b_use_uvvum.png", kTraySpot),
                   .spot = {590.297, 513.026},
                   .drip = addSprite("Liquid_b_thumb_uvvum_2.png", {415.28, 448.513}, {.visible = false}),
                   .fall = 200,
                   .burst = {{429.1, 267.3}}};
    basin_.scrubbing.scrubber = addTool("Brush_thumb_uvvum.png", "Brush_use_uvvum.png", kTraySpot);

    // The three dishes washed at the sink, in a stack with the one for the first slot on top. Each is held
    // upright, as it stands in the rack.
    constexpr std::array<std::pair<const char*, const char*>, 3> kRackDishes{{
        {"Dish_dirty_3_uvvum.png", "Dish_rack_body_uvvum_3.png"},
        {"Dish_dirty_2_uvvum.png", "Dish_rack_body_uvvum_5.png"},
        {kWholeDish, "Dish_rack_body_uvvum_7.png"},
    }};
    double height = 250;
    // Counts down so that slot 0 is added last and lies on top: slot 2 gets height 250, slot 1
    // gets 280 and slot 0 gets 310. The test reads i before lowering it, so the body still runs
    // for 0 and the loop then ends, though i is unsigned.
    for (std::size_t i = slots_.size(); i-- > 0; height += 30) {
        slots_[i].dish = addTool(kRackDishes[i].first, kRackDishes[i].second, {kTraySpot.x, height});
    }
}

}  // namespace sudsworth
