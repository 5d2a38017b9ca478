/*
 * Sets up the whole scene before the first touch: the bike with its layers of dirt, then the seven
 * tools out of view, then the overlays. What a later chore brings up, such as foam, drops and
 * shine, exists from the start at opacity 0, so the chores only change opacities and never add
 * sprites. The tools go into tools_ by number, where the touch handling finds them. The hint hand
 * then points at the covered bike, and touches are asked for after the same half second.
 */
#include "app/shared_state.h"
#include "levels/common/dripping.h"
#include "levels/living_pet_bike/bike/bike_cleaning_view.h"

namespace sudsworth {
namespace {

// The tools take turns in the tray, so they can share one spot; each starts at this spot plus
// kOffstage.
constexpr Vec2 kTraySpot{915.823, 65.904};
/// The shower is tall: only its head shows in the tray.
constexpr Vec2 kShowerSpot{915.823, 2};

constexpr std::array<Vec2, 2> kTyreSpots{{{743.256, 287.346}, {285.554, 288.806}}};
constexpr std::array<Vec2, 4> kLeafSpots{
    {{327.419, 415.259}, {512, 273.847}, {653.413, 450.985}, {425.664, 425.68}}};
// The count matters to dryDrops: its bar step is applied for each stroke on each drop, so more
// spots here would move the bar further in total.
constexpr std::array<Vec2, 31> kDropSpots{{
    {211, 500}, {244, 471}, {253, 405}, {214, 347}, {202, 289}, {262, 250}, {346, 237}, {379, 353},
    {311, 377}, {427, 412}, {485, 440}, {516, 493}, {503, 579}, {565, 542}, {614, 510}, {557, 415},
    {513, 374}, {468, 339}, {534, 305}, {606, 453}, {594, 396}, {734, 366}, {666, 315}, {680, 265},
    {747, 285}, {822, 311}, {819, 258}, {696, 214}, {761, 239}, {290, 439}, {422, 310},
}};

}  // namespace

BikeCleaningView::BikeCleaningView()
    : TrayLevel({.screenName = "BikeCleaningView",
                 .coinPanel = BikeCleaningViewCoin,
                 .background = "QE_bike_bg.png",
                 .panelStart = {-471.215, 384},
                 .panelIn = {28.785, 384},
                 .panelOut = {-471.215, 384},
                 .dragHintScale = 1}) {
    buildBike();
    buildTools();
    buildOverlays();
    hint_hand->HandTapEffect({458, 387}, 0.5s);
    touchmanageAfter(0.5s);
}

// The cover is added after the leaves and the dirt it hides. Drops, foam and shine come later
// still, but at opacity 0 they don't show over it.
void BikeCleaningView::buildBike() {
    addSprite("QE_bike_shadow.png", kScreenCentre);
    bike_ = addSprite("QE_bike.png", kScreenCentre);
    tyreDust_ = ToDoList(addNumbered("QE_tire_dust_%d.png", kTyreSpots));
    mud_ = addSprite("QE_Sponge_dust.png", {467.343, 391.443});
    looseLeaves_ = ToDoList(addNumbered("QE_Leaf_0%d.png", kLeafSpots));
    leafHeap_ = addSprite("QE_Leaf_05.png", {544.779, 269.412});
    cover_ = addSprite("QE_bike_covoer.png", {504.85, 425.112});

    drops_ = ToDoList(addNumbered("QE_Water_drop_use.png", kDropSpots, {.opacity = 0}));
    // Dripping starts here, long before rinse makes the drops visible, and goes on while they are
    // dried; hintTarget allows for a drop that is hidden at that moment.
    startDripping(drops_.sprites());
    foam_ = addSprite("QE_Bike_bubble.png", {512, 397.622}, {.opacity = 0});
    shine_ = addSprite("QE_bike_lighting.png", kScreenCentre, {.opacity = 0});
}

void BikeCleaningView::buildTools() {
    constexpr Setup kBehindTool{.z = -1, .visible = false};

    Sprite* brush = addToTray("QE_brush.png");
    tool(Brush) = {brush, brush, brush->addParticles("QE_BrushDustPartical.plist", {48, 31}, kBehindTool)};

    Sprite* sponge = addToTray("QE_Sponge.png");
    tool(Sponge) = {sponge, sponge, sponge->addParticles("spongeBubbles.plist", {45, 58}, kBehindTool)};

    // Placed without addToTray because it rests at a height of its own. Its water starts hidden,
    // and takeTool turns it on as the shower is picked up.
    Sprite* shower = addSprite("QE_shower.png", kShowerSpot + kOffstage, {.anchor = Vec2{0.1, 0.7}});
    ParticleSystem* water = shower->addParticles("WaterPipePArticalCurv.plist", {6, 394}, {.visible = false});
    water->setGrouped(true);
    tool(Shower) = {shower, shower, water};

    tool(Towel) = {addToTray("QE_towel.png")};

    Sprite* scrubber = addToTray("QE_tire_brush.png");
    tool(TyreBrush) = {scrubber, scrubber,
                       scrubber->addParticles("QE_BrushDustPartical.plist", {18, 47}, kBehindTool)};

    tool(Polisher) = {addToTray("QE_singing_tool_01.png")};
    // The one tool with two sprites: the thumb lies in the tray, while the hidden second one
    // follows the finger and changes its picture in seekTank.
    tool(Nozzle) = {addToTray("QE_fuel_thumb.png"),
                    addToTray("QE_fuel_use_1.png", {.anchor = Vec2{0.7, 0.8}, .visible = false})};
    // These pictures are first shown in the middle of play, by takeTool and seekTank, so they are
    // loaded ahead.
    preload("QE_singing_tool_02.png");
    preload("QE_fuel_use_2.png");
}

Sprite* BikeCleaningView::addToTray(const std::string& picture, const Setup& setup) {
    return addSprite(picture, kTraySpot + kOffstage, setup);
}

}  // namespace sudsworth
