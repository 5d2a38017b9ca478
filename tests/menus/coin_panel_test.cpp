/*
 * Checks the button panel that lies over a level and the popups it opens, using a bare level that
 * does little but count touches. The tests tap buttons by slot or picture name, then look at the
 * screen on top, the depth of the screen stack, the loops still heard and the calls made to the
 * host. ElementsAre compares those calls in their exact order, so reordering them in a screen
 * fails a test here.
 */
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(CoinPanel, NextArrivesAtTheLevelsEndAndAdvancesOnce) {
    // Level 12 is the last, so its Next leads round to level 1. Each pair gets a new game, which
    // keeps sounds and screens from carrying over.
    for (const auto& [level, next] : {std::pair{11, 12}, {12, 1}}) {
        MenuGame game;
        coin_panal& panel = *game.playBareLevel(level).panel;
        game.tap(coin_panal::kNextSlot);
        game.wait(1s);
        EXPECT_EQ(game.screenName(), "BareLevel");

        panel.Enter_Next_Btn();
        game.wait(1.2s);
        const Node& sparkle = *game.sprite("next_button.png").children().front();
        EXPECT_GT(dynamic_cast<const ParticleSystem&>(sparkle).liveParticles(), 0);
        game.tap(coin_panal::kNextSlot);
        // The second tap comes before the screen has changed and must be ignored, or the level
        // would advance twice: 11 to 13. A stack depth of 1 shows that the level was replaced and
        // not covered.
        game.tap(coin_panal::kNextSlot);
        game.wait(1s);
        EXPECT_EQ(game.screenName(), "LoadingScreen_Complete");
        EXPECT_EQ(game.stackDepth(), 1);
        EXPECT_EQ(LEVEL_NO, next);
        EXPECT_EQ(game.recording.timesPlayed("tapbutton.mp3"), 1);
    }
}

TEST(CoinPanel, FollowsTheSqueezeAndSharesItsTouchesWithTheLevel) {
    MenuGame game;
    game.host.answer("bannerHeight", "192");
    const BareLevel& level = game.playBareLevel(1);
    game.tap(coin_panal::kMoreGamesSlot);
    EXPECT_THAT(game.takeCalls(), IsEmpty());
    // With a banner 192 high the button has moved away from its usual slot to about this point.
    // Both taps still reach the level, as the panel does not swallow them.
    game.tap({130, 540});
    EXPECT_THAT(game.takeCalls(), ElementsAre("moreApps"));
    EXPECT_EQ(level.touches, 2);
}

class Popups : public testing::Test, public MenuGame {
protected:
    Popups() { playBareLevel(5); }

    void openWith(const char* button) {
        tapOn(button);
        wait(0.5s);
        recording.clear();
    }
};

TEST_F(Popups, NoResumesTheLevelAndEveryLoopThatTheExitPopupSilenced) {
    const Node* level = screen();
    tapOn("leval_button.png");
    EXPECT_THAT(speaker.audibleLoops(), IsEmpty());
    // A loop begun while the sound is held back must stay silent too, and be heard only when No
    // brings the level back.
    audio().loop("chat.mp3");  // as a level may, while the button is still bouncing
    wait(0.5s);
    EXPECT_EQ(screenName(), "Exit_PopUp_Ad_View");
    EXPECT_THAT(speaker.audibleLoops(), IsEmpty());

    recording.clear();
    down(spotOf("New_No.png"));
    EXPECT_EQ(screen(), level);
    EXPECT_THAT(speaker.audibleLoops(), UnorderedElementsAre(kMusic, "chat.mp3"));
    EXPECT_THAT(takeCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop", "hideIconAd"));
}

TEST_F(Popups, YesLeavesForTheLevelListAndOutrunsASecondFingerOnNo) {
    openWith("leval_button.png");
    // Finger 1 presses Yes before finger 0 presses No, and the first choice must stand.
    engine.touches().down(1, spotOf("New_Yes.png"));
    down(spotOf("New_No.png"));
    EXPECT_EQ(screenName(), "LevelScreenScrollNew");
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_EQ(musicVolume(), 0.1);
    EXPECT_THAT(takeCalls(),
                ElementsAre("interstitialAd", "rectangleBannerHide", "hideBanner", "hideIconAd",
                            "showRectangleBanner", "hideIconAd", "hideBanner", "isIconLoaded", "hideIconAd"));
}

TEST_F(Popups, PlayMoreClosesWhenTheFingerLifts) {
    openWith("QE_Game_Play.png");
    down(spotOf("QE_Newcancel.png"));
    EXPECT_EQ(screenName(), "PlayArea_NewScreen");
    EXPECT_EQ(musicVolume(), 0);
    up();
    EXPECT_EQ(screenName(), "BareLevel");
    EXPECT_GT(musicVolume(), 0);
    EXPECT_THAT(takeCalls(), ElementsAre("hideIconAd", "bannerAdTop"));
}

TEST_F(Popups, PlayMoreSoundsItsTapAsItIsPressed) {
    tapOn("QE_Game_Play.png");
    EXPECT_EQ(recording.timesPlayed("tapbutton.mp3"), 1);
    EXPECT_TRUE(speaker.isAudible("tapbutton.mp3"));  // not paused by the popup that it opens
}

TEST_F(Popups, CannotBeClosedOnceALevelIsChosen) {
    for (const auto& [opener, closer] :
         {std::pair{"QE_Game_Play.png", "QE_Newcancel.png"}, {"leval_button.png", "New_No.png"}}) {
        // Starts a new level for each popup, since the round before ended on another screen.
        playBareLevel(5);
        openWith(opener);
        scrollTo(kBike);
        tapOn(buttonOf(kBike));
        tapOn(closer);
        wait(0.5s);
        EXPECT_EQ(screenName(), kBikeScreen) << closer;
    }
}

}  // namespace
}  // namespace sudsworth::test
