/*
 * Plays level 1 with a simulated finger and checks what a player would see and hear. The fixture
 * opens the level, playTo or reachPanel brings it to the stage in question, and the test then
 * moves the finger and reads back sprites, sounds and stored values. playTo leaves the finger down
 * with whatever it holds, so many tests go on with letGo. After Reward::Loaded some designs of a
 * panel are locked until a video has been watched.
 */
#include "app/shared_state.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Stage = LeavingRoomCleaning::Stage;

constexpr Vec2 kBinMouth{935, 186};
constexpr Vec2 kTray{937, 100};
constexpr Vec2 kLowerArrow{77, 110};
constexpr Vec2 kUpperArrow{77, 571};
constexpr Vec2 kCurtainDone{166, 532};
constexpr Vec2 kWatch{506, 228};
constexpr Vec2 kCancel{746, 528};

/// Of the curtain panel, from 1 at the top.
Vec2 row(int number) {
    // Rows are 83 apart and counted downwards, while y grows upwards: row 1 is at 589 - 83 = 506,
    // row 5 at 589 - 415 = 174.
    return {81, 589 - 83 * number};
}

/// Plays until the panel of `stage` has come in with the whole of its first page.
void reachPanel(Game& game, Stage stage) {
    const auto& level = *game.screen<LeavingRoomCleaning>();
    // The thumbs pop in one after another, so full scale on the fifth means that the other four
    // have arrived too. Stage and isBusy alone do not tell this.
    const char* lastThumb = stage == Stage::ChooseCurtain ? "QE_curtain_thume_5.png" : "QE_lamp_thume_5.png";
    ASSERT_TRUE(playUntil(game, [&] { return level.stage() == stage && !level.isBusy(); }));
    ASSERT_TRUE(game.waitUntil([&] { return game.sprite(lastThumb).scale() == 1; }));
}

int lockCount(Game& game) {
    return static_cast<int>(std::ranges::count_if(game.sprites("QE_lock.png"), &Sprite::isVisible));
}

class LivingRoom : public LevelTest<LeavingRoomCleaning, 1> {
protected:
    bool shows(const std::string& picture) {
        return !sprites(picture).empty() && sprite(picture).isShowing();
    }
    // Read from the parent, the node that grows: 0 when the popup is closed, 1 when it is fully
    // open.
    double popupScale() { return sprite("QE_popup.png").parent()->scale().x; }

    void tapAndWait(Vec2 point) {
        tap(point);
        wait(1.5s);
    }

    void openLockedPanel() {
        reward(Reward::Loaded);
        reachPanel(*this, Stage::ChooseCurtain);
        wait(0.5s);
    }
};

// The level is busy for about a second after opening: still so at 0.95 s, free at 1.05 s. Until
// then a ring is transparent, and it goes out again while its piece is carried.
TEST_F(LivingRoom, GarbageThatIsLetGoGetsItsRingBackAndGarbageInTheBinStaysThere) {
    const Sprite& peel = sprite("QE_OnFloor_garbage_2.png");
    const Sprite& ring = *sprites("round.png")[1];
    const Vec2 home = peel.position();
    wait(0.95s);
    EXPECT_TRUE(level().isBusy());
    EXPECT_EQ(ring.opacity(), 0) << "it shows before the garbage can be taken";
    wait(0.1s);
    EXPECT_FALSE(level().isBusy());
    EXPECT_GT(ring.opacity(), 0);
    down(home);
    move({600, 400});
    EXPECT_EQ(ring.opacity(), 0);
    letGo();
    wait(0.3s);
    EXPECT_LT((peel.position() - home).length(), 0.001);
    EXPECT_EQ(ring.position(), (home + Vec2{0, 5}));
    EXPECT_EQ(ring.opacity(), kOpaque);

    down(home);
    move(kBinMouth);
    EXPECT_FALSE(level().isBusy()) << "the next piece waits for this one";
    up();
    wait(1s);
    down(peel.position());
    EXPECT_EQ(level().stage(), Stage::PickGarbage);
    EXPECT_EQ(recording.timesPlayed("HS_Dustbin_Catch.mp3"), 1);
}

