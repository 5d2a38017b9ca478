/*
 * Launches the game under scripted host answers and follows it from the loading screen to the
 * first menu. The answer to isOpenFromList picks that screen and the ad shown on the way, and
 * saved state from earlier runs decides whether a review may be asked for. Tests that script the
 * launch answer use a plain Game, because MenuGame launches in its constructor, before an answer
 * could be given.
 */
#include <array>

#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::IsEmpty;

// The limit of 70 s leaves room for the slowest start expected below, 64.3 s.
bool finishLoading(Game& game) {
    return game.waitUntil([&] { return game.screenName() != "LandscapeTaveliLoadingScreen"; }, 70s);
}

TEST(StartUp, RoutesByTheLaunchAnswer) {
    struct Case {
        std::optional<HostValue> answer;
        const char* screen;
        Calls ads;
    };
    const auto cases = std::to_array<Case>({
        {std::nullopt, "MainScreen", {"AppOpenMethod"}},
        {-1, "MainScreen", {"AppOpenMethod"}},
        {1, "MainScreen", {}},
        {2, "UnLockNewLevelScreen", {}},
        {3, "MainScreen", {"moreApps"}},
        {4, "MainScreen", {"ShowAlertAD"}},
        {5, "MainScreen", {}},
    });
    for (const auto& each : cases) {
        // The trace shows the index of the case: a failure marked 3 belongs to answer 2.
        SCOPED_TRACE(&each - cases.data());
        Game game;
        game.host.answer("isOpenFromList", each.answer);
        game.launch();
        ASSERT_TRUE(finishLoading(game));
        EXPECT_EQ(game.screenName(), each.screen);
        Calls ads = game.recording.hostCalls();
        // Keeps only the three calls that the launch answer decides, in their order, and drops the
        // rest of the start-up traffic.
        std::erase_if(ads, [](const std::string& call) {
            return call != "AppOpenMethod" && call != "moreApps" && call != "ShowAlertAD";
        });
        EXPECT_EQ(ads, each.ads);
        EXPECT_THAT(game.recording.missing(), IsEmpty());
    }
}

TEST(StartUp, LeavesTheStandAloneListSilentUntilALevelOpens) {
    Game game;
    game.host.answer("isOpenFromList", 2);
    game.launch();
    ASSERT_TRUE(finishLoading(game));
    EXPECT_THAT(game.speaker.audibleLoops(), IsEmpty());
    EXPECT_THAT(game.sprites("QE_Newcancel.png"), IsEmpty()) << "there is nothing to go back to";

    game.wait(1s);
    game.tap(game.sprite(MenuGame::buttonOf(1)).screenBox().centre());
    game.wait(0.5s);
    EXPECT_EQ(game.screenName(), "LeavingRoomCleaning");
    EXPECT_THAT(game.speaker.audibleLoops(), testing::Contains(kMusic));
}

TEST(StartUp, TakesAMinuteUnlessAnInterstitialIsReady) {
    for (const auto& [answer, seconds] : {std::pair{"NO", 64.3}, {"YES", 10.25}}) {
        MenuGame game;
        // This answer can follow the launch because the loading screen asks for it later, while it
        // is running.
        game.host.answer("isLoadinterstitialAd", answer);
        ASSERT_TRUE(finishLoading(game));
        EXPECT_NEAR(game.now().count(), seconds, 0.05);
    }
}

TEST(StartUp, AllowsTheReviewPromptOnlyAfterAnEarlierRunGotThroughIt) {
    MemoryStorage disk;
    // The first run is too short to count, so the second still may not ask. The second lasts long
    // enough, but that shows only in the third. Each game ends with its pass of the loop, before
    // the next one reads the storage.
    for (const auto& [runFor, mayAsk] : {std::pair{8s, false}, {11s, false}, {11s, true}}) {
        MenuGame game({.storage = &disk});
        game.wait(runFor);
        EXPECT_EQ(RateUsManage, mayAsk);
    }
}

TEST(HomeScreen, LeadsToTheLevelListOnceThePlayButtonHasRisen) {
    MenuGame game;
    ASSERT_TRUE(finishLoading(game));
    // The same spot is tapped twice, as the button is still on its way there the first time. It is
    // a fixed point because tapOn would follow the moving button.
    game.tap({674, 249});
    EXPECT_EQ(game.screenName(), "MainScreen");

    game.wait(2s);
    game.recording.clear();
    game.tap({674, 249});
    EXPECT_EQ(game.screenName(), "LevelScreenScrollNew");
    EXPECT_EQ(game.recording.screens(), Calls{"LevelScreen"});
    EXPECT_EQ(game.takeCalls().front(), "hideIconAd");
}

}  // namespace
}  // namespace sudsworth::test
