/*
 * Lays out the pool level: places its sprites in the pool or out of view, and writes the list of
 * steps that the level plays through. The build methods turn the spot tables into sprites, to-do
 * lists and scrub effects. Several of these are matched by index, so tables and loops must keep
 * the same order. The plan needs the finished sprites, and the first ToolCome needs the plan,
 * hence the order in the constructor.
 */
#include "app/shared_state.h"
#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"

namespace sudsworth {
namespace {

// Where a tool comes to rest. With the room's offset added it waits at (-839.6, 113.7), and
// bringIn moves it back by +1000.
constexpr Vec2 kTraySpot{160.4, 113.7};
constexpr Vec2 kBrushSpot{106.7, 90.1};
constexpr Vec2 kNetSpot{171, 121.9};

// clang-format off
constexpr std::array<Vec2, 12> kGarbageSpots{{
    {191.9, 458.8}, {538.9, 591.9}, {198.0, 328.7}, {691.6, 553.0}, {375.4, 475.1}, {353.9, 335.9},
    {398.4, 176.1}, {495.1, 378.9}, {649.4, 299.0}, {658.6, 129.0}, {916.5, 190.5}, {739.2, 470.0},
}};

// Spot i belongs with entry i of kCaughtDirtSpots: the net's copy there takes the picture of
// floating piece i.
constexpr std::array<Vec2, 8> kFloatingDirtSpots{{
    {736.1, 315.4}, {396.9, 396.3}, {581.9, 368.6}, {538.1, 306.2},
    {441.4, 520.2}, {261.0, 484.4}, {287.9, 330.8}, {480.5, 452.6},
}};

/// In the net's own space.
constexpr std::array<Vec2, 8> kCaughtDirtSpots{{
    {279.9, 33.3}, {270.0, 35.4}, {246.9, 71.2}, {289.9, 63.0},
    {254.6, 71.2}, {289.9, 49.7}, {260.0, 66.1}, {299.9, 65.1},
}};

constexpr std::array<Vec2, 8> kPourSpots{{
    {254.1, 529.4}, {398.4, 539.6}, {504.3, 537.6}, {666.3, 435.2},
    {875.1, 370.7}, {257.9, 370.7}, {384.6, 418.8}, {533.5, 328.7},
}};

// These 16 bubbles join clearWater_ in soapyWater_, while the 20 of the next table go to
// rinsedFoam_. All 36 are in lather_.foam.
constexpr std::array<Vec2, 16> kDrainedFoamSpots{{
    {287.1, 473.1}, {472.9, 521.2}, {394.6, 478.2}, {336.2, 395.3}, {514.3, 442.4}, {425.3, 407.6},
    {314.0, 322.6}, {439.1, 336.9}, {566.5, 363.5}, {635.6, 420.9}, {743.8, 386.0}, {683.9, 342.0},
    {541.9, 299.0}, {820.6, 337.9}, {733.8, 306.2}, {431.4, 293.9},
}};

constexpr std::array<Vec2, 20> kRinsedFoamSpots{{
    {330.1, 519.2}, {409.1, 520.2}, {249.5, 490.5}, {330.1, 438.3}, {457.5, 463.9},
    {574.2, 413.7}, {500.5, 390.1}, {524.3, 475.1}, {398.4, 375.8}, {312.4, 360.4},
    {266.4, 334.8}, {374.6, 319.5}, {516.6, 324.6}, {653.2, 383.0}, {618.7, 330.8},
    {815.2, 363.5}, {783.7, 320.5}, {674.0, 308.2}, {604.9, 305.2}, {498.2, 293.9},
}};
// clang-format on

}  // namespace

PoolCleaning_View::PoolCleaning_View()
    : ScrubLevel({.screenName = "PoolCleaningView",
                  .coinPanel = Coin_PoolCleaning_View,
                  .background = "pool_bg_pvvum.png",
                  .offstage = kOffstageLeft,
                  .scrubSound = {"towel.mp3", 1s},
                  .hasFlash = false}) {
    buildPool();
    buildLitter();
    // Must follow buildLitter, whose floatingDirt_ supplies the pictures for the copies in the
    // net.
    buildTools();
    planSteps();
    ToolCome();
}

void PoolCleaning_View::buildPool() {
    backgroundOverlay_ = addSprite("pool_bg_02_pvvum.png", {840.5, 469});
    preload(kCleanSlide);
    clearWater_ = addSprite("water_final_pvvum.png", {553.5, 404.5}, {.opacity = 0});

    Sprite* cleanerDust = addSprite("cleaner_dust_pvvum.png", {538.1, 388.1});
    lather_ = {.area = {{cleanerDust}}, .dirt = {cleanerDust}};
    puddles_ = addNumbered("cleaner_liquid_0%d_pvvum.png", kPourSpots, {.opacity = 0});
    pourSpots_ = ToDoList(puddles_);
    // The cleaner dust and eight puddles make nine pictures of dirt, so lather_ has faded only
    // when all nine are below kFaint.
    for (Sprite* puddle : puddles_) {
        lather_.area.push_back({puddle});
        lather_.dirt.push_back(puddle);
    }

    const auto addFoam = [this](Vec2 spot) {
        return lather_.foam.emplace_back(addBubble("bubble_pvvum.png", spot));
    };
    soapyWater_ = {clearWater_};
    for (const Vec2 spot : kDrainedFoamSpots) soapyWater_.push_back(addFoam(spot));
    for (const Vec2 spot : kRinsedFoamSpots) rinsedFoam_.push_back(addFoam(spot));

    dirtyWater_ = addSprite("dirty_water_pvvum.png", {557.3, 406.5});
    Sprite* brushDust = addSprite("brush_dust_pvvum.png", {588.8, 401.4});
    brushDust_ = {.area = {{brushDust}}, .dirt = {brushDust}};
}

void PoolCleaning_View::buildLitter() {
    dustbinBack_ = addOffstage("dustbin_back_pvvum.png", kDustbinSpot);
    dustbinFront_ = addOffstage("dustbin_up_pvvum.png", kDustbinSpot);
    floatingDirt_ = ToDoList(addNumbered("garbeg_dirt_0%d_pvvum.png", kFloatingDirtSpots));
    garbage_ = ToDoList(addNumbered("garbage_0%d_pvvum.png", kGarbageSpots));
    // Ring i shares its index with garbage item i: pickGarbage hides it, and releaseGarbage shows
    // it again.
    for (std::size_t i = 0; i < garbage_.size(); ++i) garbageRings_[i] = addSpinningRing(kGarbageSpots[i]);
    // One set serves both the net and the bottle: OneWayHand lays it on the floating dirt, and
    // later on the pour spots.
    for (GuideRing*& ring : guideRings_) ring = add<GuideRing>("round.png", 0);
}

void PoolCleaning_View::buildTools() {
    brush_ = {addOffstage("brush_pvvum.png", kBrushSpot)};

    net_ = {addOffstage("garbeg_cleaner_thumb_pvvum_1.png", kNetSpot)};
    // Not a child of net_, so it has to be moved along: its step lists it as companion, and
    // releaseNet sends it home too.
    netFront_ = addOffstage("garbeg_cleaner_thumb_pvvum_2.png", kNetSpot, {.z = 2});
    for (std::size_t i = 0; i < kSpots; ++i) {
        caughtDirt_[i] =
            net_.sprite->addSprite(floatingDirt_[i].pictureName(), kCaughtDirtSpots[i], {.visible = false});
    }

    // With no thumb or use picture, the pipe is left as it is by pickUp; pickTool swaps it for
    // hose_ by visibility.
    pipe_ = {addOffstage(kPipeCoiled, kTraySpot)};
    preload(kPipeAtWork);
    pipeOutlet_ = addSprite("cleaning_pipe_thumb_pvvum_2.png", kFarAway);
    hose_ = addOffstage("pipekkk.png", {106.7, 113.7}, {.anchor = Vec2{0.1, 0.95}, .visible = false});

    bottleShadow_ = addOffstage("cleaner_bottle_shadow_pvvum_1.png", kTraySpot);
    bottle_ = {addOffstage("cleaner_bottle_shadow_pvvum_2.png", kTraySpot)};
    liquidBrush_ = addTool("liquid_brush_thumb_pvvum.png", "liquid_brush_use_pvvum.png", kBrushSpot);
    shower_ = addTool("shower_pipe_thumb_pvvum.png", "shower_pipe_use_pvvum.png", kTraySpot,
                      {.anchor = Vec2{0.2, 0.95}});
    // Belongs to no step, so it does not slide with the shower; startShower and stopShower look
    // after it.
    showerSpray_ = addParticles("waterPipe_Vum.plist", kSprayHome, {.visible = false});

    for (std::size_t i = 0; i < toys_.size(); ++i) {
        // Picture numbers start at 1, so toys_[0] uses toy_thumb_01_pvvum.png.
        const int number = static_cast<int>(i) + 1;
        toys_[i] = addOffstage(numbered("toy_thumb_0%d_pvvum.png", number), kTraySpot);
        preload(numbered(kToyAfloat, number));
    }
}

// ToolCome moves on by one entry each time, so the order here is the order of play. pipe_ and
// shower_ stand in it twice and slide in again as the same sprites. A tool let go early falls back
// to the waitsIn of its step. countsAfresh zeroes stage_counter as a step begins; only the first
// toy has it, so the count runs on through all three.
void PoolCleaning_View::planSteps() {
    using enum Stage;
    constexpr Vec2 kPoolEdge{584.156, 288.769};
    steps_ = {
        {.waitsIn = PickGarbage, .tool = {dustbinBack_}, .companion = dustbinFront_, .countsAfresh = true},
        {.waitsIn = PickBrush, .tool = brush_, .scrubs = true},
        {.waitsIn = PickNet, .tool = net_, .companion = netFront_, .countsAfresh = true},
        {PickPipe, pipe_, hose_, kPoolEdge},
        {.waitsIn = PickBottle, .tool = bottle_, .companion = bottleShadow_, .countsAfresh = true},
        {.waitsIn = PickLiquidBrush, .tool = liquidBrush_, .scrubs = true},
        {.waitsIn = PickShower, .tool = shower_, .scrubs = true},
        {PickPipeAgain, pipe_, hose_, kPoolEdge},
        {.waitsIn = PickShowerAgain, .tool = shower_, .scrubs = true},
        {.waitsIn = PickToy, .tool = {toys_[0]}, .place = {384.575, 484.417}, .countsAfresh = true},
        {.waitsIn = PickToy, .tool = {toys_[1]}, .place = {660.918, 350.209}},
        {.waitsIn = PickToy, .tool = {toys_[2]}, .place = {467.478, 336.897}},
    };
}

}  // namespace sudsworth
