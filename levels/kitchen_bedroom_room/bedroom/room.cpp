/*
 * Builds the bedroom level: the constructor creates the sprites group by group, keeps them in
 * members, and starts the first chore once all of them exist. Things needed for later chores are
 * made here too and wait hidden, shrunk to nothing, transparent or beyond the screen's edge, until
 * the step methods bring them out. Much of the later code pairs things by index, so the order of
 * entries in a spot table matters as much as the positions themselves.
 */
#include "app/shared_state.h"
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"

namespace sudsworth {
namespace {

// Three ways to wait unseen, each with its own way back: a hidden sprite must be made visible, a
// shut one must grow from scale 0, and a transparent one must have its opacity raised.
constexpr Setup kHidden{.visible = false};
constexpr Setup kShut{.scale = 0};
constexpr Setup kTransparent{.opacity = 0};

constexpr std::array<Vec2, 3> kWebSpots{
    {{704.67218, 369.665222}, {811.371155, 666.626099}, {199.5793, 590.849854}}};
constexpr std::array<Vec2, 4> kWallDustSpots{{{530, 460}, {475, 281}, {496, 668}, {883, 192}}};
constexpr std::array<Vec2, 5> kFloorDustSpots{{{195, 108}, {532, 59}, {940, 141}, {492, 166}, {854, 65}}};
// The index of a nail also picks its entry in kStrikeSpots and its guide ring. Nail 0 at (230,
// 403) is struck with the hammer at (295, 325), so moving a nail means moving its strike spot by
// the same amount.
constexpr std::array<Vec2, 2> kNailSpots{{{230, 403}, {343, 410}}};
constexpr std::array<Vec2, 2> kFrameSpots{{{615, 637}, {408, 637}}};
constexpr std::array<Vec2, 7> kToySpots{
    {{255, 77}, {353, 132}, {683, 89}, {945, 72}, {755, 135}, {522, 148}, {627, 171}}};
constexpr std::array<Vec2, 6> kFloorBookSpots{
    {{809, 139}, {340, 57}, {268, 196}, {449, 82}, {716, 30}, {901, 38}}};
// Paired by index with kFloorBookSpots: the book from (809, 139) flies to slot 0 at (145, 702).
// Both tables need the same length, because Tool7_Action uses the floor book's index to look up
// the shelf book.
constexpr std::array<Vec2, 6> kShelfBookSpots{
    {{145, 702}, {175, 703}, {202, 701}, {244, 667}, {243, 687}, {241, 702}}};
constexpr std::array<Vec2, 3> kCloseUpDustSpots{{{345, 494}, {474, 272}, {654, 274}}};
constexpr std::array<Vec2, 24> kWindowDropSpots{{
    {251, 571}, {775, 580}, {567, 575}, {670, 574}, {480, 586}, {405, 578}, {330, 580}, {329, 462},
    {254, 345}, {428, 491}, {573, 472}, {629, 479}, {772, 493}, {715, 501}, {485, 466}, {392, 430},
    {327, 347}, {446, 349}, {582, 246}, {610, 353}, {693, 338}, {708, 254}, {386, 245}, {769, 351},
}};
constexpr std::array<Vec2, 12> kStickerDropSpots{{
    {16, 502},
    {85, 502},
    {137, 473},
    {33, 424},
    {77, 369},
    {141, 365},
    {114, 325},
    {125, 525},
    {18, 357},
    {45, 318},
    {54, 536},
    {85, 425},
}};

}  // namespace

BedroomCleaning::BedroomCleaning()
    : ToolStageLevel({.screenName = "BedroomCleaningView",
                      .coinPanel = coin_BRV,
                      .background = "BedroomBg_merin.png",
                      .arrowScale = 0.8}) {
    buildFurniture();
    buildClutter();
    addDimOverlay();
    addProgressPanel();
    broom_ = addTool(PickBroom, {39, 143}, "broom_pamnel_shadow_merin.png", "broom_use_merin.png");
    // The held broom does not start at the tool's home: it sits 38 to the right of (39, 143) and
    // 15 lower.
    broom_.use->setPosition({77, 128});
    buildLampCloseUp();
    buildWindowCloseUp();
    buildWindowTools();
    // These hidden books also serve as the landing slots, since Tool7_Action reads the target from
    // their positions.
    shelfBooks_ = addNumbered("BookShelf_%d_merin.png", kShelfBookSpots, kHidden);
    buildHammer();
    stickerDrops_ = addDrops(kStickerDropSpots);
    buildCleaningTools();
    // The loop variable is a reference to the pointer, so that each new ring is stored in rings_
    // itself. The rings are shared between chores: rings_[0] marks the shelf during the books and
    // nail 0 during the bed.
    for (GuideRing*& ring : rings_) ring = add<GuideRing>("ring_indicator.png", 0);
    buildOverlays();
    // This has to come last, since it brings in broom_ and points at webs_ straight away.
    ToolCome(Chore::Webs);
}

void BedroomCleaning::buildFurniture() {
    nightLamp_ = addSprite("NightLamp_merin.png", {940, 307});
    preload("NewNightLamp_merin.png");
    wallDust_ = addNumbered("dust_wall_%d_merin.png", kWallDustSpots);
    // Mending the bed is a swap: mendBed shows this picture and hides the damaged bed and the
    // crack, so the positions of the three have to agree.
    repairedBed_ = addSprite("repairt_bed_merin.png", {290, 410}, kHidden);
    damagedBed_ = addSprite("damage_bed_merin.png", {289, 411});
    crack_ = addSprite("crack_merin.png", {289, 411});
    nails_ = ToDoList(addNumbered("nail_merin.png", kNailSpots));
    addSprite("window_merin.png", {911, 590});
    windowDust_ = addSprite("windowdust_merin.png", {921, 584});
    addSprite("curtain_merin.png", {907, 592});
    floorDust_ = addNumbered("florr_dust_%d_merin.png", kFloorDustSpots);
    addSprite("Purplecushion_merin.png", {530, 338});
    placedCushion_ = addSprite("orange_big_cushion_merin.png", {580, 339}, kHidden);
    stickerDust_ = addSprite("sticker_dust_merin.png", {101, 445}, kHidden);
    sticker_ = addSprite("sticker_merin.png", kStickerSpot);
    webs_ = addNumbered("spider_%d_merin.png", kWebSpots);
    frames_ = ToDoList(addNumbered("frame_%d_merin.png", kFrameSpots, {.rotation = -45}));
}

void BedroomCleaning::buildClutter() {
    constexpr Vec2 kToyBoxSpot{101, 70};
    constexpr Vec2 kCushionSpot{902, 133};
    // The back is created before the toys and the front after them, so that the toys come between
    // the two halves in creation order. Both halves are shifted by the same kOffLeft and so stay
    // aligned.
    toyBox_.back = addSprite("box_down_merin.png", kToyBoxSpot + kOffLeft);
    toys_ = ToDoList(addNumbered("toys_%d_merin.png", kToySpots));
    toyBox_.front = addSprite("box_up_merin.png", kToyBoxSpot + kOffLeft);
    toyBox_.inside = {107, 81};
    floorBooks_ = ToDoList(addNumbered("book_floor_%d_merin.png", kFloorBookSpots));
    cushion_ = {PickCushion, kCushionSpot, addSprite("orange_small_cushion_merin.png", kCushionSpot)};
}

void BedroomCleaning::buildLampCloseUp() {
    closeUpFrame_ = addSprite("Lamppopup_merin.png", kScreenCentre, kShut);
    standBack_ = addSprite("BulbStandBack_merin.png", {508, 338}, kShut);
    brokenBulb_ = addSprite("bulb_break_merin.png", kSocket, kShut);
    lampLight_ = addSprite("light_merin.png", {504, 465}, kHidden);
    // It waits far above the screen: the slide of -1000 in ToolCome leaves it at y = 598, a little
    // above the kAboveSocket height of 571 to which the first tap lowers it.
    newBulb_ = addSprite("NewBulb_merin.png", {512, 1598});
    standFront_ = addSprite("BulbStandUp_merin.png", {507, 336}, kShut);
}

void BedroomCleaning::buildWindowCloseUp() {
    closeUpWindow_ = addSprite("Zoom_Window_merin.png", kScreenCentre, kShut);
    closeUpDust_ = addNumbered("ZoomDustWindow_%d_merin.png", kCloseUpDustSpots, kTransparent);
    windowDrops_ = addDrops(kWindowDropSpots);
}

void BedroomCleaning::buildWindowTools() {
    constexpr Vec2 kSprayHome{70, 95};
    constexpr Vec2 kWiperHome{928, 103};
    // One bottle is carried to the window, and then comes back from the other side as the close-up's thumb.
    Sprite* bottle = addSprite("SprayThumb_merin.png", kSprayHome + kOffLeft, {.scale = 0.5});
    Sprite* sprayer = addSprite("SprayUse_merin.png", {931, 121}, {.scale = 0.5, .visible = false});
    ParticleSystem* mist = sprayer->addParticles("SprayParticle_ZUTR.plist", {3, 297}, kHidden);
    // Both spray tools hold the same bottle sprite, so whatever moves or hides it for one does so
    // for the other. They differ in stage, in home and in the side from which the bottle comes.
    windowSpray_ = {PickWindowSpray, kSprayHome, bottle};
    closeUpSpray_ = {PickCloseUpSpray, kCloseUpSprayerRest, bottle, sprayer, mist, kOffRight};
    wiper_ = {.waitingStage = PickWiper,
              .home = kWiperHome,
              .thumb = addSprite("wiper_merin.png", kWiperHome + kOffRight),
              .offstage = kOffRight};
}

void BedroomCleaning::buildHammer() {
    hammer_ = addTool(PickHammer, {104, 61}, "hammer_panel_merin.png", "hammer_use_merin.png");
    hammer_.use->setPosition({115, 61});
    hammer_.use->setAnchor({0.85, 0.1});  // it swings about the end of its handle
    hammerShot_ = hammer_.use->addParticles("Hammer_Shot.plist", {24, 132});
    // Silent until a blow lands: driveIn resets the burst at the end of each swing and stops it
    // when the nail vanishes.
    hammerShot_->stop();
}

void BedroomCleaning::buildCleaningTools() {
    stickerSpray_ =
        addTool(PickStickerSpray, {61, 112}, "spray_panel_shadow_merin.png", "spray_use_merin.png");
    stickerSpray_.particles = stickerSpray_.use->addParticles("SprayParticle_ZUTR.plist", {82, 93},
                                                              {.scale = {-1, 1}, .visible = false});
    dustHanky_ = addTool(PickDustHanky, {91, 67}, "hanky_panel_merin.png", "hanky_use_merin.png");
    // The copy shares the hanky's sprites and differs in its waiting stage, which lets one hanky
    // serve two chores. It has to be made after dustHanky_ is filled in.
    dropHanky_ = dustHanky_;
    dropHanky_.waitingStage = PickDropHanky;
    mop_ = addTool(PickMop, {61, 137}, "mop_panel_merin.png", "mop_use_1_merin.png");
}

// The resting picture starts off to the left, the held one hidden at home. Braced initialisers are
// evaluated left to right, so the resting picture is created first.
BedroomCleaning::Tool BedroomCleaning::addTool(Stage waitingStage, Vec2 home, const std::string& thumb,
                                               const std::string& use) {
    return {waitingStage, home, addSprite(thumb, home + kOffLeft), addSprite(use, home, kHidden)};
}

BedroomCleaning::Drops BedroomCleaning::addDrops(std::span<const Vec2> spots) {
    std::vector<Sprite*> sprites;
    for (const Vec2 spot : spots) sprites.push_back(addSprite("Sv_WaterDrop.png", spot, kTransparent));
    // Two lists track the same sprites separately, so a drop can be finished in one and still be
    // open in the other. Sprite i belongs to spot i, which lets showWiperPath look up a drop's
    // place by its index.
    return {{spots.begin(), spots.end()}, ToDoList(sprites), ToDoList(sprites)};
}

}  // namespace sudsworth
