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

/// The middle of each patch's picture, which is mostly transparent.
constexpr std::array<Vec2, 8> kPatches{{
    {535.381, 231.954},
    {535.381, 231.954},
    {535.381, 231.954},
    {535.381, 231.954},
    {535.381, 231.954},
    {535.381, 231.954},
    {535.381, 141.954},
    {535.381, 231.954},
}};
/// The table is wet after so many moves of the spray over it.
constexpr int kSprayMoves = 245;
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
                 .dragHintScale = 1}),
      sprayMovesLeft_(kSprayMoves) {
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
    hint_hand = add<HintHand>("hand_indicator_1.png", 100);
    hint_hand->setGlobalZ(2);
    ToolCome();
}

void KitchanClean_Popup::buildTable() {
    addSprite("QE_TableItems_1.png", {516.779, 662.826});
    addSprite("QE_TableItems_2.png", {835.835, 301.081});
    std::array<Sprite*, kPatches.size()> patches{};
    for (int i = 0; i < std::ssize(patches); ++i)
        patches[i] = addSprite(numbered(kPatchPicture, i + 1), kPatches[i]);
    patches_ = ToDoList(patches);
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
    if (!hasTool() || !fingerIsOn(*tool().thumb)) return;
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
    // From the tool where it rests to where its working end meets the tablecloth, or a patch still to do,
    // as drawn.
    if (currentTool() == Spray) return showToolHint(tool(), {515, 437}, wait);
    if (const std::optional<std::size_t> patch = patches_.firstLeft()) {
        showToolHint(tool(), patches_[*patch], {}, wait);
    }
}

// --- Chores ---

void KitchanClean_Popup::spray() {
    Sprite* bottle = tool().use;
    if (!reachesDirt(*bottle, {*background_, "cloth"})) return;  // the mist, not the bottle
    if (!hasSprayPumped_) {
        hasSprayPumped_ = true;  // for good: it pumps only until it is first let go
        bottle->run(forever(animate({"QE_K_SprayThumb_1.png", "QE_K_SprayThumb.png"}, 0.11s)));
    }
    tool().particles->setVisible(true);
    for (Sprite* drop : drops_) drop->setOpacity(drop->opacity() + 1);
    progress_->advance(0.4);
    if (--sprayMovesLeft_ > 0) return;

    stopPumping();
    toolEndParticle({492, 384});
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
    if (!workPatches({{{"tooth_brush4.mp3", 0.34s}, 0.0984, 1, kBrushed + 1}, kBrushed})) return;
    ToolOut([this] {
        patches_.markAllLeft();  // for the hanky
        ToolCome();
    });
}

void KitchanClean_Popup::wipe() {
    // Fainter than 40, a patch cannot be seen, so it counts as wiped.
    if (!workPatches({{{"towel.mp3", 0.65s}, 0.102, 1, 39}, 0})) return;
    toolEndParticle({456, 390});
    ToolOut([this] {
        viewComplete_Particle();
        run(after(2s, [] { director().pop(); }));
    });
}

bool KitchanClean_Popup::workPatches(const Pass& pass) {
    // Patch 2 runs off the bottom of the screen, where no child can see what the tool would do.
    const std::optional<PlacedMark> end = tool().use->markOnScreen();
    if (!end || !Rect::of(kDesignSize).contains(end->centre())) return false;
    for (std::size_t i = 0; i < patches_.size(); ++i) {
        Sprite& dirt = patches_[i];
        if (patches_.isDone(i) || !reachesDirt(*tool().use, dirt) || !rub(tool(), dirt, pass.stroke))
            continue;
        if (tool().particles != nullptr) tool().particles->setVisible(false);
        countClean(patches_, i);
        dirt.setOpacity(pass.leftOver);
        toolEndParticle(fromScreen(spotOn(dirt).value_or(dirt.screenBox().centre())));
    }
    return patches_.allDone();
}

void KitchanClean_Popup::viewComplete_Particle() {
    // A popup opened from now on would race the pop, and be popped in this scene's place or never come.
    KitchanClean_PopupCoin->switchOff();
    cheerWithConfetti(*this);
}

}  // namespace sudsworth