// The nudge of (10, 10) is about 14 units long. A thing in the hand has a positive global z, which
// is how the test notices that a neighbour was taken instead.
TEST_F(LivingRoom, NothingLiesSoCloseToItsTargetThatANudgeDeliversIt) {
    for (const auto& [stage, pattern, count] :
         {std::tuple(Stage::PickGarbage, "QE_OnFloor_garbage_%d.png", 10),
          std::tuple(Stage::PickItem, "QE_LeavingRoomItems_%d.png", 6)}) {
        playTo(stage);
        letGo();
        for (const Sprite* thing : hand().sprites(pattern, count)) {
            down(thing->position());
            move(thing->position() + Vec2{10, 10});
            EXPECT_GT(thing->globalZ(), 0) << thing->pictureName() << " is not the one in the hand";
            letGo();
        }
    }
}

// Item 4 stays in the hand over a wrong place and is taken about 2.5 units from its own. The hint
// is checked without a wait, so it has to move on to item 1 in that same touch.
TEST_F(LivingRoom, AnItemFitsOnlyItsOwnPlaceAndTheHintGoesOnToTheFirstLooseOne) {
    playTo(Stage::PickItem);
    letGo();
    down(sprite("QE_LeavingRoomItems_4.png").position());
    move({237, 333});  // the other pillow's place
    EXPECT_EQ(level().stage(), Stage::CarryingItem);
    move({473, 361});
    EXPECT_EQ(sprite("QE_Hand.png").position(),
              (sprite("QE_LeavingRoomItems_1.png").position() + Vec2{10, -10}));
    letGo();
    wait(0.6s);
    EXPECT_LT((sprite("QE_soffa_pillow_4.png").position() - Vec2{473.438, 358.583}).length(), 0.001);
}

// Each move takes off one step of opacity. After 215 moves 40 is left and the stage goes on; the
// next move makes it 39, which counts as gone.
TEST_F(LivingRoom, TheBrushAndTheMopWorkWhereTheirHintsEnd) {
    for (const auto& [stage, hintEnd] :
         {std::pair(Stage::Painting, Vec2{219, 509}), {Stage::Mopping, {216, 92}}}) {
        playTo(stage);
        rubAt(hintEnd, 215);  // from 255 to 40, still to be seen
        EXPECT_EQ(level().stage(), stage);
        rubAt(hintEnd, 1);
        EXPECT_EQ(level().stage(), stageAfter(stage));
    }
}

TEST_F(LivingRoom, ANeedleHeldToTheMiddleOfItsTearStartsSewing) {
    for (const Stage carrying : {Stage::CarryingCurtainNeedle, Stage::CarryingSofaNeedle}) {
        playTo(carrying);
        move({900, 120});
        EXPECT_EQ(level().stage(), carrying);
        move({512, 390});
        EXPECT_EQ(level().stage(), stageAfter(carrying));
    }
}

// The stage is ChooseCurtain as soon as the sewing begins, so playTo returns with the stitches
// still to come. From 8 at 3 s to 21 at 6.95 s is 13 in 3.95 s, about one in 0.3 s.
TEST_F(LivingRoom, TheNeedleSewsTheCurtainByItselfStitchByStitch) {
    const auto stitches = [this] {
        return std::ranges::count_if(sprites("QE_stich_rope.png"), &Sprite::isShowing);
    };
    playTo(Stage::ChooseCurtain);
    up();
    wait(3s);
    EXPECT_EQ(stitches(), 8);
    EXPECT_TRUE(speaker.isAudible("taka_levena.mp3"));
    wait(3.95s);
    EXPECT_EQ(stitches(), 21);
    EXPECT_FALSE(speaker.isAudible("taka_levena.mp3"));

    letGo();
    EXPECT_EQ(stitches(), 0);
    EXPECT_FALSE(shows("QE_curtain_zoom.png") || shows("QE_curtain_mini_crack.png"));
}

// The level takes no tap until the flower has bloomed. Of the two quick taps in a round one
// counts; if both did, the picture would jump from 1 to 3 and the next round would fail.
TEST_F(LivingRoom, TheFlowerBloomsAndThenThreeTapsPushTheCottonIn) {
    playTo(Stage::TapCotton);
    EXPECT_NEAR(secondsUntilFree(), 5.1, 3 * kAFrame);
    EXPECT_TRUE(shows("QE_Good_flower.png"));
    up();
    for (int picture = 1; picture <= 3; ++picture) {
        EXPECT_TRUE(shows(numbered("QE_Sofa_zoom_cotton_%d.png", picture)));
        tap({539, 400});
        tap({539, 400});  // too soon to count
        letGo();
    }
    EXPECT_FALSE(shows("QE_Sofa_zoom_cotton_4.png"));
    down(kTray);
    EXPECT_EQ(level().stage(), Stage::CarryingSofaNeedle);
}

