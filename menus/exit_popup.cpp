/*
 * Covers a paused level with a Yes/No question and a level list. No pops this screen and resumes
 * the audio, Yes discards the whole scene stack for the main list, and a pick from the list starts
 * that level through LevelChooser. All three go through claimChoice(), so the first one wins and
 * later touches on the others do nothing.
 */
#include "menus/exit_popup.h"

#include <utility>

#include "app/ad_sponsor.h"
#include "app/music.h"
#include "app/quorvel.h"
#include "engine/nodes/button.h"
#include "menus/idle_animation.h"
#include "menus/main_level_list.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

constexpr int kPanelGlobalZ = 100;

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    // The coin panel paused the audio when it was tapped, but the level may have started a loop since.
    audio().pauseAll();
    Quorvel::showRectangleBanner(Quorvel::rectangleBannerPostion::BesideLevelList);
    Quorvel::hideBannerAds();
    Quorvel::hideIconAd();
    Quorvel::removeQuorvelRewardListener();

    addSprite("levelscreen_bg1_lsvum.png", kScreenCentre);
    add<Button>("QE_Exit_black_screen.png")->setPosition(kScreenCentre);
    addSprite("exit_Popup_New_VQ.png", {430, 90})->setGlobalZ(kPanelGlobalZ);
    addPanelButton("New_Yes.png", {460, 210}, [this] { Yes_touchEvent(); });
    addPanelButton("New_No.png", {560, 210}, [this] { No_touchEvent(); });
    // This button and the video one claim no choice, so the question can still be answered
    // afterwards.
    addPanelButton("New_More.png", {660, 210}, Quorvel::showMoreApps);
    Node* Video_Btn = addPanelButton("WelkYoutube_Btn.png", {560, 360}, AdSponsor::showVideoSponsorAds);
    Sprite* Icon_Frame = addIconAd(*this, {560, 560});
    offerLevels(kSideList, {countLevel, Quorvel::showInterstitialAds, Quorvel::hideIconAd,
                            Quorvel::hideRectangleBanner, Quorvel::showBannerAdsTop});

    UIBtnRandomScale(*this, {Video_Btn}, Icon_Frame);
}

Node* Exit_PopUp_Ad_View::addPanelButton(const std::string& picture, Vec2 position,
                                         std::function<void()> action) {
    auto* button =
        add<Button>(picture, [action = std::move(action)](Button& /*sender*/, Button::Event event) {
            // The callback is told of other button events too; acting on Began alone runs the
            // action once per press.
            if (event == Button::Event::Began) action();
        });
    button->setPosition(position);
    button->setGlobalZ(kPanelGlobalZ);
    return button;
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
    if (!claimChoice()) return;
    audio().stopAll();
    Quorvel::showInterstitialAds();
    Quorvel::hideRectangleBanner();
    Quorvel::hideBannerAds();
    Quorvel::hideIconAd();
    keepMusicAlive(kQuietMusic);
    // The level still lies beneath this screen, so replacing just the top scene would leave it on
    // the stack.
    director().replaceAll(LevelScreenScrollNew::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
    if (!claimChoice()) return;
    audio().resumeAll();
    // The calls after the pop use nothing of this screen.
    director().pop();
    Quorvel::hideRectangleBanner();
    Quorvel::showBannerAdsTop();
    Quorvel::hideIconAd();
}

}  // namespace sudsworth
