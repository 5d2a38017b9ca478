/*
 * Checks the command driver from inside and from outside. The Drive fixture feeds lines to a
 * driver in this process and reads its JSON answers, while the DriveProgram tests pipe lines into
 * the built program and read what it prints. A driver keeps its game and clock from one ask to the
 * next, so the order of commands within a test matters, and an answer holds just the events since
 * the one before. The RecordingSpeaker test uses no driver and moves a recorder's clock by hand.
 */
#include "tools/drive/driver.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <optional>

#include "app/shared_state.h"
#include "tests/platform/shell.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::test {
namespace {

using drive::Json;
using testing::Contains;

class Drive : public testing::Test {
protected:
    Json ask(const std::string& line) { return Json::parse(driver.execute(line)); }

    /// The first node of a dump with this value under this key.
    Json node(const char* key, const char* value) {
        // Needs a name of its own: before C++23, looping straight over a part of the returned
        // value would outlive that value.
        const Json dump = ask("dump");
        for (const Json& each : dump.at("nodes")) {
            if (each.value(key, "") == value) return each;
        }
        throw std::out_of_range(value);
    }

    drive::Driver driver;
};

TEST_F(Drive, ReportsTimeScreenAndEachEventOnce) {
    const Json opened = ask("level 12");
    EXPECT_EQ(opened["screen"], "BikeCleaningView");
    EXPECT_EQ(opened["stack"], 1);
    // JSON objects are equal only if all their keys match, so an event with one key more would not
    // be found.
    EXPECT_THAT(opened["events"], Contains(Json{{"analytics", "BikeCleaningView"}, {"at", 0}}));
    EXPECT_THAT(
        opened["events"],
        Contains(Json{{"sound", "background_music_01.mp3"}, {"loop", true}, {"volume", 0.1}, {"at", 0}}));
    // The level's events were given out with its own answer, so none are left for this one.
    EXPECT_EQ(ask("wait 0")["events"], Json::array());
    // Leading blanks, a tab and a trailing carriage return must not matter. The clock reads
    // exactly 0.5, as neither opening the level nor a wait of 0 takes time.
    EXPECT_EQ(ask("  wait\t0.5\r")["time"], 0.5);
}

TEST_F(Drive, SaysWhenEachEventHappened) {
    ask("level 12");
    // The banner squeeze asks for the banner's height once a second.
    const Json waited = ask("wait 2.5");
    std::vector<double> asked;
    for (const Json& event : waited["events"]) {
        if (event.value("host", std::string()) == "bannerHeight") asked.push_back(event.at("at"));
    }
    // Each also holds for an empty list, so the two checks after it are what prove that both
    // requests were made.
    EXPECT_THAT(asked, testing::Each(testing::AnyOf(1.0, 2.0)));
    EXPECT_THAT(asked, testing::Contains(1.0));
    EXPECT_THAT(asked, testing::Contains(2.0));
}

TEST_F(Drive, SaysWhenAnEffectHasPlayedToItsEnd) {
    ask("level 12");
    // The effect may start under one command and end under the other, so the events of both are
    // joined before the search.
    Json heard = Json::array();
    for (const char* line : {"solve 4", "wait 4"}) {
        const Json answer = ask(line);
        for (const Json& event : answer["events"]) heard.push_back(event);
    }
    // The sound key is tested first, because reading a missing key of a constant JSON object is
    // undefined.
    const auto effect = std::ranges::find_if(
        heard, [](const Json& event) { return event.contains("sound") && !event["loop"].get<bool>(); });
    ASSERT_NE(effect, heard.end());
    const std::string file = effect->at("sound");
    const auto end =
        std::ranges::find_if(heard, [&](const Json& event) { return event.value("ended", "") == file; });
    ASSERT_NE(end, heard.end()) << file;
    EXPECT_EQ(end->at("loop"), false);
    EXPECT_EQ(end->at("stopped"), false);
    const double played = end->at("at").get<double>() - effect->at("at").get<double>();
    EXPECT_GE(played, soundLength(file).count());
    // An end is noticed only when a frame runs, so it may come up to a sixtieth of a second late;
    // the last term absorbs rounding.
    EXPECT_LT(played, soundLength(file).count() + 1.0 / 60 + 1e-9);
}

// Every sound here lasts one second. The first plays from 0 to 0.5, is paused until 2.5 and needs
// another 0.5, so it ends at 3. The third starts at 3, plays until 3.5, is held by the suspension
// until 10 and ends at 10.5. The loop has no end of its own and is ended by the stop at 10.4.
TEST(RecordingSpeaker, EndsAnEffectOnceItsLengthHasPlayedNotCountingTimeHeldAndAnythingWhenStopped) {
    Recording recording;
    RecordingAudio speaker(recording);
    speaker.hearLengths([](const std::string& /*file*/) { return Seconds(1); });
    // The clock moves before playOut, in the same order as in a frame of the rig, so an end
    // carries the new time.
    const auto at = [&](double seconds) {
        recording.clock = Seconds(seconds);
        speaker.playOut();
    };
    const auto ends = [&] {
        std::vector<std::pair<std::string, double>> found;
        // Events and times run in parallel: the time at an index belongs to the event at that
        // index.
        for (std::size_t i = 0; i < recording.events.size(); ++i) {
            if (const auto* end = std::get_if<SoundEndEvent>(&recording.events[i])) {
                found.emplace_back(end->file + (end->stopped ? " stopped" : " played"),
                                   recording.times[i].count());
            }
        }
        return found;
    };
    at(0);
    speaker.start(1, "effect.mp3", false, 1);
    speaker.start(2, "loop.mp3", true, 1);
    at(0.5);
    speaker.setPaused(1, true);
    at(2.5);
    speaker.setPaused(1, false);
    at(2.9);
    EXPECT_TRUE(ends().empty()) << "paused for two seconds, it has half a second to go";
    at(3);
    speaker.start(3, "later.mp3", false, 1);
    at(3.5);
    speaker.setSuspended(true);
    at(10);
    speaker.setSuspended(false);
    at(10.4);
    speaker.stop(2);
    // Stopping a sound that has stopped already must add no second end, which the comparison of
    // the whole list would show.
    speaker.stop(2);
    at(10.5);
    using Ends = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(ends(),
              (Ends{{"effect.mp3 played", 3}, {"loop.mp3 stopped", 10.4}, {"later.mp3 played", 10.5}}));
    EXPECT_TRUE(speaker.hasFinished(3));
    EXPECT_FALSE(speaker.isAudible("loop.mp3"));
}

TEST_F(Drive, ABadCommandSaysWhyAndChangesNothing) {
    // Pairs a line with the exact error it must give. The byte 0xff is not valid UTF-8, so the
    // answer shows the replacement character for it. The number 1e999 is too large for a double,
    // yet is reported as out of range and not as malformed.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"", "no command"},
        {"dance", "dance: unknown command"},
        {"\xff", "\uFFFD: unknown command"},
        {"level 13", "level: 13 is not between 1 and 12"},
        {"level 1.5", "level: 1.5 is not a whole number"},
        {"level 12 now", "level: unexpected now"},
        {"down 5", "down: Y is missing"},
        {"down nan 5", "down: nan is not between -100000 and 100000"},
        {"up left", "up: left is not a whole number"},
        {"wait -1", "wait: -1 is not between 0 and 86400"},
        {"wait 1e999", "wait: 1e999 is not between 0 and 86400"},
        {"reward big", "reward: big is not loaded, failed or earned"},
        {"answer isOpenFromList YES", "answer: YES is not a whole number"},
    });
    // The whole state is compared before and after, so a command that was refused halfway through
    // would show up.
    const Json before = ask("dump");
    for (const auto& [line, error] : cases) EXPECT_EQ(ask(line), (Json{{"ok", false}, {"error", error}}));
    EXPECT_EQ(ask("shot /no/such/folder.png")["ok"], false);
    EXPECT_EQ(ask("dump"), before);
}

