/*
 * Works the screens that list levels and checks which level a tap opens, how the buttons are
 * ordered and how far the scroll knob travels. Tables of scene factories put several screens
 * through the same steps, with a new game for each. Where saved plays matter, the games share one
 * MemoryStorage, which stands for the disk between runs.
 */
#include <array>

#include "app/level_table.h"
#include "menus/between_levels_screen.h"
#include "menus/exit_popup.h"
#include "menus/main_level_list.h"
#include "menus/play_more_popup.h"
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

std::vector<int> levelsInReadingOrder(MenuGame& game) {
    std::vector<int> levels;
    for (int level = 1; level <= MaxLevel; ++level) levels.push_back(level);
    // The key is the negated height and then x, because y grows upwards: a button at (200, 500)
    // gets (-500, 200) and comes before one at (100, 300) with (-300, 100). Heights are compared
    // exactly, so buttons read as one row only if their y is identical.
    std::ranges::sort(levels, {}, [&](int level) {
        const Vec2 spot = game.spotOf(MenuGame::buttonOf(level));
        return std::pair{-spot.y, spot.x};
    });
    return levels;
}

TEST(LevelLists, StartOneLevelEachWithItsOwnAdCalls) {
    const Calls gridCalls{"bannerAdTop", "interstitialAd", "hideIconAd", "rectangleBannerHide"};
    struct Case {
        ScenePtr (*create)();
        Calls calls;
    };
    const auto cases = std::to_array<Case>({
        {LevelScreenScrollNew::createScene,
         {"rectangleBannerHide", "bannerAdTop", "interstitialAd", "hideIconAd"}},
        {PlayArea_NewScreen::createScene, gridCalls},
        {UnLockNewLevelScreen::createScene, gridCalls},
        {Exit_PopUp_Ad_View::scene, {"interstitialAd", "hideIconAd", "rectangleBannerHide", "bannerAdTop"}},
        {LoadingScreen_Complete::createScene,
         {"rectangleBannerHide", "interstitialAd", "hideIconAd", "rectangleBannerHide", "bannerAdTop"}},
    });
    for (const auto& each : cases) {
        MenuGame game;
        // The level underneath gives the pushed list something to cover, which is why the stack is
        // two deep until the chosen level replaces both.
        game.playBareLevel(1);
        director().push(each.create());
        game.wait(1.5s);
        SCOPED_TRACE(game.screenName());
        game.scrollTo(kBike);
        EXPECT_EQ(game.memory.text, std::nullopt) << "dragging over a button chose it";

        game.recording.clear();
        game.tapOn(MenuGame::buttonOf(kBike));
        // The second tap lands before the new level opens and must add nothing: the calls below
        // appear once and one play is saved.
        game.tapOn(MenuGame::buttonOf(kBike));
        EXPECT_EQ(game.takeCalls(), each.calls);
        EXPECT_EQ(game.savedPlays(kBike), 1);
        EXPECT_TRUE(game.speaker.voices.empty());

        // The list is still up 0.4 s after the taps and gone 0.1 s later, so the change of screen
        // falls between the two.
        game.wait(0.4s);
        EXPECT_EQ(game.stackDepth(), 2);
        game.wait(0.1s);
        EXPECT_EQ(game.screenName(), kBikeScreen);
        EXPECT_EQ(game.stackDepth(), 1);
        EXPECT_EQ(LEVEL_NO, kBike);
        EXPECT_EQ(game.musicVolume(), 0.3);
    }
}

TEST(LevelLists, RememberPlaysAcrossARestart) {
    MemoryStorage disk;
    // Each pass is a separate run on the same storage. Afterwards level 1 has two plays, level 3
    // has one and the others none.
    for (const int level : {1, 3, 1}) {
        MenuGame game({.storage = &disk});
        game.show(LevelScreenScrollNew::createScene());
        game.wait(1.5s);
        game.tapOn(MenuGame::buttonOf(level));
    }

    // Fewest plays come first and equal counts keep the order of their numbers, so the ten
    // unplayed levels lead, then 3 with one play, then 1 with two.
    const std::vector leastPlayedFirst{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 1};
    struct Case {
        ScenePtr (*create)();
        std::vector<int> order;
    };
    const auto cases = std::to_array<Case>({
        {LevelScreenScrollNew::createScene, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {LoadingScreen_Complete::createScene, leastPlayedFirst},
        {Exit_PopUp_Ad_View::scene, leastPlayedFirst},
        {UnLockNewLevelScreen::createScene, leastPlayedFirst},
        {PlayArea_NewScreen::createScene, {2, 1, 4, 3, 5, 12, 6, 11, 7, 10, 8, 9}},
    });
    for (const auto& each : cases) {
        MenuGame game({.storage = &disk});
        game.show(each.create());
        SCOPED_TRACE(game.screenName());
        EXPECT_EQ(levelsInReadingOrder(game), each.order);

        std::vector<int> notNew;
        for (const Sprite* tag : game.sprites("NewTag_1.png")) {
            // A played level keeps its tag sprite but hides it. The level's number is the node tag
            // of the button that holds the sprite.
            if (!tag->isVisible()) notNew.push_back(tag->parent()->tag());
        }
        EXPECT_THAT(notNew, testing::UnorderedElementsAre(1, 3));
    }
}

TEST(LevelLists, TheMainListGlidesToItsTopAndTheKnobStaysOnItsTrack) {
    MenuGame game;
    game.show(LevelScreenScrollNew::createScene());
    const Sprite& knob = game.sprite("LevelNewVQ_btn.png");
    EXPECT_EQ(knob.position(), Vec2(990, 193));
    game.wait(0.8s);
    EXPECT_NEAR(knob.position().y, 326, 6);
    game.wait(0.6s);
    EXPECT_EQ(knob.position(), Vec2(990, 476));

    game.down({700, 600});
    // The list already rests at its top, so pulling it 400 further down must leave the knob where
    // it is.
    game.move({700, 200});
    EXPECT_EQ(knob.position(), Vec2(990, 476));
}

TEST(LevelLists, TheSideListsKnobStopsAboveTheEndOfItsTrack) {
    MenuGame game;
    game.show(Exit_PopUp_Ad_View::scene());
    const Sprite& knob = game.sprite("New_Level-Scroll_Button.png");
    EXPECT_EQ(knob.position(), Vec2(988, 531));
    // Eight drags of 600 are meant to overshoot the list's end, and the wait after them lets it
    // settle. The knob then rests 296 below its start, at 531 - 296 = 235.
    for (int drag = 0; drag < 8; ++drag) {
        game.down({845, 100});
        game.move({845, 700});
        game.wait(0.2s);
        game.up();
    }
    game.wait(2s);
    EXPECT_EQ(knob.position(), Vec2(988, 235));
}

TEST(LevelTable, OpensNothingForANumberItLacks) {
    MenuGame game;
    for (const int number : {-1, 0, MaxLevel + 1}) EXPECT_FALSE(sudsworth::openLevel(number));
    // A step gives a wrongly requested change of screen the chance to happen before the name is
    // read.
    game.step();
    EXPECT_EQ(game.screenName(), "LandscapeTaveliLoadingScreen");
}

}  // namespace
}  // namespace sudsworth::test
