#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"

#include "app/shared_state.h"
#include "levels/common/dripping.h"
#include "levels/common/praise.h"
#include "menus/coin_panal.h"

namespace sudsworth {
namespace {

constexpr const char* kBackground = "QE_ZoomBgKitchan.png";
constexpr const char* kPatchPicture = "QE_TableItemsDust_%d.png";

constexpr Vec2 kTraySpot{915, 177.925};
constexpr Vec2 kPanelOut{-460, 374};
constexpr Vec2 kHintStart{918, 82};

struct PatchPlan {
    Vec2 zone;
    double zoneScale;
    /// The middle of its picture, which is mostly transparent.
    Vec2 dirt{535.381, 231.954};
};
constexpr std::array<PatchPlan, 8> kPatches{{
    {{473.621, 446.67}, 4},
    {{435.424, 60.209}, 4},
    {{585.964, 374.77}, 4},
    {{869.069, 132.108}, 4},
    {{864.575, 545.531}, 5},
    {{179.281, 242.204}, 5},
    {{160, 556}, 4, {535.381, 141.954}},
    {{947.709, 266.919}, 3},
}};
constexpr std::array<Vec2, 28> kDropSpots{{
    {297, 706}, {961, 604}, {278, 344}, {74, 291},  {739, 199}, {382, 178}, {251, 521},
    {445, 388}, {611, 467}, {412, 606}, {921, 198}, {825, 199}, {196, 681}, {986, 510},
    {798, 497}, {880, 574}, {237, 241}, {132, 210}, {516, 265}, {644, 238}, {755, 607},
    {621, 590}, {145, 492}, {671, 350}, {600, 683}, {681, 588}, {42, 504},  {194, 129},
}};

}  // namespace

// --- The scene ---

std::vector<std::string> KitchanClean_Popup::largePictures() {
    std::vector<std::string> pictures{kBackground};
    for (int i = 1; i <= std::ssize(kPatches); ++i) pictures.push_back(numbered(kPatchPicture, i));
    return pictures;
}

KitchanClean_Popup::KitchanClean_Popup()
    : TrayLevel({.screenName = "KitchanCleanPopupViewProcess",
                 .coinPanel = KitchanClean_PopupCoin,
                 .background = kBackground,
                 .panelStart = kPanelOut,
                 .panelIn = {40, 374},
                 .panelOut = kPanelOut,
                 .dragHintScale = 1}) {
    // Every stage has one of the three tools, or none once the table is done.
    static_assert([] {
        for (int stage = 1; stage <= static_cast<int>(Stage::Done); ++stage) {
            const std::optional<ToolNumber> tool = toolOf(static_cast<Stage>(stage));
            if (tool && (*tool < Spray || *tool > Hanky)) return false;
        }
        return true;
    }());
    buildTable();
    progress_ = add<ProgressPanel>("QE_progress_bar_01.png", "QE_progress_bar_02.png");
    progress_->setPosition(kPanelOut);
    buildTools();
    // The mist wets the table wherever it falls on the tablecloth, which fills the close-up below the top
    // strip of buttons.
    constexpr Rect kTable{0, 0, kDesignSize.width, 672};
    sprayZone_ = addHitBox(kTable.centre());
    sprayZone_->setScale(
        Scale{kTable.width() / sprayZone_->size().width, kTable.height() / sprayZone_->size().height});
    hint_hand = add<HintHand>("hand_indicator_1.png", 100);
    hint_hand->setGlobalZ(2);
    ToolCome();
}

void KitchanClean_Popup::buildTable() {
    addSprite("QE_TableItems_1.png", {516.779, 662.826});
    addSprite("QE_TableItems_2.png", {835.835, 301.081});
    for (int i = 0; i < std::ssize(patches_); ++i) {
        const PatchPlan& plan = kPatches[i];
        patches_[i] = {addSprite(numbered(kPatchPicture, i + 1), plan.dirt), addHitBox(plan.zone)};
        patches_[i].zone->setScale(plan.zoneScale);
    }
    drops_ = addNumbered("QE_Water_drop.png", kDropSpots, {.opacity = 0});
    startDripping(drops_);
}

void KitchanClean_Popup::buildTools() {
    const auto addPair = [this](const char* thumb, const char* use, double scale) {
        return Tool{addSprite(thumb, kTraySpot + kOffstage, {.scale = scale}),
                    addSprite(use, kTraySpot, {.scale = scale, .visible = false})};
    };
    Sprite* spray = addSprite("QE_K_SprayThumb.png", kTraySpot + kOffstage, {.scale = 0.7});
    preload("QE_K_SprayThumb_1.png");
    Tool brush = addPair("QE_K_brush_panel.png", "QE_K_brush_use.png", 0.7);
    brush.particles =
        brush.use->addParticles("QE_BrushDustPartical.plist", {91, 40}, {.z = -1, .visible = false});
    tools_ = {
        Tool{spray, spray, spray->addParticles("SprayParticle_ZUTR.plist", {3, 297}, {.visible = false})},
        brush, addPair("QE_K_panel_hanky.png", "QE_K_hanky_use.png", 0.8)};
}

// --- Tools coming and going ---

void KitchanClean_Popup::touchBegan() {
    if (!hasTool() || !isTouched(*tool().thumb)) return;
    pickUp(tool());
    stage_ = stageAfter(stage_);
    ProgreebarComeGo(Panel::Come, 0s);
    if (currentTool() == Spray) loop_sound_id = audio().loop("A_cleaningSpray.mp3");
}

void KitchanClean_Popup::touchMoved() {
    if (!isHoldingTool()) return;
    // The spray is held so that its mist falls where the finger is, which lets it reach the whole tablecloth,
    // out to the edges of the screen.
    const Sprite& held = *tool().use;
    tool().use->setPosition(currentTool() == Spray ? holdFor(held, touch_point) : touch_point);
    switch (currentTool()) {
        case Spray: spray(); break;
        case Brush: brush(); break;
        case Hanky: wipe(); break;
    }
}

void KitchanClean_Popup::touchEnded() {
    if (!isHoldingTool()) return;
    if (currentTool() == Spray) stopPumping();
    tool_touch_end_method(tool());
    showHint(0.5s);
    stage_ = stageBefore(stage_);
}

void KitchanClean_Popup::ToolCome() {
    slideIn(*tool().thumb, 0.2s);
    showHint(0.7s);
    announceArrival(0.5s, 0.7s);
}

void KitchanClean_Popup::ToolOut(std::function<void()> next) {
    wrapUp(tool());
    dismiss(tool(), std::move(next));
    stage_ = stageAfter(stage_);
}

void KitchanClean_Popup::showHint(Seconds wait) {
    if (currentTool() == Spray) return showDragHint(kHintStart, {515, 437}, wait);
    for (const Patch& patch : patches_) {
        if (patch.zone->opacity() == 0) continue;
        return showDragHint(kHintStart, patch.zone->position() - Vec2{0, 40}, wait);
    }
}

// --- Chores ---

void KitchanClean_Popup::spray() {
    Sprite* bottle = tool().use;
    if (!worksOn(*bottle, *sprayZone_)) return;  // the mist, not the bottle
    if (!hasSprayPumped_) {
        hasSprayPumped_ = true;  // for good: it pumps only until it is first let go
        bottle->run(forever(animate({"QE_K_SprayThumb_1.png", "QE_K_SprayThumb.png"}, 0.11s)));
    }
    tool().particles->setVisible(true);
    sprayZone_->setOpacity(sprayZone_->opacity() - 1);
    for (Sprite* drop : drops_) drop->setOpacity(drop->opacity() + 1);
    progress_->advance(0.4);
    if (notRubbedClean(*sprayZone_)) return;

    stopPumping();
    sprayZone_->setOpacity(0);
    toolEndParticle(sprayZone_->position());
    for (Sprite* drop : drops_) drop->run(sequence(delay(0.7s), fadeOut(1s)));
    ToolOut([this] { ToolCome(); });
}

// The spray rests with its trigger let go.
void KitchanClean_Popup::stopPumping() {
    Sprite* bottle = tools_[Spray - 1].use;
    bottle->stopAllActions();
    bottle->setPicture("QE_K_SprayThumb.png");
}

void KitchanClean_Popup::brush() {
    if (!workPatches({{{"tooth_brush4.mp3", 0.34s}, 0.0984}, 127, kBrushed})) return;
    ToolOut([this] {
        for (const Patch& patch : patches_) patch.zone->setOpacity(kBrushed);
        ToolCome();
    });
}

void KitchanClean_Popup::wipe() {
    // Fainter than 40, a patch cannot be seen, so it counts as wiped.
    if (!workPatches({{{"towel.mp3", 0.65s}, 0.102}, 39, 0})) return;
    toolEndParticle({456, 390});
    ToolOut([this] {
        viewComplete_Particle();
        run(after(2s, [] { director().pop(); }));
    });
}

bool KitchanClean_Popup::workPatches(const Pass& pass) {
    // Patch 2 runs off the bottom of the screen, where no child can see what the tool would do.
    const std::optional<PlacedMark> end = workingEnd(*tool().use);
    if (!end || !Rect::of(kDesignSize).contains(end->centre())) return false;
    for (const auto& [dirt, zone] : patches_) {
        // The zone keeps the patch's state; the tool works where it meets the dirt as drawn.
        if (zone->opacity() == 0 || !sudsworth::reachesDirt(*tool().use, *dirt)) continue;
        rub(tool(), *zone, pass.stroke);
        dirt->setOpacity(zone->opacity());
        if (zone->opacity() > pass.doneAt) continue;
        if (tool().particles != nullptr) tool().particles->setVisible(false);
        dirt->setOpacity(pass.leftOver);
        countClean(*zone);
        toolEndParticle(zone->position());
    }
    return stage_counter == std::ssize(patches_);
}

void KitchanClean_Popup::viewComplete_Particle() {
    // A popup opened from now on would race the pop, and be popped in this scene's place or never come.
    KitchanClean_PopupCoin->switchOff();
    cheerWithConfetti(*this);
}

}  // namespace sudsworth