TEST_F(Drive, HostAnswersAndRewardsReachTheGame) {
    // Both answers are given before the level opens, since the checks that follow run no further
    // frames.
    ask("answer isOpenFromList 3");
    ask("answer bannerHeight 192");
    ask("level 12");
    EXPECT_EQ(UnistallSelect, 3);
    const Json squeezed = node("kind", "sprite");
    EXPECT_EQ(squeezed["depth"], 1);
    EXPECT_EQ(squeezed["y"], 384);
    // A banner of 192 takes a quarter of 768, so the layer is scaled to 0.75 and its top comes
    // down to 576. The y above stays 384, half of the unscaled height, because a node's position
    // is not affected by its parent's scale.
    EXPECT_EQ(squeezed["box"], (Json{0, 0, 1024, 576}));

    ask("answer bannerHeight");
    ask("level 12");
    EXPECT_EQ(node("kind", "sprite")["box"], (Json{0, 0, 1024, 768}));

    // An event raised in the background is held back: a second passes without effect, and it
    // arrives soon after the return to the foreground.
    ask("background");
    ask("reward loaded");
    ask("wait 1");
    EXPECT_FALSE(LockManage);
    ask("foreground");
    ask("wait 0.1");
    EXPECT_TRUE(LockManage);
}

TEST_F(Drive, EachFingerDragsOnlyUntilItIsLiftedOrCancelled) {
    for (const char* line : {"launch", "wait 15", "down 674 255", "up", "wait 3"}) ask(line);
    // A box lists left, bottom, right and top, so index 3 is the top edge.
    const auto listTop = [this] { return node("kind", "button")["box"][3].get<double>(); };
    for (const char* end : {"up 4", "cancel 4"}) {
        SCOPED_TRACE(end);
        const double before = listTop();
        // The bare up is for another finger, so the drag by finger 4 must carry on through it.
        for (const char* line : {"down 700 300 4", "up", "move 700 330 4", "move 700 360 4", "wait 1"})
            ask(line);
        const double dragged = listTop();
        EXPECT_GT(dragged, before);
        // If the finger were still followed, going from 360 to 500 would shift the list by 140,
        // far beyond the tolerance of 1.
        for (const char* line : {end, "move 700 500 4"}) ask(line);
        EXPECT_NEAR(listTop(), dragged, 1);
    }
}

