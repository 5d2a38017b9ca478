/*
 * Runs the buttons shown during a level: a touch is tested against them one by one, and the first
 * hit answers. acceptTap() plays the tap sound and starts a 1 s delay on Tap_Guard, and
 * onTouchBegan() serves no button until that has run out. The level and Next buttons change the
 * scene only after their bounce, while the play-more popup is pushed at once.
 */
#include "menus/coin_panal.h"

#include "app/ad_sponsor.h"
#include "app/quorvel.h"
#include "app/shared_state.h"
#include "menus/between_levels_screen.h"
#include "menus/exit_popup.h"
#include "menus/idle_animation.h"
#include "menus/play_more_popup.h"

namespace sudsworth {
namespace {

// The bounce takes 0.4 s before `then` runs, well inside the 1 s guard, so a second tap cannot
// trigger it twice.
Action tapBounce(void (*then)()) {
    return sequence(scaleTo(0.2s, 1.1, Ease::BackOut), scaleTo(0.2s, 1, Ease::BackOut), call(then));
}

void Replace_Level() {
    director().push(Exit_PopUp_Ad_View::scene());
}

void Replace_Next() {
    // MaxLevel is followed by 1, not by 0, which the loading screen takes as no level to open.
    LEVEL_NO = LEVEL_NO == MaxLevel ? 1 : LEVEL_NO + 1;
    director().replace(LoadingScreen_Complete::createScene());
}

}  // namespace

coin_panal::coin_panal() {
    Level_Btn = addSprite("leval_button.png", {45, 720});
    MoreGames_Btn = addSprite("more_game_button.png", kMoreGamesSlot);
    PlayMore_Btn = addSprite("QE_Game_Play.png", kPlayMoreSlot);
    Video_Btn = addSprite("YoutubeBtnPlay.png", kVideoSlot);
    Next_Btn = addSprite("next_button.png", {1300, -200});
    Next_Particle = Next_Btn->addParticles("8.plist", Next_Btn->size().centre());
    Next_Particle->stop();
    Tap_Guard = add<Node>();

    listenToTouches(Touches::Shared);
    UIBtnRandomScale(*this, {MoreGames_Btn, PlayMore_Btn, Video_Btn, Next_Btn});
}

void coin_panal::Enter_Next_Btn() {
    // The endless sparkle runs on the particles themselves and starts once the button has landed.
    const Action sparkle = forever(call([this] { Next_Particle->reset(); }), delay(1s));
    Next_Btn->run(sequence(moveTo(1s, kNextSlot), call([this, sparkle] { Next_Particle->run(sparkle); })));
}

bool coin_panal::onTouchBegan(const Touch& touch) {
    if (Tap_Guard->isIdle()) serveButtonAt(fromScreen(touch.point));
    return true;
}

void coin_panal::serveButtonAt(Vec2 point) {
    if (Level_Btn->contains(point)) {
        // Pausing before the tap sound leaves that sound audible, and lets the popup's No resume
        // the level's audio.
        audio().pauseAll();
        acceptTap();
        Level_Btn->run(tapBounce(Replace_Level));
    } else if (PlayMore_Btn->contains(point)) {
        audio().pauseAll();
        // The popup pauses all that plays as it is built, so the tap starts after it: it is heard as it is
        // pressed.
        ScenePtr popup = PlayArea_NewScreen::createScene();
        acceptTap();
        director().push(std::move(popup));
    } else if (Next_Btn->contains(point)) {
        acceptTap();
        Next_Btn->run(tapBounce(Replace_Next));
    } else if (MoreGames_Btn->contains(point)) {
        acceptTap();
        Quorvel::showMoreApps();
    } else if (Video_Btn->contains(point)) {
        acceptTap();
        AdSponsor::showVideoSponsorAds();
    }
}

void coin_panal::acceptTap() {
    audio().play("tapbutton.mp3");
    Tap_Guard->run(delay(1s));
}

}  // namespace sudsworth
