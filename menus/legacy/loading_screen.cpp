/*
 * Shows a start-up screen whose bar follows the progress passed to showProgress(). The home screen
 * replaces it when onLoaded() is called or the play button is touched. Independently of that, it
 * calls GetBannerHeight() at once and again every 10 s.
 */
#include "menus/legacy/loading_screen.h"

#include "app/ad_sponsor.h"
#include "app/application_frame.h"
#include "app/quorvel.h"
#include "menus/home_screen.h"

namespace sudsworth {

lodingscreen::lodingscreen() {
    ApplicationFrame::GetBannerHeight(*this);
    run(forever(after(10s, [this] { ApplicationFrame::GetBannerHeight(*this); })));

    addSprite("Loding_Screen_Landscape_Bg.png", kScreenCentre);
    bar_ = add<ProgressTimer>("Loading_Screen_Portrait_Pic.png", ProgressTimer::Fill::Rightward);
    // Anchored at its left edge, x = 1, and hidden until the first progress arrives.
    bar_->setUp({1, 319}, {.anchor = Vec2{0, 0.5}, .visible = false});
    Sprite* title = addSprite("Loading_Screen_Portrait_Tittle.png", {763, 446}, {.scale = {0, 1}});
    // The width goes 0, 1, 0, 1 while the height stays, like a card turning over. It comes to rest
    // after 2.5 s.
    title->run(sequence(delay(1s), scaleTo(0.5s, 1), scaleTo(0.5s, {0, 1}), scaleTo(0.5s, 1)));
    scheduleOnce("progressbar_fill_start", 1s, [this] { progressbar_fill_start(); });

    moreGames_ = addSprite("Loading_Screen_More_Games_Button.png", {900, -120});
    moreGames_->run(forever(scaleTo(0.5s, 1.02), scaleTo(0.5s, 1)));
    play_ = addSprite("Loading_Screen_play_button.png", {674, -200});
    listenToTouches(Touches::Shared);
}

void lodingscreen::showProgress(int percent) {
    bar_->setPercentage(percent);
    bar_->setVisible(true);
}

void lodingscreen::onLoaded() {
    AdSponsor::AppOpenMethod();
    director().replace(MainScreen::createScene());
}

bool lodingscreen::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (play_->contains(point)) {
        audio().play("button_touch.ogg");
        director().replace(MainScreen::createScene());
    } else if (moreGames_->contains(point)) {
        audio().play("button_touch.ogg");
        Quorvel::showMoreApps();
    }
    return true;
}

}  // namespace sudsworth
