/*
 * Builds the main level list on top of `LevelChooser`. The constructor settles music and
 * advertising first, then adds the buttons, the icon ad and the list, and last starts the touch
 * handling and the idle animation, which need those nodes. A tap on a level goes through
 * `offerLevels`, while the two promotion buttons are hit-tested in `onTouchBegan`.
 */
#include "menus/main_level_list.h"

#include "app/analytics.h"
#include "app/music.h"
#include "app/quorvel.h"
#include "menus/idle_animation.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

// Slot 3 is row 1, column 1, at {200 + 250, 1446 - 241} = {450, 1205}. It holds level 4, as the
// order is by number.
constexpr LevelListLayout kTwoColumns{
    .centre = {700, 340},
    .view = {650, 675},
    .inner = {650, 1576},
    .slots = gridOfSlots(2, {200, 1446}, {250, 241}),
    .order = LevelListLayout::Order::ByNumber,
    .bar = {.track = "LevelNewVQ_Scroll.png",
            .trackSpot = {990, 335},
            .knob = "LevelNewVQ_btn.png",
            .knobTop = {990, 476},
            .step = 3,
            .lowerTest = 194,
            .lowest = 193,
            .upperTest = 477},
};

}  // namespace

LevelScreenScrollNew::LevelScreenScrollNew() {
    keepMusicAlive(kNormalMusic);
    Quorvel::showRectangleBanner(Quorvel::rectangleBannerPostion::BesideLevelList);
    // This has to precede `addIconAd`, which may show an icon ad for this screen.
    Quorvel::hideIconAd();
    Quorvel::hideBannerAds();
    Quorvel::removeQuorvelRewardListener();
    reportScreen("LevelScreen");

    addSprite("levelscreen_bg1_lsvum.png", kScreenCentre);
    Video_Btn = addSprite("WelkYoutube_Btn.png", {85, 65}, {.z = 12});
    MoreGames_Btn = addSprite("more_game_button.png", {224, 65});
    Sprite* Icon_Frame = addIconAd(*this, {362, 90});
    addList();

    listenToTouches(Touches::Swallowed);
    UIBtnRandomScale(*this, {MoreGames_Btn, Video_Btn}, Icon_Frame);
}

void LevelScreenScrollNew::addList() {
    addSprite("LevelNewVQ_Popup.png", kTwoColumns.centre, {.scale = {0.8, 1}});
    // The steps are only handed over here; they run, in this order, once a level is tapped.
    ScrollView* list =
        offerLevels(kTwoColumns, {Quorvel::hideRectangleBanner, Quorvel::showBannerAdsTop,
                                  Quorvel::showInterstitialAds, Quorvel::hideIconAd, countLevel});

    // Opening at the bottom and gliding up shows a child that there are more levels than fit.
    list->setOffset(0);
    list->run(after(0.3s, [list] { list->scrollTo(list->farOffset(), 1s); }));
}

// Neither button asks `claimChoice`, so a level can still be picked afterwards. A touch that hits
// no button is claimed too.
bool LevelScreenScrollNew::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (MoreGames_Btn->contains(point)) openMoreGames();
    if (Video_Btn->contains(point)) openVideoSponsor();
    return true;
}

}  // namespace sudsworth
