/*
 * Fills a progress bar by one point every 0.1 s and then opens the level in LEVEL_NO, while a list
 * at the side lets the child start another one sooner. The constructor lays out the screen and
 * schedules progressbar_fill_start(), which schedules progress_done(), which hands over to
 * finishLoading() at 100. A pick from the list and a full bar compete for the same claimChoice(),
 * so just the first of them starts a level.
 */
#include "menus/between_levels_screen.h"

#include <cstdio>
#include <string>

#include "app/ad_sponsor.h"
#include "app/analytics.h"
#include "app/quorvel.h"
#include "menus/idle_animation.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

constexpr const char* kStep = "progress_done";

std::string percentText(double percentage) {
    std::array<char, 8> text{};
    // The width of 3 pads short numbers with spaces: 42 gives " 42%" and 100 gives "100%".
    // snprintf cuts off what would not fit in the 8 bytes.
    std::snprintf(text.data(), text.size(), "%3.0f%%", percentage);
    return text.data();
}

}  // namespace

LoadingScreen_Complete::LoadingScreen_Complete() {
    Quorvel::showRectangleBanner(Quorvel::rectangleBannerPostion::BesideLevelList);
    Quorvel::hideBannerAds();
    Quorvel::showInterstitialAds();
    Quorvel::removeQuorvelRewardListener();
    reportScreen("LoadingScreen");

    addSprite("bg_lcvum.png", kScreenCentre);
    MoreGames_Btn = addSprite("more_game_button.png", {470, 70});
    Sprite* Icon_Frame = addIconAd(*this, {560, 460});
    Video_Btn = addSprite("WelkYoutube_Btn.png", {625, 80}, {.z = 12});
    addBar();
    addLoadingPictures();
    offerLevels(kSideList, {countLevel, Quorvel::hideRectangleBanner, Quorvel::showInterstitialAds,
                            Quorvel::hideIconAd, Quorvel::hideRectangleBanner, Quorvel::showBannerAdsTop});

    UIBtnRandomScale(*this, {MoreGames_Btn, Video_Btn}, Icon_Frame);
    listenToTouches(Touches::Swallowed);
    // The frame waits 0.5 s and slides for 0.2 s, so the fill begins as the bar arrives.
    scheduleOnce("progressbar_fill_start", 0.7s, [this] { progressbar_fill_start(); });
}

void LoadingScreen_Complete::addBar() {
    Sprite* Bar_Frame = addSprite("loading_bar_01_lcvum.png", {-500, 100}, {.scale = 0.8});
    Bar_Frame->run(sequence(delay(0.5s), moveTo(0.2s, {552, 250}, Ease::ElasticInOut)));
    Bar_Timer = Bar_Frame->add<ProgressTimer>("loading_bar_02_lcvum.png", ProgressTimer::Fill::Rightward);
    Bar_Timer->setPosition(Bar_Frame->size().centre());

    const TextStyle style{.font = "arial.ttf",
                          .size = 37,
                          .bold = true,
                          .italic = true,
                          .outlineWidth = 2,
                          .outlineColor = kWhite,
                          .shadow = Vec2{2, -2}};
    Percent_Label = add<Label>("0", style);
    Percent_Label->setUp({552, 315}, {.visible = false});
}

void LoadingScreen_Complete::addLoadingPictures() {
    constexpr Vec2 kSpot{552, 185};
    Loading_Pics = {addSprite("loading_01_lcvum.png", kSpot), addSprite("loading_02_lcvum.png", kSpot),
                    addSprite("loading_03_lcvum.png", kSpot, {.visible = false}),
                    addSprite("loading_04_lcvum.png", kSpot, {.visible = false})};
    // Both cycles last 1.5 s and so stay in step: the third picture appears at 0.5 s, the fourth
    // at 1 s, and both vanish at 1.5 s.
    Loading_Pics[2]->run(forever(delay(0.5s), show(), delay(1s), hide()));
    Loading_Pics[3]->run(forever(delay(1s), show(), delay(0.5s), hide()));
}

void LoadingScreen_Complete::progressbar_fill_start() {
    Percent_Label->setVisible(true);
    schedule(kStep, 0.1s, [this] { progress_done(); });
}

void LoadingScreen_Complete::progress_done() {
    // The bar stays above 50 for many steps, so the flag keeps this to one request per screen.
    if (Bar_Timer->percentage() > 50 && RateUsManage && !Review_Asked) {
        Review_Asked = true;
        AdSponsor::RateGame();
    }
    if (Bar_Timer->percentage() < 100) {
        Bar_Timer->addPercentage(1);
        Percent_Label->setText(percentText(Bar_Timer->percentage()));
    } else {
        finishLoading();
    }
}

void LoadingScreen_Complete::finishLoading() {
    for (Sprite* picture : Loading_Pics) {
        picture->stopAllActions();
        picture->setVisible(false);
    }
    // Otherwise the step would come back every 0.1 s and find the bar full again.
    unschedule(kStep);

    // With LEVEL_NO at 0 there is no level to open. That test comes first, so the choice stays
    // unclaimed and the list still works.
    if (LEVEL_NO == 0 || !claimChoice()) return;
    startLevel({Quorvel::hideRectangleBanner, Quorvel::hideIconAd, Quorvel::showBannerAdsTop, countLevel});
}

bool LoadingScreen_Complete::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (MoreGames_Btn->contains(point)) tapMoreGames();
    if (Video_Btn->contains(point)) openVideoSponsor();
    return true;
}

void LoadingScreen_Complete::tapMoreGames() {
    Quorvel::showMoreApps();
    // Stopping comes first, or it would cut off the tap sound too.
    audio().stopAll();
    audio().play("button_tap.mp3");
    MoreGames_Btn->run(sequence(scaleTo(0.1s, 0.9), scaleTo(0.1s, 1)));
}

}  // namespace sudsworth
