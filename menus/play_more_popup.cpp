/*
 * Builds the level grid that the play-more popup and a run's first menu share. `LevelGridScreen`
 * pauses the audio, hides the ads and fills the grid from the slots its subclass hands it; the
 * subclasses differ in the order of those slots and in the popup's close button. Choosing a level
 * and closing compete for one `claimChoice`, so the first of them wins. The promotion buttons stay
 * outside that claim and are hit-tested in `onTouchBegan`.
 */
#include "menus/play_more_popup.h"

#include "app/quorvel.h"
#include "engine/nodes/button.h"
#include "menus/idle_animation.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

// Cell 4 is row 1, column 1, at {359, 627}. It stands third in `kScatteredCells`, so the popup
// shows the third least-played level there.
constexpr Slots kCells = gridOfSlots(3, {119, 832}, {240, 205});
/// Every other cell on the way down, and the rest on the way back up.
constexpr Slots kScatteredCells{kCells[0],  kCells[2], kCells[4], kCells[6], kCells[8], kCells[10],
                                kCells[11], kCells[9], kCells[7], kCells[5], kCells[3], kCells[1]};

// `order` keeps its default, `LeastPlayedFirst`; without that the first slot would not go to the
// least-played level.
constexpr LevelListLayout gridLayout(const Slots& slots) {
    return {
        .centre = {512, 390},
        .view = {718, 500},
        .inner = {874, 962},
        .slots = slots,
        .scale = 0.8,
        .newTagSpot = {53, 184},
        .bar = {.track = "New_Level-Scroll_Panal.png",
                .trackSpot = {962, 368},
                .knob = "New_Level-Scroll_Button.png",
                .knobTop = {962, 527},
                .step = 3.1,
                .lowerTest = 208,
                .lowest = 207,
                .upperTest = 528},
    };
}

}  // namespace

LevelGridScreen::LevelGridScreen(const Slots& slots) {
    audio().pauseAll();
    Quorvel::hideBannerAds();
    Quorvel::hideIconAd();

    Bg_Sprite = addSprite("levelscreen_bg1_lsvum.png", kScreenCentre);
    Video_Btn = addSprite("WelkYoutube_Btn.png", {75, 80}, {.z = 12});
    Share_Btn = addSprite("Whatsapp.png", {75, 440}, {.z = 12});
    addSprite("QE_NewLevel_popup.png", kScreenCentre);
    offerLevels(gridLayout(slots), {Quorvel::showBannerAdsTop, Quorvel::showInterstitialAds,
                                    Quorvel::hideIconAd, Quorvel::hideRectangleBanner, countLevel});
    MoreGames_Btn = addSprite("more_game_button.png", {80, 260});
    Sprite* Icon_Frame = addIconAd(*this, {80, 657});

    listenToTouches(Touches::Swallowed);
    UIBtnRandomScale(*this, {MoreGames_Btn, Video_Btn, Share_Btn}, Icon_Frame);
}

bool LevelGridScreen::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (MoreGames_Btn->contains(point)) tapMoreGames();
    if (Video_Btn->contains(point)) openVideoSponsor();
    if (Share_Btn->contains(point)) openShare();
    return true;
}

void LevelGridScreen::tapMoreGames() {
    // The delay below keeps the background busy for 1 s, so a second tap within that time is
    // dropped. Another action run on `Bg_Sprite` would silence the button as well.
    if (!Bg_Sprite->isIdle()) return;
    audio().play("button_touch.ogg");
    Bg_Sprite->run(delay(1s));
    Quorvel::showMoreApps();
}

PlayArea_NewScreen::PlayArea_NewScreen() : LevelGridScreen(kScatteredCells) {
    auto* Close_Btn = add<Button>("QE_Newcancel.png", [this](Button& /*sender*/, Button::Event event) {
        if (event == Button::Event::Ended) CloseButton_OnButtonClick();
    });
    Close_Btn->setPosition({864, 650});
}

void PlayArea_NewScreen::CloseButton_OnButtonClick() {
    // Without the claim, a second tap could pop the level underneath too, or a close could follow
    // a level already chosen.
    if (!claimChoice()) return;
    // Undoes the `pauseAll` of the base constructor, so that the level below gets its sound back.
    audio().resumeAll();
    director().pop();
    Quorvel::hideIconAd();
    Quorvel::showBannerAdsTop();
}

UnLockNewLevelScreen::UnLockNewLevelScreen() : LevelGridScreen(kCells) {}

}  // namespace sudsworth
