/*
 * Builds the kitchen scene from position tables and starts play. The constructor makes tools,
 * dirt, items and overlays in that order, then sends in the bin. The builders fill the sprite
 * arrays and the to-do lists over them, which the touch handlers and hints later read by shared
 * index. Much of the scene starts out of sight: the tools wait beyond their homes, and the drops
 * and most silhouettes are invisible.
 */
#include "app/shared_state.h"
#include "levels/common/dripping.h"
#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"

namespace sudsworth {
namespace {

/// A tool works where its picture marks it; the finger holds its handle, bottle or cloth.
struct ToolPlan {
    // Home is where the thumb comes to rest. Grip is added to the touch point to place the use
    // sprite, so an empty grip puts the sprite's position on the finger itself.
    Vec2 home, grip;
};
// Entries follow the Stage enum, whose values start at 1: the water spray is stage 6 and reads
// entry 5. Tidying up has no tool, hence eight entries.
constexpr std::array<ToolPlan, 8> kTools{{
    {{939.048, 100.905}, {}},        // bin
    {{861.13, 106.952}, {30, -30}},  // dustpan
    {{945.306, 139.672}, {}},        // broom
    {{955.185, 93.599}, {0, 50}},    // pantry spray
    {{953.547, 118.613}, {}},        // mop
    {{955.185, 93.599}, {0, 50}},    // water spray
    {{919.426, 68.7}, {}},           // towel
    {{965.077, 140.079}, {0, 30}},   // cobweb brush, by the middle of its stick
}};

struct PilePlan {
    Vec2 spot, panPoint, broomPoint, sweepPoint;
    double scaleInPan;
};
constexpr std::array<PilePlan, 3> kPiles{{
    {{713.431, 50.355}, {668.515, 152.886}, {748.152, 132.897}, {663.214, 93.538}, 1},
    {{508.107, 133.845}, {465.846, 241.881}, {546.978, 203.195}, {463.946, 181.538}, 1},
    {{414.071, 60.173}, {373.443, 183.823}, {491.336, 135.188}, {373.527, 127.414}, 0.3},
}};

// The rotation turns only the item as it lies about; its silhouette at the place stays upright.
struct ItemPlan {
    Vec2 spot, place;
    double rotation = 0;
};
// The order carries meaning. The entry index plus one picks the picture numbers, hints point to
// the first item not yet placed, and of overlapping items the later one is picked up. The frying
// pan must stay first, because only the first silhouette shows while its item is not in the hand.
constexpr std::array<ItemPlan, 11> kItems{{
    {{256.976, 398.867}, {849.111, 557.12}},         // frying pan
    {{679.725, 394.176}, {586.537, 655.197}},        // cereal
    {{807.221, 369.927}, {640.718, 625.488}},        // jam
    {{366.695, 402.064}, {301.354, 484.29}},         // wooden spoon
    {{390.583, 421.923}, {314.466, 484.899}},        // whisk
    {{295.143, 364.46}, {754.46, 430.965}, -20},     // bananas
    {{676.574, 138.003}, {260.949, 444.591}, -110},  // kettle
    {{437.269, 170.48}, {739.51, 422.314}, -110},    // apple
    {{768.336, 30.26}, {706.967, 433.229}, -110},    // pear
    {{515.718, 169.226}, {221.754, 414.507}, -150},  // pot
    {{623.582, 447.869}, {450.573, 468.897}},        // plates
}};

constexpr std::array<Vec2, 8> kTrashSpots{{
    {299.968, 63.241},
    {452.295, 215.562},
    {747.833, 77.641},
    {231.566, 356.151},
    {187.409, 38.382},
    {485.086, 76.259},
    {600.332, 26.993},
    {598.903, 114.839},
}};
constexpr std::array<Vec2, 9> kMopSpots{{
    {647.499, 78.588},
    {422.579, 149.531},
    {686.111, 62.775},
    {813.987, 66.812},
    {993.228, 150.597},
    {630.678, 111.383},
    {271.966, 46.503},
    {864.409, 42.322},
    {460.154, 107.926},
}};
/// Drops 16 to 18 and 25 to 28 lie low on the upper cupboard's doors, clear of the top strip.
constexpr std::array<Vec2, 28> kDropSpots{{
    {65.25, 473.09},  {105.16, 458.75}, {112.07, 331.78}, {158.13, 355.33}, {20.72, 278.53},
    {297.07, 335.87}, {332.38, 333.83}, {218.77, 241.66}, {259.45, 247.81}, {478.99, 312.32},
    {518.14, 305.15}, {551.92, 299.01}, {640.19, 284.67}, {644.03, 235.52}, {646.33, 182.27},
    {690.09, 630.11}, {748.43, 639.33}, {736.91, 569.7},  {756.1, 286.72},  {863.57, 392.19},
    {76.76, 430.08},  {123.59, 497.67}, {530.42, 244.74}, {18.42, 221.18},  {690.86, 595.3},
    {679.34, 593.25}, {662.45, 639.33}, {772.22, 611.68},
}};
// Entries 1, 2 and 3 are the ones that kTowelSpotsOnTable gives to the table's close-up, so
// reordering this table means changing those indexes too.
constexpr std::array<Vec2, 9> kTowelSpots{{
    {89.923, 447.756},
    {571.147, 251.846},
    {866.308, 387.539},
    {748.526, 301.089},
    {323.059, 321.348},
    {247.925, 228.717},
    {322.12, 327.644},
    {728.286, 668},  // low on the cupboard door, clear of the top strip
    {72.269, 284.726},
}};
constexpr std::array<Vec2, 3> kCobwebSpots{{{980.209, 401.121}, {452.391, 612.298}, {212.869, 486.212}}};

constexpr Color kSilhouetteGrey{128, 128, 128};

}  // namespace

KitchenCleaning::KitchenCleaning()
    : Level({"KitchenCleaningView", coinpanal_KCV, 10, Touches::Shared}),
      background_(addSprite("KV_bg.png", kScreenCentre)) {
    buildTools();
    // Needs the tools first, because the dust in the pan is added as a child of the dustpan's use
    // sprite.
    buildDirt();
    buildItems();
    buildOverlays();
    for (const std::string& picture : KitchanClean_Popup::largePictures()) preload(picture);
    busy_flag = 0;
    // The bin waits one second and slides for half a second; its arrival then calls on the hand
    // and the arrow, which the overlays must have created by then.
    ToolCome(Stage::Trash, 1s);
}

std::string KitchenCleaning::thumbPicture(Stage stage) {
    return numbered("KV_thumbtool_%d.png", static_cast<int>(stage));
}

std::string KitchenCleaning::usePicture(Stage stage) {
    return numbered("KV_usetool_%d.png", static_cast<int>(stage));
}

void KitchenCleaning::buildTools() {
    for (int i = 0; i < std::ssize(tools_); ++i) {
        const auto stage = static_cast<Stage>(i + 1);
        const auto& [home, grip] = kTools[i];
        // The thumb starts 600 to the right of home, and ToolCome slides it in. The use sprite is
        // parked far away until the tool is picked up or, for the bin, until the thumb arrives.
        // Trash at rest has z 6, between the two, so the bin's use sprite can cover it as a front
        // wall.
        tools_[i] = {addSprite(thumbPicture(stage), home + Vec2{600, 0}, {.z = 5}),
                     addSprite(usePicture(stage), kFarAway, {.z = 7}), home, grip};
        if (stage != Stage::PantrySpray && stage != Stage::WaterSpray) continue;
        // As a child of the use sprite, the mist follows the bottle in the hand. The other tools
        // keep a null mist, which is how picking up and putting back tell a spray from the rest.
        tools_[i].mist =
            tools_[i].use->addParticles("SprayParticle_ZUTR.plist", {3, 150}, {.visible = false});
        tools_[i].mist->stop();
    }
    tool(Stage::Broom).isFree = false;  // until the dustpan lies ready
    preload("KV_usetool_5_1.png");
    preload(kDryDrop);
}

void KitchenCleaning::buildDirt() {
    const auto trash = addNumbered("KV_Tool1_Dirt_%d.png", kTrashSpots, {.z = kTrashZ});
    for (std::size_t i = 0; i < trash_.size(); ++i) trash_[i] = {trash[i], kTrashSpots[i]};
    // Shares its indexes with trash_: touchedAmong skips piece i when entry i here is done.
    binned_ = ToDoList(trash);

    Sprite* dustpan = tool(Stage::Dustpan).use;
    for (int i = 0; i < std::ssize(piles_); ++i) {
        const PilePlan& plan = kPiles[i];
        const std::string picture = numbered("KV_Dust_%d.png", i + 1);
        piles_[i] = {addSprite(picture, plan.spot, {.z = 5}),
                     dustpan->addSprite(picture, {39, 38}, {.scale = plan.scaleInPan, .visible = false}),
                     plan.panPoint, plan.broomPoint, plan.sweepPoint};
    }
    const std::array piles{piles_[0].sprite, piles_[1].sprite, piles_[2].sprite};
    // Both lists cover the same piles, because each pile passes through two steps. With pile 0
    // laid but not swept, the broom's hint points to pile 0.
    laid_ = ToDoList(piles);
    swept_ = ToDoList(piles);

    pantryDust_ = addSprite("KV_4_dust_pantry.png", {605.65, 401.41}, {.z = 6});
    // Mop spots, towel spots and cobwebs get no to-do list; the hints ask each sprite whether it
    // has any dirt left.
    mopSpots_ = addNumbered("A_dust_mop_%d.png", kMopSpots, {.z = 4});
    // Opacity starts at 0. When the water spray arrives, showDryDrops makes the drops not yet
    // wetted opaque.
    drops_ = addNumbered("QE_Water_drop.png", kDropSpots, {.z = 6, .opacity = 0});
    wetted_ = ToDoList(drops_);
    startDripping(drops_);
    towelSpots_ = addNumbered("A_dust_towel_%d.png", kTowelSpots, {.z = 5});
    cobwebs_ = addNumbered("A_dust_spider_%d.png", kCobwebSpots, {.z = 5});
}

void KitchenCleaning::buildItems() {
    addSprite("A_stand_spoon.png", {307.916, 449.767});
    addSprite("A_Thumb_dish.png", {450.551, 461.76});
    std::array<Sprite*, 11> items{};
    for (int i = 0; i < std::ssize(items_); ++i) {
        const ItemPlan& plan = kItems[i];
        items_[i] = {
            addSprite(numbered("Move_Item_Thumb_%d.png", i + 1), plan.spot,
                      {.z = kItemZ, .rotation = plan.rotation}),
            plan.spot,
            addSprite(numbered("Move_Item_Use_%d.png", i + 1), plan.place, {.z = kItemZ, .visible = i == 0})};
        items_[i].silhouette->setColor(kSilhouetteGrey);
        items[i] = items_[i].sprite;
    }
    placed_ = ToDoList(items);
    preload("Move_Item_Use_1_1.png");
}

void KitchenCleaning::buildOverlays() {
    hint_hand = add<HintHand>("Rof_hand_indicator_1.png", 100);
    arrow_ = add<GuideArrow>("Rof_arrow.png", 100, Vec2{0.5, 0});
    progress_ = add<ProgressPanel>("QE_progress_bar_01.png", "QE_progress_bar_02.png");
    // The panel waits off the left edge until the mop, the towel or the cobweb brush is picked up.
    progress_->setUp(kPanelOut, {.z = 5});
}

}  // namespace sudsworth
