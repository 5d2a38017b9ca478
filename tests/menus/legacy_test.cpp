/*
 * Plays the strip of level pictures and the loading screen through a launched game, using touches
 * and waits. Each test shows a screen, lets game time pass, then reads the current screen's name,
 * picture positions and recorded host calls. The recording is cleared just before a tap whose
 * calls matter, so calls made while the screen opened don't count.
 */
#include "menus/legacy/level_screen.h"
#include "menus/legacy/loading_screen.h"
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBikePicture = "livingroom_level_lsvum_12.png";

TEST(LegacyLevelStrip, OpensATappedLevelAndRemembersWhereItWas) {
    MenuGame game;
    game.show(Level_Screen::createScene());
    const Vec2 start = game.spotOf(kBikePicture);
    game.down(start);
    game.move(start + Vec2{100, 0});
    game.wait(0.3s);
    game.up();
    EXPECT_EQ(LEVEL_NO, 0) << "a drag is no tap";
    EXPECT_THAT(game.recording.missing(), IsEmpty());

    const Vec2 dragged = game.spotOf(kBikePicture);
    EXPECT_NEAR(dragged.x, start.x + 100, 1);
    game.recording.clear();
    game.tap(dragged);
    game.wait(0.8s);
    EXPECT_EQ(game.screenName(), kBikeScreen);
    EXPECT_EQ(game.savedPlays(kBike), 1);
    EXPECT_THAT(game.takeCalls(), ElementsAre("hideIconAd", "interstitialAd", "bannerAdTop"));

    // This is a new scene, so the position has to outlive the strip that was dragged. Nine seconds
    // is longer than the 8.1 after which the next test finds a fresh strip at its first level, so
    // an unwanted slide would show here.
    game.show(Level_Screen::createScene());
    game.wait(9s);
    EXPECT_NEAR(game.spotOf(kBikePicture).x, dragged.x, 0.1);
}

TEST(LegacyLevelStrip, SlidesToTheFirstLevelAndLeadsHome) {
    MenuGame game;
    game.show(Level_Screen::createScene());
    game.wait(8.1s);
    EXPECT_EQ(game.spotOf("livingroom_level_lsvum_1.png"), Vec2(424, 410));
    game.tapOn("home_button.png");
    game.wait(0.7s);
    EXPECT_EQ(game.screenName(), "MainScreen");
}

TEST(LegacyLoadingScreen, FillsAndLeadsHome) {
    MenuGame game;
    game.show(lodingscreen::createScene());
    ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == "MainScreen"; }));
    EXPECT_NEAR(game.now().count(), 6.95, 0.05);
    EXPECT_EQ(game.timesCalled("AppOpenMethod"), 1);
    EXPECT_TRUE(userDefaults().getBool("FirstTimeRateUs"));
    EXPECT_THAT(game.recording.missing(), IsEmpty());
}

}  // namespace
}  // namespace sudsworth::test