TEST_F(LivingRoom, EachWebTakesItsOwnArrowWithIt) {
    playTo(Stage::WipingWebs);
    rubAt(sprite("QE_spider_web1_2.png").position(), 245);
    std::vector<int> opacities;
    for (const Sprite* arrow : sprites("aerrow.png")) opacities.push_back(arrow->opacity());
    EXPECT_THAT(opacities, ElementsAre(255, 0, 255, 255, 255));
    EXPECT_EQ(level().stage(), Stage::WipingWebs);
}

TEST_F(LivingRoom, AfterEachReleaseTheHandLeadsTheWebRemoverToAWebThatIsLeft) {
    // The fingertip is 43 * 0.8 = 34.4 units above the position of the hand sprite.
    constexpr Vec2 kFingertip{0, 43 * 0.8};
    playTo(Stage::WipingWebs);
    for (int round = 1; level().stage() == Stage::WipingWebs; ++round) {
        // A round should remove one web of five. The limit turns a hint that leads nowhere into a
        // failure instead of an endless loop.
        ASSERT_LE(round, 5) << "a hand that leads to no web";
        letGo();
        const Vec2 end = dragHintEnd(sprite("QE_Hand.png")) + kFingertip;
        down(kTray);
        rubAt(end, 250);
    }
    EXPECT_EQ(level().stage(), Stage::ChooseLamp);
}

TEST_F(LivingRoom, WithoutAVideoEveryDesignIsFreeButDoneNeedsAChoice) {
    reachPanel(*this, Stage::ChooseCurtain);
    tapAndWait(kCurtainDone);
    EXPECT_EQ(level().stage(), Stage::ChooseCurtain);
    tapAndWait(row(5));
    EXPECT_TRUE(shows("QE_Use_curtailn_5.png"));
    tapAndWait(row(3));
    tapAndWait(kCurtainDone);
    EXPECT_TRUE(shows("QE_Use_curtailn_3.png"));
    EXPECT_EQ(level().stage(), Stage::PickCan);
}

// The second page goes on where the first ends, so its row 5 is design 5 + 5 = 10.
TEST_F(LivingRoom, PagingWhileThumbsStillPopInLeavesNoneOfThemBehind) {
    reachPanel(*this, Stage::ChooseCurtain);
    tapAndWait(kLowerArrow);
    tapAndWait(row(5));
    EXPECT_TRUE(shows("QE_Use_curtailn_10.png"));
}

TEST_F(LivingRoom, ADesignTakesATouchOnceItHasPoppedInAndTheLastChosenIsTheOneThatStays) {
    // reachPanel would wait for the whole page, but this test needs row 5 to be missing still
    // while rows 1 and 2 are ready.
    ASSERT_TRUE(playUntil(*this, [this] { return level().stage() == Stage::ChooseCurtain; }));
    ASSERT_TRUE(waitUntil([this] { return sprite("QE_curtain_thume_2.png").scale() == 1; }));
    tap(row(5));  // still to come
    tap(row(1));
    EXPECT_EQ(recording.timesPlayed("starTouch.mp3"), 1);
    tap(row(2));  // while the first is on its way
    wait(1s);
    EXPECT_TRUE(shows("QE_Use_curtailn_2.png"));
}

TEST_F(LivingRoom, APanelClosedAtOnceTakesItsArrowsWithIt) {
    ASSERT_TRUE(playUntil(*this, [this] { return level().stage() == Stage::ChooseCurtain; }));
    ASSERT_TRUE(waitUntil([this] { return sprite("QE_curtain_thume_1.png").scale() == 1; }));
    tap(row(1));
    tap(kCurtainDone);
    wait(1.5s);
    EXPECT_EQ(level().stage(), Stage::PickCan);
    EXPECT_FALSE(shows("QE_panel_back.png"));
}

// Back on page one, QE_panel_back.png is the arrow that has to show and QE_panel_next.png the one
// that must not.
TEST_F(LivingRoom, PagingBackAtOnceLeavesTheWayToTheSecondPage) {
    reachPanel(*this, Stage::ChooseCurtain);
    tap(kLowerArrow);
    tap(kUpperArrow);
    wait(1.5s);
    EXPECT_TRUE(shows("QE_panel_back.png"));
    EXPECT_FALSE(shows("QE_panel_next.png"));
    EXPECT_EQ(sprite("QE_curtain_thume_1.png").scale(), 1);
}