TEST_F(Drive, SolveClosesAPopupAndSaysWhetherItFinished) {
    for (const char* line : {"level 12", "wait 3", "down 45 720", "up"}) ask(line);
    EXPECT_EQ(ask("wait 1")["stack"], 2);
    // Five seconds are too few to finish, and the next solve carries on from there without that
    // limit.
    EXPECT_EQ(ask("solve 5")["finished"], false);
    EXPECT_EQ(ask("solve")["finished"], true);
    EXPECT_FALSE(ask("wait 0").contains("finished"));
}

TEST(DriveProgram, AnswersEveryLineAndShootsAtTheWindowsSize) {
    const TemporaryFolder folder;
    // The space in the name shows that shot takes the rest of the line as its path.
    const std::string shot = folder.path() / "a shot.png";
    // The bad first line must be answered like the others and not end the program, hence three
    // answers and status 0. Without DISPLAY it has to draw with no X server to connect to.
    const Outcome outcome = runInBuildFolder("printf 'oops\\nlevel 12\\nshot " + shot +
                                             "' | env -u DISPLAY ./sudsworth-drive --window 600x300");
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.lines.size(), 3);
    EXPECT_EQ(Json::parse(outcome.lines[2])["ok"], true);

    const platform::SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 600);
    EXPECT_EQ(picture->h, 300);
    EXPECT_GT(std::filesystem::file_size(shot), 20'000) << "the frame is blank";
}

TEST(DriveProgram, PlaysTheSameGameForTheSameSeedAndKeepsItsDataWhereTold) {
    const TemporaryFolder folder;
    // A save that cannot be parsed is set aside under a new name, and finding that name at the end
    // proves that this folder was used.
    std::ofstream(folder.path() / "saved.json") << "{damaged";
    const auto play = [&](int seed) {
        // In a raw string the \n stays as two characters, which printf turns into line breaks.
        return runInBuildFolder(R"(printf 'level 12\nsolve\ndump\n' | ./sudsworth-drive --data ')" +
                                folder.path().string() + "' --seed " + std::to_string(seed))
            .lines;
    };
    const std::vector<std::string> first = play(5);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(Json::parse(first[1])["finished"], true);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first) << "the praise that a seed draws";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "saved.json.damaged-1")) << "the data folder's file";
}

}  // namespace
}  // namespace sudsworth::test
