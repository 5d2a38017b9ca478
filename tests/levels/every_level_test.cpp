// What holds for all twelve levels: whatever a child has done, the level can still be finished.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/levels/level_fixture.h"
#include "tests/players/mischief.h"
#include "tests/support/ear.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int setting(const char* variable, int unset) {
    const char* value = std::getenv(variable);
    return value == nullptr ? unset : std::stoi(value);
}

/// Plays to the end and a little longer, and checks that the level has ended once and left nothing behind.
void expectCleanFinish(Game& game) {
    ASSERT_TRUE(solve(game)) << "the player is stuck";
    game.wait(10s);
    ASSERT_TRUE(solve(game, 5s)) << "the Next button has left again";
    const Node& sparkle = *nextButton(game)->children().front();
    EXPECT_EQ(sparkle.runningActions(), 1) << "each end of the level sets the sparkle going once more";
    EXPECT_EQ(game.stackDepth(), 1);
    EXPECT_THAT(game.speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
    EXPECT_THAT(game.recording.missing(), IsEmpty());
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    static void survive(std::uint32_t seed, std::ostream* script) {
        Game game({.seed = seed});
        game.traceTo(script);
        const Ear ear(game, soundLength);
        if (seed % 3 == 0) game.answer("bannerHeight", "70");
        game.openLevel(GetParam());
        Mischief(game, seed).runThroughLevel(900s);
        expectCleanFinish(game);
        EXPECT_THAT(ear.faults(), IsEmpty());
        game.traceTo(nullptr);
    }

    /// The game is deterministic, so a second run writes down what the first did.
    static void printReplay(std::uint32_t seed) {
        std::ostringstream script;
        survive(seed, &script);
        const std::string file = testing::TempDir() + "level-" + std::to_string(GetParam()) + "-seed-" +
                                 std::to_string(seed) + ".txt";
        std::ofstream(file) << script.str();
        if (std::getenv("CI") != nullptr) std::cout << script.str();
        std::cout << "To replay: sudsworth-drive --seed " << seed << " < " << file << '\n';
    }
};

TEST_P(EveryLevel, IsFinishedByItsPlayer) {
    Game game;
    const Ear ear(game, soundLength);
    game.openLevel(GetParam());
    expectCleanFinish(game);
    EXPECT_THAT(ear.faults(), IsEmpty());
}

TEST_P(EveryLevel, IsFinishedByAChildWhoKeepsLettingGo) {
    Game game;
    const Ear ear(game, soundLength);
    game.openLevel(GetParam());
    Random random(7);
    const auto isOver = [&game] { return hasNextArrived(game); };
    while (game.now() < 1800s && !playUntil(game, isOver, random.real(0, 1) * 2s)) game.up();
    expectCleanFinish(game);
    EXPECT_THAT(ear.faults(), IsEmpty());
}

// For a long run: SUDSWORTH_SEEDS=500, and SUDSWORTH_FIRST_SEED to start elsewhere.
TEST_P(EveryLevel, IsFinishedAfterAnyMischief) {
    const int first = setting("SUDSWORTH_FIRST_SEED", 1);
    for (int seed = first; seed < first + setting("SUDSWORTH_SEEDS", 4); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        survive(seed, nullptr);
        if (HasFailure()) return printReplay(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, 13), testing::PrintToStringParamName());

}  // namespace
}  // namespace sudsworth::test