TEST_F(LivingRoom, DoneOverlapsNeitherAThumbNorAnArrow) {
    for (const auto& [stage, thumb] : {std::pair(Stage::ChooseCurtain, "QE_curtain_thume_1.png"),
                                       {Stage::ChooseLamp, "QE_lamp_thume_1.png"}}) {
        reachPanel(*this, stage);
        EXPECT_FALSE(sprite("QE_done_button.png").intersects(sprite(thumb)));
        EXPECT_FALSE(sprite("QE_done_button.png").intersects(sprite("QE_panel_next.png")));
    }
}

TEST_F(LivingRoom, ALockedDesignOpensThePopupAndOnlyAWatchedVideoUnlocksIt) {
    openLockedPanel();
    tapAndWait(row(3));
    tapAndWait(row(1));  // behind the popup
    EXPECT_EQ(popupScale(), 1);
    EXPECT_TRUE(shows("QE_DefualtCurtain.png"));
    tapAndWait(kCancel);
    reward(Reward::Earned);  // nobody asked for it
    tapAndWait(row(3));
    EXPECT_EQ(popupScale(), 1);

    // Two quick taps make one request to the host. It outlives a failure: the locks stay at eight,
    // and Earned then unlocks without another tap on the watch button.
    tap(kWatch);
    tapAndWait(kWatch);
    EXPECT_THAT(recording.hostCalls(), Contains("RewardVideoAD").Times(1));
    reward(Reward::Failed);
    step();
    EXPECT_EQ(lockCount(*this), 8);

    reward(Reward::Earned);
    reward(Reward::Earned);
    step();
    tapAndWait(row(3));
    EXPECT_TRUE(shows("QE_Use_curtailn_3.png"));
    EXPECT_EQ(userDefaults().getInt("QE_ThumbButtons1"), 1);
}

TEST_F(LivingRoom, APopupThatIsAnsweredAsItOpensGoesAway) {
    openLockedPanel();
    tap(row(3));
    waitUntil([this] { return popupScale() > 0.2; });
    // The button is looked up at this very moment because the popup is still growing; kWatch holds
    // for its full size.
    tap(sprite("QE_watch_button.png").screenBox().centre());
    ASSERT_EQ(recording.timesPlayed("button_sound.mp3"), 1);
    wait(1s);
    EXPECT_EQ(popupScale(), 0);
}

TEST_F(LivingRoom, ThePlayerGetsPastThePopupAndAPageOfLocks) {
    openLockedPanel();
    tapAndWait(kLowerArrow);
    tapAndWait(row(1));
    ASSERT_EQ(popupScale(), 1);
    EXPECT_TRUE(solve(*this));
}

// The listener is a global pointer. It has to be null once the scene is replaced, or a late result
// would go to a level that is gone.
TEST_F(LivingRoom, LeavingTheLevelStopsItListeningForTheReward) {
    openLockedPanel();
    tapAndWait(row(3));
    tapAndWait(kWatch);
    ASSERT_NE(quorvelRewardListener, nullptr);
    show(Scene::holding<Layer>());
    EXPECT_EQ(quorvelRewardListener, nullptr);
}

// The storage has to outlive two games, so the fixture with its single game is not used. The video
// asked for at row 4 opens the whole curtain panel: the second run counts 0 locks there, while the
// lamps keep their 8.
TEST(LivingRoomRewards, AnUnlockOutlastsARestartAndHoldsForItsOwnPanelOnly) {
    MemoryStorage storage;
    for (const bool isFirstRun : {true, false}) {
        Game game({.storage = &storage});
        game.openLevel(1);
        game.reward(Game::Reward::Loaded);
        reachPanel(game, Stage::ChooseCurtain);
        EXPECT_EQ(lockCount(game), isFirstRun ? 8 : 0);
        if (isFirstRun) {
            game.wait(0.5s);
            game.tap(row(4));
            game.wait(0.6s);
            game.tap(kWatch);
            game.reward(Game::Reward::Earned);
        }
        reachPanel(game, Stage::ChooseLamp);
        EXPECT_EQ(lockCount(game), 8);
    }
}

}  // namespace
}  // namespace sudsworth::test
