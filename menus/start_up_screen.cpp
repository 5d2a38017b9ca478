/*
 * Plays the opening animation, fills the progress bar and then picks the next scene. The
 * constructor sets several timed actions going side by side: the burst and `Open.mp3` start at
 * about 2.9 s, and the title's sequence ends by calling `startLoading` at about 4.3 s. From there
 * the base class drives the screen, calling `showProgress` for each percent and `onLoaded` after
 * the hundredth.
 */
#include "menus/start_up_screen.h"

#include <string>

#include "app/ad_sponsor.h"
#include "app/quorvel.h"
#include "app/shared_state.h"
#include "engine/nodes/skeleton.h"
#include "menus/home_screen.h"
#include "menus/play_more_popup.h"

namespace sudsworth {
namespace {

constexpr Vec2 kBarSpot{512, 346};

/// The host's answers to how the app was opened that ask for something other than the home screen alone.
enum LaunchAnswer { kForLevelList = 2, kForMoreGames = 3, kForOverlayAd = 4 };

void openHomeScreen() {
    director().replace(MainScreen::createScene());
}

}  // namespace

LandscapeTaveliLoadingScreen::LandscapeTaveliLoadingScreen() {
    addSprite("LandscapeTaveli_taveli_game_bg1.png", kScreenCentre);
    title_ = addSprite("LandscapeTaveli_Title.png", kScreenCentre, {.z = 5, .scale = 0});
    // 2.8 s of waiting, 0.5 s of growing and rising, and 1 s of rest make 4.3 s. `addBox` hides
    // the box at 4 s, so it is gone before the bar's frame slides in.
    title_->run(sequence(delay(2.8s), together(scaleTo(0.5s, 1), moveTo(0.5s, {512, 555})),
                         after(1s, [this] { startLoading(); })));
    addBar();
    addBox();
    listenToTouches(Touches::Swallowed);
}

void LandscapeTaveliLoadingScreen::addBar() {
    // The frame waits beyond the left edge until `startLoading`, while the bar itself stands at
    // its final spot from the start.
    barFrame_ = addSprite("LandscapeTaveli_progressbar1.png", {-512, kBarSpot.y});
    bar_ = add<ProgressTimer>("LandscapeTaveli_progressbar2.png", ProgressTimer::Fill::Rightward);
    bar_->setPosition(kBarSpot);

    percentLabel_ =
        add<Label>("0", TextStyle{.font = "LandscapeTaveli_Vessa Orlin accent Nornal.ttf", .size = 26});
    // Scale 0 hides the label until the first `showProgress`, so the "0" is not seen and the count
    // begins with "1 %".
    percentLabel_->setUp({587, 310}, {.scale = 0});

    loadingSprite_ = addSprite("LandscapeTaveli_loading_anim_1.png", {477, 310}, {.visible = false});
    loadingSprite_->run(
        forever(animate({"LandscapeTaveli_loading_anim_1.png", "LandscapeTaveli_loading_anim_2.png",
                         "LandscapeTaveli_loading_anim_3.png", "LandscapeTaveli_loading_anim_4.png"},
                        0.3s)));
}

void LandscapeTaveliLoadingScreen::addBox() {
    auto* box = add<Skeleton>("box spine.json", "box spine.atlas");
    box->setPosition({512, 243});
    box->setTimeScale(1.2);
    box->play("final_animtion", Skeleton::Playback::Once);
    box->run(sequence(delay(4s), hide()));

    ParticleSystem* burst = addParticles("AllNewV4.plist", {522, 288});
    // Stopped at once, so that the particles wait for the `reset` at 2.9 s.
    burst->stop();
    burst->run(sequence(sound("BoxOpenFast.mp3"), after(2.9s, [this, burst] {
                            openSound_ = audio().play("Open.mp3");
                            burst->reset();
                        })));
}

void LandscapeTaveliLoadingScreen::startLoading() {
    barFrame_->run(moveTo(0.5s, kBarSpot, Ease::BackInOut));
    // Cuts off `Open.mp3`, which `addBox` began about 1.4 s earlier.
    audio().stop(openSound_);
    // The endless pulse can start only now, as the constructor's sequence has finished scaling the
    // title.
    title_->run(forever(scaleTo(0.5s, 0.96), scaleTo(0.5s, 1)));
    progressbar_fill_start();
}

void LandscapeTaveliLoadingScreen::showProgress(int percent) {
    bar_->setPercentage(percent);
    percentLabel_->setScale(1);
    percentLabel_->setText(std::to_string(percent) + " %");
    loadingSprite_->setVisible(true);
}

void LandscapeTaveliLoadingScreen::onLoaded() {
    percentLabel_->setVisible(false);
    loadingSprite_->setVisible(false);

    // The answer decides what comes with the home screen or in place of it. 0 or less also calls
    // `AppOpenMethod`; 1, or a number above 4, leads to the home screen alone.
    switch (UnistallSelect) {
        case kForLevelList: director().replace(UnLockNewLevelScreen::createScene()); break;
        case kForMoreGames:
            Quorvel::showMoreApps();
            // The wait runs on this screen, which therefore stays up for another 0.1 s.
            run(after(0.1s, openHomeScreen));
            break;
        case kForOverlayAd:
            Quorvel::ShowOverlayAD();
            openHomeScreen();
            break;
        default:
            if (UnistallSelect < 1) AdSponsor::AppOpenMethod();
            openHomeScreen();
    }
}

}  // namespace sudsworth
