/*
 * Shows the title screen: the title drops in and then bobs, the buttons below it rise, and each
 * button answers as soon as it is touched. Play replaces this scene with the main level list,
 * while the others hand over to helpers shared with other screens.
 */
#include "menus/home_screen.h"

#include "app/quorvel.h"
#include "menus/idle_animation.h"
#include "menus/main_level_list.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

void openLevelList() {
    audio().play("bring2.mp3");
    Quorvel::hideIconAd();
    director().replace(LevelScreenScrollNew::createScene());
}

}  // namespace

MainScreen::MainScreen() {
    Quorvel::hideRectangleBanner();
    Quorvel::hideBannerAds();
    Quorvel::removeQuorvelRewardListener();

    addSprite("mainscreen_bg_msvum.png", kScreenCentre);
    // Starts 1000 below its place: makeEntrance() lifts it from y = -910 to 90.
    MoreGames_Btn = addSprite("more_game_button.png", {674, -910});
    Sprite* Icon_Frame = addIconAd(*this, {85, 668});
    Video_Btn = addSprite("WelkYoutube_Btn.png", {959, 560}, {.z = 12});
    Share_Btn = addSprite("Whatsapp.png", {959, 690}, {.z = 12});
    Play_Btn = addSprite("play_button_msvum.png", {674, -751});
    Title_Sprite = addSprite("title_msvum.png", {629, 1551});

    makeEntrance();
    listenToTouches(Touches::Shared);
    UIBtnRandomScale(*this, {Play_Btn, MoreGames_Btn, Video_Btn, Share_Btn}, Icon_Frame);
}

void MainScreen::makeEntrance() {
    const Action whoosh = sound("VorurIdev_Come.mp3");
    const Action drop = moveBy(1s, {0, -1000}, Ease::BackInOut);
    const Action rise = moveBy(1s, {0, 1000}, Ease::BackInOut);
    // Down 30 and up 30 cancel out, so the title does not drift from where it landed, at y = 1551
    // - 1000 = 551.
    const Action bob = forever(moveBy(0.5s, {0, -30}), moveBy(0.5s, {0, 30}));

    Title_Sprite->run(sequence(whoosh, drop, bob));
    // The wait of 1 s lets the title finish its drop first.
    Play_Btn->run(sequence(delay(1s), whoosh, rise));
    MoreGames_Btn->run(sequence(delay(1s), rise));
}

bool MainScreen::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (Play_Btn->contains(point)) openLevelList();
    if (MoreGames_Btn->contains(point)) openMoreGames();
    if (Video_Btn->contains(point)) openVideoSponsor();
    if (Share_Btn->contains(point)) openShare();
    return true;
}

}  // namespace sudsworth
