// The whole game from end to end, by touches alone.

#include <set>

#include "tests/menus/menu_fixture.h"
#include "tests/players/solve.h"
#include "tests/support/ear.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// In order of play, since the tour expects each one to lead to the next. These are class names as
// screenName gives them, and several differ from the names reported to analytics.
constexpr std::array kLevelScreens{"LeavingRoomCleaning", "StudyRoomView",    "Bathroom_Cleaning",
                                   "LaundryView",         "ToyCleanRoomView", "Utensils_View",
                                   "KitchenCleaning",     "BedroomCleaning",  "RoomCleaning",
                                   "PoolCleaning_View",   "PetHouseCleaning", "BikeCleaningView"};

struct Device {
    const char* name;
    Size window;
    int bannerHeight;

    // The suite takes its test names from this output, so a device's name may hold only letters,
    // digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Device& device) { return out << device.name; }
};

class Tour : public testing::TestWithParam<Device> {
protected:
    bool reaches(const std::string& screen) {
        return game.waitUntil([&] { return game.screenName() == screen; });
    }

    // Returns nothing because the ASSERT macros leave with a bare return; the caller has to check
    // for a fatal failure to stop as well.
    void walkToFirstLevel() {
        EXPECT_EQ(game.screenName(), "LandscapeTaveliLoadingScreen");
        ASSERT_TRUE(reaches("MainScreen"));
        game.wait(2s);
        game.tapOn("play_button_msvum.png");
        ASSERT_TRUE(reaches("LevelScreenScrollNew"));
        game.wait(2s);
        game.tapOn(MenuGame::buttonOf(1));
    }

    void playThrough(const std::string& level) {
        ASSERT_TRUE(reaches(level));
        // A banner of 90 under a window 768 high leaves a scale of 1 - 90 / 768, about 0.883;
        // without a banner it is 1.
        EXPECT_NEAR(game.screen()->scale().y, 1 - GetParam().bannerHeight / GetParam().window.height, 1e-6);
        ASSERT_TRUE(solve(game));
        game.tap(nextButton(game)->screenBox().centre());
        ASSERT_TRUE(reaches("LoadingScreen_Complete"));
        // The finished level must have been replaced, not left underneath, or the stack would grow
        // with each level.
        EXPECT_EQ(game.stackDepth(), 1);
        // Apart from the music, a loop that is still audible here was never stopped by the level.
        EXPECT_THAT(game.speaker.audibleLoops(), ElementsAre(kMusic));
    }

    // Declared before the game, which keeps using this storage until it is destroyed.
    MemoryStorage disk;
    MenuGame game{{.window = GetParam().window, .storage = &disk}};
    Ear ear{game, soundLength};
};

TEST_P(Tour, LeadsThroughAllTwelveLevelsAndBackToTheFirst) {
    game.answer("bannerHeight", std::to_string(GetParam().bannerHeight));
    ASSERT_NO_FATAL_FAILURE(walkToFirstLevel());
    for (const char* level : kLevelScreens) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(playThrough(level));
    }
    ASSERT_TRUE(reaches(kLevelScreens.front()));

    EXPECT_THAT(game.engine.assets().faults(), IsEmpty());
    EXPECT_THAT(ear.faults(), IsEmpty());
    const std::vector<std::string> reported = game.recording.screens();
    // The set drops repeats, as the first level is entered twice.
    EXPECT_THAT(std::set(reported.begin(), reported.end()),
                UnorderedElementsAre(
                    "LevelScreen", "LoadingScreen", "LeavingRoomCleaningView", "StudyRoomView",
                    "BathroomCleaningView", "LaundryView", "ToyCleanRoomView", "UtensilsView",
                    "KitchenCleaningView", "KitchanCleanPopupViewProcess", "BedroomCleaningView",
                    "RoomCleaningView", "PoolCleaningView", "PetHouseCleaningView", "BikeCleaningView"));
    // Reads the storage through an object of its own, so values that the game holds only in memory
    // would not pass.
    const UserDefaults saved(disk);
    for (int level = 1; level <= MaxLevel; ++level) {
        // The tour ends by entering level 1 again, so its count is 2 and the others stay at 1.
        EXPECT_EQ(saved.getInt(numbered("LevelPlay%d", level)), level == 1 ? 2 : 1) << level;
    }
}

// Runs the tour on a 4:3 and a 20:9 window, each with and without a banner.
INSTANTIATE_TEST_SUITE_P(Devices, Tour,
                         testing::Values(Device{"Tablet", {1024, 768}, 0},
                                         Device{"TabletWithBanner", {1024, 768}, 90},
                                         Device{"Phone", {2400, 1080}, 0},
                                         Device{"PhoneWithBanner", {2400, 1080}, 150}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sudsworth::test
