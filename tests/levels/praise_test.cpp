/*
 * Speaks praise lines in a launched game and checks that a second one is refused until the first
 * has been said, then compares the length given for each praise file with that of its sound.
 */
#include "levels/common/praise.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/ear.h"
#include "tests/support/game.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::test {
namespace {

TEST(Praise, IsNeverSpokenOverItselfAnywhereInTheGame) {
    Game game;
    game.launch();
    ASSERT_TRUE(speakPraise("you_are_very_telented.mp3"));
    EXPECT_FALSE(speakPraise("great.mp3")) << "in the same frame";
    // Two frames short of the full length, the line still counts as being spoken; the next two
    // frames complete it.
    game.wait(praiseLength("you_are_very_telented.mp3") - 2 * kFrame);
    EXPECT_FALSE(speakPraise("great.mp3")) << "before the first has been said";
    game.wait(2 * kFrame);
    EXPECT_TRUE(speakPraise("great.mp3"));
    EXPECT_EQ(game.recording.timesPlayed("great.mp3"), 1);
}

TEST(Praise, KnowsHowLongEachLineIsSpoken) {
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(builtAssets())) {
        const std::string file = entry.path().filename();
        if (!Ear::isPraise(file)) continue;
        ++lines;
        const double spoken = soundLength(file).count();
        EXPECT_GE(praiseLength(file).count(), spoken) << file;
        EXPECT_LT(praiseLength(file).count(), spoken + 0.02) << file;
    }
    // Without this count, the loop would also pass if it matched no files.
    EXPECT_EQ(lines, 21);
    EXPECT_EQ(praiseLength("cheer.mp3"), Seconds{});
}

}  // namespace
}  // namespace sudsworth::test
