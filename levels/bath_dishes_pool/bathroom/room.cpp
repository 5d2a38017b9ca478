/*
 * Puts the bathroom together once, in the constructor: the room and its close-ups, the tools
 * waiting offstage, and the table of steps that drives the touches. addToCloseUp creates a picture
 * hidden and keeps it in its close-up's list, which the zoom switches on and off as a whole. The
 * table comes after the rest because its rows refer to dirt and tools built before it, and the
 * first ToolCome needs the table to find its tool.
 */
#include "app/shared_state.h"
#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"

namespace sudsworth {
namespace {

constexpr Vec2 kTraySpot{929.542, 100};
constexpr Vec2 kBowlMiddle{514.3, 408.6};

/// A fly goes `leg` sideways from its start, and back.
struct Patrol {
    Vec2 start;
    // Signed: a negative leg sets out to the left.
    double leg;
    Seconds legTime;
};

// The speeds differ, so the flies drift out of step: the first covers 100 units in 2s, or 50 a
// second, the last 150 in 2.15s, about 70.
constexpr std::array<Patrol, 5> kPatrols{{
    {{182.7, 281.6}, -100, 2s},
    {{279.2, 437.2}, 100, 2.3s},
    {{242.6, 522.2}, -50, 1.67s},
    {{479.8, 281.6}, -150, 2.5s},
    {{613.8, 404.5}, 150, 2.15s},
}};

constexpr std::array<Vec2, 6> kWallDustSpots{
    {{167.3, 556.2}, {446.8, 569.3}, {714.7, 470}, {949.5, 326.7}, {181.9, 309.2}, {436.8, 322.6}}};

/// An outer and an inner ring around the bowl.
constexpr std::array<Vec2, 36> kFoamSpots{{
    {399.9, 543.7}, {443.7, 575.5}, {501.3, 597.0}, {561.9, 593.9}, {611.8, 555.0}, {656.3, 508.9},
    {675.5, 445.4}, {686.2, 385.0}, {664.8, 342.0}, {643.3, 294.9}, {602.6, 265.2}, {555.8, 243.7},
    {508.9, 229.4}, {455.2, 246.8}, {412.2, 267.3}, {379.2, 304.1}, {353.1, 353.3}, {347.0, 414.7},
    {356.2, 485.4}, {398.4, 441.3}, {409.9, 389.1}, {428.3, 344.1}, {460.6, 311.3}, {510.5, 284.7},
    {565.7, 312.3}, {611.0, 341.0}, {624.1, 390.1}, {618.7, 460.8}, {585.7, 504.8}, {541.2, 539.6},
    {488.2, 528.4}, {431.4, 506.9}, {453.7, 466.9}, {512.0, 487.4}, {565.0, 480.3}, {585.7, 425.0},
}};

/// The pictures face left, so a sprite is flipped while it goes right.
void startPatrol(Sprite* sprite, const Patrol& patrol) {
    const auto cross = [&](double way) {
        // The flip comes at the end of a crossing, ready for the way back: after a leg of -100 the
        // sprite is flipped to go right, after one of 100 it faces left again. The inner lambda
        // copies `way` and `sprite` because it runs long after this function has returned.
        return sequence(moveBy(patrol.legTime, {way, 0}), call([=] { sprite->setFlippedX(way < 0); }));
    };
    sprite->setFlippedX(patrol.leg > 0);
    sprite->run(forever(cross(patrol.leg), cross(-patrol.leg)));
}

}  // namespace

Bathroom_Cleaning::Bathroom_Cleaning()
    : ScrubLevel({.screenName = "BathroomCleaningView",
                  .coinPanel = Coin_Bathroom_Cleaning,
                  .background = "bathroom_bg_bcvum.png",
                  .offstage = kOffstageRight,
                  .scrubSound = {"towel.mp3", 1s},
                  .hasFlash = true}) {
    audio().preload("toilet_flush.mp3");
    audio().preload("Plunger.mp3");
    buildFlies();
    buildRoomDirt();
    buildToilet();
    buildBathtubAndBasin();
    buildTools();
    planSteps();
    ToolCome();
    Bees_Animation();
}

void Bathroom_Cleaning::buildFlies() {
    for (const Patrol& patrol : kPatrols) {
        // The last value is the middle of the way, where the hand will point: for the first fly,
        // 182.7 - 50 gives x 132.7.
        const Fly fly{addSprite("fly_anim_1_bcvum.png", patrol.start), addSpinningRing(patrol.start),
                      patrol.start + Vec2{patrol.leg / 2, 0}};
        fly.ring->setVisible(false);
        startPatrol(fly.body, patrol);
        // The ring patrols from the start, though hidden, so that it is already around its fly
        // when OneWayHand shows it.
        startPatrol(fly.ring, patrol);
        flies_.push_back(fly);
    }
}

void Bathroom_Cleaning::Bees_Animation() {
    // Runs beside the patrol on the same body, so stopping all actions there ends both.
    const Action buzz = forever(animate({"fly_anim_1_bcvum.png", "fly_anim_2_bcvum.png"}, 0.25s));
    for (const Fly& fly : flies_) fly.body->run(buzz);
}

void Bathroom_Cleaning::buildRoomDirt() {
    // Dusts and arrows share an index: wipe puts away the arrow with the number of the dust it
    // cleared, so wallArrows_ must hold one for each dust.
    wallDust_ = ToDoList(addNumbered("wall_dust_%d_bcvumr.png", kWallDustSpots));
    for (GuideArrow*& arrow : wallArrows_) arrow = add<GuideArrow>(5);
    Sprite* floorDust = addSprite("broom_dust_bcvum.png", {312.4, 118.8});
    floorDust_ = {.area = {{floorDust}}, .dirt = {floorDust}};
    // The stain does two jobs: planSteps makes it the place to carry a tool to, and zooming out
    // hides it as cleaned.
    toilet_.dirtInRoom = addSprite("out_toilet_dust_bcvum.png", {120.5, 178.2});
    bathtub_.dirtInRoom = addSprite("out_bathtub_dust_bcvum.png", {704.7, 259.1});
    basin_.dirtInRoom = addSprite("out_besing_dust_bcvum.png", {324.7, 353.3});
}

Sprite* Bathroom_Cleaning::addToCloseUp(CloseUp& closeUp, const std::string& picture, Vec2 position) {
    return closeUp.sprites.emplace_back(addSprite(picture, position, {.visible = false}));
}

void Bathroom_Cleaning::buildToilet() {
    addToCloseUp(toilet_, "zoom_toilet_bg_bcvum.png", kScreenCentre);
    flushLever_ = addToCloseUp(toilet_, "flush_cock_bcvum.png", {808.3, 622.6});
    flushLever_->setAnchor({0.5, 0.1});
    bowl_.dirt = {addToCloseUp(toilet_, "toilet_zoom_dust_bcvum.png", {526.6, 462.8})};
    bowl_.area = {{bowl_.dirt.front()}};

    // Kept out of toilet_'s list, or zooming in would show the running water before the flush.
    flushWater_ = addSprite("water_anim_1_bcvum.png", kBowlMiddle, {.visible = false});
    preload("water_anim_2_bcvum.png");
    toiletLiquid_ = add<ProgressTimer>("toilet_liquid_bcvum.png", ProgressTimer::Fill::Radial);
    toiletLiquid_->setPosition(kBowlMiddle);
    for (const Vec2 spot : kFoamSpots) bowl_.foam.push_back(addBubble("bubble_bcvum.png", spot));
}

void Bathroom_Cleaning::buildBathtubAndBasin() {
    addToCloseUp(bathtub_, "zoom_bathtube_bcvum.png", kScreenCentre);
    Sprite* bathtubDirt = addToCloseUp(bathtub_, "bath_dust_bcvum.png", {512, 332.8});
    bathtubDirt_ = {.area = {{bathtubDirt}}, .dirt = {bathtubDirt}};

    addToCloseUp(basin_, "basing_zoom_bcvum.png", kScreenCentre);
    Sprite* basinDirt = addToCloseUp(basin_, "besing_dust_bcvum_1.png", {526.6, 448.5});
    basinDirt_ = {.area = {{basinDirt}}, .dirt = {basinDirt}};
    clog_ = addToCloseUp(basin_, "besing_dust_bcvum_2.png", {519.7, 421.9});
}

void Bathroom_Cleaning::buildTools() {
    constexpr int kToolZ = 5;
    bottle_ = {addOffstage("toilet_liquid_bt_bcvum.png", {949.542, 50.896},
                           {.z = kToolZ, .anchor = Vec2{0.5, 0.15}})};
    bigBrush_ = {addOffstage("big_brush_bcvum.png", kTraySpot, {.z = kToolZ})};
    sponge_ = {addOffstage("Sponge_bcvum.png", kTraySpot, {.z = kToolZ, .scale = 0.75})};
    plunger_ = {addOffstage("plunger1_bcvum.png", kTraySpot, {.z = kToolZ})};
    brush_ = {addOffstage("brush_bcvum.png", kTraySpot, {.z = kToolZ})};
    broom_ = {addOffstage("broom_bcvum.png", {kTraySpot.x, 150}, {.z = kToolZ})};
    towel_ = {addOffstage("Towel_thumb_bcvum.png", kTraySpot, {.z = kToolZ}), "Towel_thumb_bcvum.png",
              "Towel_use_bcvum.png"};
    spray_ = {addOffstage("spray_bcvum.png", kTraySpot, {.z = kToolZ})};

    bigBrush_.sprite->addParticles("BrushBubble.plist", {49.1, 158.7});
    sprayMist_ = spray_.sprite->addParticles("Insect_Spray.plist", {3.1, 155.6}, {.visible = false});
    sprayMist_->setGrouped(true);  // or it would appear along the path the spray has flown
    // Pictures that replace another one later are loaded now; towel_ must be set before its
    // usePicture is read here.
    for (const char* later : {"plunger2_bcvum.png", towel_.usePicture, "spray2_bcvum.png"}) preload(later);
}

void Bathroom_Cleaning::planSteps() {
    using enum Stage;
    using enum Use;
    constexpr Vec2 kBowl{512, 393.217};
    // stepWaitingIn looks a row up by its first value and takes the first match, so a second row
    // for the same stage would not be found. Scrub and Aim rows name no place to reach, because
    // those chores don't go through deliver. The flush has no row: it takes a tap on the lever and
    // no tool.
    steps_ = {
        {PickBottle, bottle_, {112.838, 208.897}, Carry, toilet_.dirtInRoom},
        {PickBottleAgain, bottle_, kBowl, Pour, bowl_.area.front()},
        {PickBigBrush, bigBrush_, kBowl, Scrub},
        {PickSponge, sponge_, {719.257, 259.073}, Carry, bathtub_.dirtInRoom},
        {PickSpongeAgain, sponge_, {509.697, 321.537}, Scrub},
        {PickPlunger, plunger_, {324.701, 353.281}, Carry, basin_.dirtInRoom},
        {PickPlungerAgain, plunger_, {519.676, 421.889}, Carry, clog_},
        // On the rim of the basin, where the dirt lies around the drain.
        {PickBrush, brush_, {526.6, 285}, Scrub},
        {PickBroom, broom_, {478.992, 116.737}, Scrub},
        {PickTowel, towel_, kWallDustSpots.front(), Scrub},
        // Where the hand takes the mist: `showWay` puts it halfway along the way of a fly that is left.
        {PickSpray, spray_, {689, 404.5}, Aim},
    };
}

}  // namespace sudsworth
