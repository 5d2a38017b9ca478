/*
 * Builds everything the room level draws and then starts the first chore. The constructor sets up
 * the window and the dirt, then the overlay and the progress panel, then the garbage with its bin,
 * the tools and the window's close-up, and last the hand and the arrows. Tools and bin are parked
 * off to the left, and the parts of the close-up are made unseen, by a scale or an opacity of 0,
 * until the steps bring them on. The pointers kept here are the state that the steps and the
 * chores share.
 */
#include "app/shared_state.h"
#include "levels/common/dripping.h"
#include "levels/kitchen_bedroom_room/room/room_cleaning.h"

namespace sudsworth {
namespace {

/// Where the bin and every tool come to rest.
constexpr Vec2 kToolRest{105, 136};
// The window, and the dust on it that is hidden once the close-up has been wiped, share this spot
// so that they lie exactly over each other.
constexpr Vec2 kWindowSpot{210, 526};

constexpr std::array<Vec2, 4> kWaterStainSpots{
    {{275.573547, 190.464706}, {573.409485, 175.104675}, {862.033997, 108.544502}, {440.611511, 225.280853}}};
constexpr std::array<Vec2, 4> kWallDustSpots{{{344, 305}, {465, 357}, {779, 503}, {176, 443}}};
constexpr std::array<Vec2, 4> kWebSpots{{{129, 348}, {774, 337}, {571, 543}, {152, 536}}};
constexpr std::array<Vec2, 10> kGarbageSpots{{{604, 229},
                                              {958, 81},
                                              {500, 233},
                                              {508, 65},
                                              {56, 424},
                                              {679, 58},
                                              {778, 40},
                                              {310, 208},
                                              {908, 179},
                                              {698, 197}}};
constexpr std::array<Vec2, 24> kDropSpots{{
    {251, 537}, {775, 535}, {567, 538}, {670, 537}, {480, 539}, {405, 541}, {330, 535}, {329, 462},
    {254, 345}, {428, 491}, {573, 472}, {629, 479}, {772, 493}, {715, 491}, {485, 466}, {392, 430},
    {327, 347}, {446, 349}, {582, 246}, {610, 353}, {693, 338}, {708, 254}, {386, 245}, {769, 351},
}};

/// The towel wipes as wide as its cloth is drawn, a circle about the finger.
void stampTowel(DrawNode& stencil, Vec2 finger) {
    constexpr double kCloth = 44;
    stencil.drawDot(finger, kCloth);
}

// A grid of 9 by 6 gives 54 points to wipe. Tool7_Action moves the bar by 1.851 for each, so all
// of them make 54 x 1.851 = 99.95, just about a full bar. Change the grid and that step must
// change with it.
constexpr RubOffSurface::Layout kGlass{.picture = "window_dust_popup_merin.png",
                                       .centre = kScreenCentre,
                                       .stamp = stampTowel,
                                       .firstPoint = {223, 532},
                                       .spacing = {73, 63},
                                       .columns = 9,
                                       .rows = 6,
                                       // Small, so that one counts once the cloth covers it.
                                       .pointSize = 8};

}  // namespace

RoomCleaning::RoomCleaning()
    : ToolStageLevel({.screenName = "RoomCleaningView",
                      .coinPanel = coin_RC,
                      .background = "roome_view_bg_merin.png",
                      .arrowScale = 0.7}) {
    addSprite("window_bg_merin.png", kWindowSpot);
    buildDirt();
    addDimOverlay();
    addProgressPanel();
    buildGarbage();
    buildRoomTools();
    buildCloseUp();
    buildOverlays();
    // Has to come last: it points the arrows at the garbage at once, and those are made in
    // buildOverlays.
    ToolCome(Chore::Garbage);
}

void RoomCleaning::buildDirt() {
    windowDust_ = addSprite("window_bg_dust_merin.png", kWindowSpot);
    floorDust_ = addSprite("Room_floor_dust_merin.png", {538, 166});
    waterStains_ = addNumbered("water_dust_%d_merin.png", kWaterStainSpots);
    wallDust_ = addNumbered("Room_wall_dust_%d_merin.png", kWallDustSpots);
    webs_ = addNumbered("spider_web%d_merin.png", kWebSpots);
}

void RoomCleaning::buildGarbage() {
    // The garbage is added between the two halves of the bin, so that a piece dropped in can lie
    // before the back and behind the front.
    bin_.back = addSprite("dustbin_back_merin.png", kToolRest + kOffLeft);
    garbage_ = ToDoList(addNumbered("garbage_0%d_merin.png", kGarbageSpots));
    bin_.front = addSprite("dustbin_up_merin.png", kToolRest + kOffLeft);
    bin_.inside = {104, 90};
}

void RoomCleaning::buildRoomTools() {
    mop_ = addTool(PickMop, "mop_merin.png");
    broom_ = addTool(PickBroom, "floor_dust_broom_merin.png");
    // The dust hangs on the broom's own sprite and so travels with it. It stays hidden until the
    // broom rubs something, and is hidden again when the broom is put back or dismissed.
    broom_.particles =
        broom_.use->addParticles("QE_shovel_dust.plist", {62, 14}, {.z = -1, .visible = false});
    spiderTool_ = addTool(PickSpiderTool, "spider_tool_merin.png");
    wallDustTool_ = addTool(PickWallDustTool, "wall_dust_tool_merin.png");
}

void RoomCleaning::buildCloseUp() {
    closeUp_ = addSprite("window_popup_merin.png", kScreenCentre, {.scale = 0});
    glass_ = add<RubOffSurface>(kGlass);
    // The close-up grows from nothing, but its dust is a surface of its own, so it is made
    // transparent here and faded in by openCloseUp.
    glass_->dust().setOpacity(0);
    drops_ = addNumbered("water_drop_merin.png", kDropSpots, {.opacity = 0});
    constexpr double kDripReach = 15;
    startDripping(drops_, kDripReach, kDripReach);
    shower_ = addTool(PickShower, "shower_merin.png");
    shower_.particles = shower_.use->addParticles("SprayParticle_ZUTR.plist", {79, 131},
                                                  {.scale = {-1, 1}, .visible = false});
    towel_ = addTool(PickTowel, "roomtowel_merin.png", {.rotation = 45});
}

RoomCleaning::Tool RoomCleaning::addTool(Stage waitingStage, const std::string& picture, const Setup& setup) {
    // The home is where the tool flies back to after use, while its sprite starts out to the left
    // of it, for bringIn to slide on.
    return {waitingStage, kToolRest, addSprite(picture, kToolRest + kOffLeft, setup)};
}

}  // namespace sudsworth
