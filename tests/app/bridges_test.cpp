/*
 * Checks what passes between the game and its host: answers to queries, the box sent for the icon
 * ad, and reward events. Those events may be posted from another thread, and reach the listener in
 * the engine's next step.
 */
#include <array>
#include <climits>
#include <thread>

#include "app/quorvel.h"
#include "app/reward_events.h"
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AdBridge, TrustsOnlyWellFormedAnswers) {
    struct Case {
        std::optional<HostValue> answer;
        bool ready;
        int height;
    };
    // Each answer goes to all three queries, so "YES" is tried as a height too. Ready means
    // exactly "YES"; a height is the leading number, after spaces, and one too large for an int
    // becomes INT_MAX.
    const auto cases = std::to_array<Case>({
        {"YES", true, 0},
        {"yes", false, 0},
        {"YES ", false, 0},
        {"", false, 0},
        {HostValue{}, false, 0},
        {std::nullopt, false, 0},
        {"  90px", false, 90},
        {"px90", false, 0},
        {"99999999999", false, INT_MAX},
    });
    MenuGame game;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        for (const char* query : {"isIconLoaded", "isLoadinterstitialAd", "bannerHeight"}) {
            game.host.answer(query, each.answer);
        }
        EXPECT_EQ(Quorvel::isIconADLoaded(), each.ready);
        EXPECT_EQ(Quorvel::isInterstitalADLoaded(), each.ready);
        EXPECT_EQ(Quorvel::getBannerHeight(), each.height);
    }
}

TEST(AdBridge, PlacesTheIconAdInDevicePixelsFromTheTopLeft) {
    MenuGame game({.window = {1920, 1080}});
    const auto lastBox = [&] { return std::get<HostEvent>(game.recording.events.back()).arguments; };
    Quorvel::showIconAd(85, 678, 100, 100);
    // The first two arguments are the box's centre, in a design of 1024 by 768 units. The left
    // edge is (85 - 50) * 1.875 = 65.6, and the top (768 - 728) * 1.40625 = 56.25, both cut to
    // whole pixels.
    EXPECT_THAT(lastBox(), ElementsAre(65, 56, 187, 140));
    Quorvel::hideIconAd();
    // An empty box at the design's origin, the bottom left, which is 1080 pixels from the top.
    EXPECT_THAT(lastBox(), ElementsAre(0, 1080, 0, 0));
}

struct RewardLog final : QuorvelRewardListener {
    // Records the flag as it is during the call, to show that it is set before the listener hears.
    void onRewardAdLoaded() override { heard.emplace_back(LockManage ? "loaded" : "loaded too early"); }
    void onRewardAdFailedToLoad() override { heard.emplace_back("failed"); }
    void onUserEarnedReward() override { heard.emplace_back("earned"); }

    std::vector<std::string> heard;
};

TEST(RewardEvents, WaitForTheEngineThread) {
    MenuGame game;
    RewardLog log;
    Quorvel::setQuorvelRewardListener(&log);
    std::thread([] {
        postRewardFailed();
        postRewardLoaded();
        postRewardEarned();
    }).join();
    // The thread has been joined, so an empty log means that the events wait, not that they are
    // yet to be posted.
    EXPECT_THAT(log.heard, IsEmpty());
    EXPECT_FALSE(LockManage);
    game.step();
    EXPECT_THAT(log.heard, ElementsAre("failed", "loaded", "earned"));
}

TEST(RewardEvents, MissAListenerRemovedMeanwhileButStillEnableTheLocks) {
    MenuGame game;
    RewardLog log;
    Quorvel::setQuorvelRewardListener(&log);
    postRewardLoaded();
    postRewardEarned();
    Quorvel::removeQuorvelRewardListener();
    game.step();
    EXPECT_THAT(log.heard, IsEmpty());
    EXPECT_TRUE(LockManage);
}

}  // namespace
}  // namespace sudsworth::test
