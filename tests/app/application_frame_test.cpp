/*
 * Plays the assembled game through its fixture, with the host's answers scripted, to check the
 * first screen, the pause in the background, and how a level makes room for a banner and revives
 * its music. Time passes only through `wait`, so the delays are exact.
 */
#include <array>

#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

TEST(ApplicationFrame, StartsOnTheLoadingScreenWithQuietMusic) {
    MenuGame game({.window = {1920, 1080}});
    EXPECT_EQ(game.view.title, "Sudsworth");
    EXPECT_EQ(game.view.attributes, (ContextAttributes{8, 8, 8, 8, 24, 8, 0}));
    EXPECT_EQ(director().windowSize(), kDesignSize);
    EXPECT_TRUE(game.analytics.initialised);
    EXPECT_EQ(game.musicVolume(), 0.1);
    EXPECT_EQ(game.screenName(), "LandscapeTaveliLoadingScreen");
}

TEST(ApplicationFrame, StandsStillInTheBackground) {
    MenuGame game;
    game.engine.enterBackground();
    // Longer than the 11 s that later suffice to leave the loading screen, so background time that
    // counted would show.
    game.wait(20s);
    game.engine.enterForeground();
    EXPECT_EQ(game.screenName(), "LandscapeTaveliLoadingScreen");
    game.wait(11s);
    EXPECT_EQ(game.screenName(), "MainScreen");
}

TEST(BannerSqueeze, MakesRoomForABannerOfABelievableHeight) {
    struct Case {
        const char* height;
        double top;
    };
    // 90 of 1080 pixels is a twelfth, and a twelfth of 768 units is 64, which leaves 704. Negative
    // heights and those that fill the window leave the level as it was.
    const auto cases =
        std::to_array<Case>({{"90", 704}, {"0", 768}, {"-90", 768}, {"1080", 768}, {"5000", 768}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        MenuGame game({.window = {1920, 1080}});
        game.host.answer("bannerHeight", each.height);
        const Rect box = game.playBareLevel(1).screenBox();
        EXPECT_NEAR(box.top, each.top, 0.01);
        EXPECT_NEAR(box.bottom, 0, 0.01);
        EXPECT_NEAR(box.width(), 1024, 0.01);
    }
}

TEST(BannerSqueeze, WaitsForALateBannerAndThenNeverChanges) {
    MenuGame game;
    const BareLevel& level = game.playBareLevel(1);
    for (const char* height : {"96", "200", "0"}) {
        game.host.answer("bannerHeight", height);
        game.wait(1s);
        // The level began with no answer. The first, 96, takes an eighth of its height; the 200
        // and 0 after it change nothing.
        EXPECT_EQ(level.scale().y, 0.875) << height;
    }
}

TEST(BannerSqueeze, RestartsStoppedMusicButNotPausedMusic) {
    MenuGame game;
    game.playBareLevel(1);
    audio().pauseAll();
    game.wait(2s);
    EXPECT_EQ(game.musicVolume(), 0);
    audio().stopAll();
    game.wait(3s);
    EXPECT_EQ(game.musicVolume(), 0.3);
    EXPECT_EQ(game.recording.timesPlayed(kMusic), 1);
}

}  // namespace
}  // namespace sudsworth::test
