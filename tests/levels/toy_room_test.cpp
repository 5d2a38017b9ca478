/*
 * Plays the toy room level from the toys on the floor to the dustpan at the end and checks how its
 * chores take, refuse and remember the player's touches. playTo has the level played up to a
 * stage, waitFor only lets time pass, and the tests then press, move and let go at points of their
 * own. Several tests try an action both where it must work and where it must not, such as a toy
 * dropped short of its place or a frame that is already clean. Sounds are counted from the start
 * of a test or from its last recording.clear().
 */
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"
#include "tests/levels/study_laundry_toys_fixture.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kToyBox{891, 113};
constexpr Vec2 kRoomTool{941, 117};
constexpr Vec2 kCloseUpTool{869, 140};
constexpr Vec2 kTray{907, 132};

MATCHER_P(IsAt, place, "") {
    return (arg.position() - place).length() < 0.001;
}

class ToyRoom : public LevelTest<ToyCleanRoomView, 5> {
protected:
    ProgressPanel& panel() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")); }

    // Lets time run without touching anything, so it suits stages that the level reaches by
    // itself. A failed ASSERT leaves only this helper; the calling test goes on.
    void waitFor(Stage stage) {
        ASSERT_TRUE(waitUntil([&] { return level().stage() == stage && !level().isBusy(); }));
    }

    /// Where the drag hint that has just been started ends.
    Vec2 hintTarget() {
        const Sprite& pointer = sprite("hand_indicator_1.png");
        waitUntil([&] { return pointer.opacity() > 0 && pointer.opacity() < kOpaque; });
        return pointer.position();
    }

    std::array<bool, 2> ringsShown() {
        const std::vector<Sprite*> rings = sprites("round.png");
        return {rings[0]->isVisible(), rings[1]->isVisible()};
    }
};

TEST_F(ToyRoom, AfterAToyOrAPaintingIsPutAwayOrTheCobwebBroomLetGoTheHandShowsWhatIsNext) {
    const Sprite& pointer = sprite("hand_indicator_1.png");
    const auto handShows = [&] { return waitUntil([&] { return pointer.opacity() > 0; }, 3s); };
    const auto putOneAway = [&](Stage carrying, Stage waiting) {
        playTo(carrying);
        playTo(Stage::Scripted);
        up();
        waitFor(waiting);
        EXPECT_TRUE(handShows()) << static_cast<int>(waiting);
    };
    putOneAway(Stage::CarryingToDrawer, Stage::PickBoxedToy);
    playTo(Stage::SweepingWebs);
    up();
    EXPECT_TRUE(handShows());
    putOneAway(Stage::CarryingPainting, Stage::PickPainting);
}

TEST_F(ToyRoom, AFloorToyGoesBackIfDroppedAndIntoTheBoxOnlyOnce) {
    const Sprite& onFloor = sprite("Tc_Toy_f_05.png");
    const Sprite& carried = sprite("Toy_Use_05.png");
    tap(onFloor.position());
    EXPECT_FALSE(carried.isVisible()) << "the box has not arrived yet";

    waitFor(Stage::PickFloorToy);
    down(onFloor.position());
    move({600, 400});
    EXPECT_THAT(carried, IsAt(Vec2{600, 460}));
    letGo();
    EXPECT_TRUE(onFloor.isVisible());
    EXPECT_FALSE(carried.isVisible());

    down(onFloor.position());
    move(kToyBox);
    letGo();
    EXPECT_FALSE(onFloor.isVisible());
    // The toy lands on a spot of its own in the box and not at kToyBox, where the finger let go.
    // Its lower z then puts it behind this picture of the box, so that it looks to be inside.
    EXPECT_THAT(carried, IsAt(Vec2{829, 150}));
    EXPECT_LT(carried.z(), sprite("Tc_Toy_box_up.png").z());
    down(onFloor.position());
    EXPECT_EQ(level().stage(), Stage::PickFloorToy);
}

TEST_F(ToyRoom, TheToysBeckonEveryFiveSecondsButNotWhileOneIsHeldNorOnceAllAreBoxed) {
    // Two beckonings five seconds apart fit into 6.1 seconds only if the first comes within 1.1.
    wait(6.1s);
    EXPECT_EQ(recording.timesPlayed("magical_stars.mp3"), 2);
    down(sprite("Tc_Toy_f_04.png").position());
    wait(10s);
    EXPECT_EQ(recording.timesPlayed("magical_stars.mp3"), 2);
    up();
    wait(5.1s);
    EXPECT_EQ(recording.timesPlayed("magical_stars.mp3"), 3);

    playTo(Stage::PickBoxedToy);
    wait(10s);
    EXPECT_EQ(recording.timesPlayed("magical_stars.mp3"), 3);
}

TEST_F(ToyRoom, ABoxedToyGoesToItsOwnPlaceWhereverOnTheShelvesItIsLetGoAndStaysThere) {
    playTo(Stage::PickBoxedToy);
    const Sprite& teddy = sprite("Toy_Use_08.png");
    const Sprite& place = sprite("Tc_Toy_s_08.png");
    const Vec2 slot = teddy.position();
    const Vec2 ear = slot + Vec2{20, 25};  // clear of the other toys
    down(ear);
    move({640, 330});  // the rocking horse, beside the shelves
    wait(1s);
    EXPECT_GT(place.opacity(), 0);
    letGo();
    EXPECT_THAT(teddy, IsAt(slot));
    EXPECT_EQ(place.opacity(), 0);

    down(ear);
    move(sprite("Tc_Toy_s_01.png").position());  // another toy's place, low on the shelves
    letGo();
    EXPECT_THAT(teddy, IsAt(place.position()));
    EXPECT_EQ(teddy.scale(), Scale(1)) << "or the silhouette blinks around it";
    down(teddy.position());
    EXPECT_EQ(level().stage(), Stage::PickBoxedToy);

    playTo(Stage::PickZoomTool);
    EXPECT_FALSE(teddy.isVisible());
    EXPECT_TRUE(sprite("Drawer_small_2.png").isShowing());
}

TEST_F(ToyRoom, APressOnTheToyBoxHandsOutTheNextToy) {
    playTo(Stage::PickBoxedToy);
    const Sprite& first = sprite("Toy_Use_01.png");
    down({891, 40});  // low on the box's front, far below the toys that poke out
    move({600, 300});
    EXPECT_EQ(level().stage(), Stage::CarryingToDrawer);
    EXPECT_THAT(first, IsAt(Vec2{600, 360}));
    // Sixty below the place, because the toy rides that much above the finger, as 300 and 360
    // show, and so comes to lie on the place itself.
    move(sprite("Tc_Toy_s_01.png").position() - Vec2{0, 60});
    letGo();
    EXPECT_EQ(recording.timesPlayed("put.mp3"), 1);
}

TEST_F(ToyRoom, FollowingTheFingertipOfTheDrawerHintShelvesAToyInEveryRound) {
    const Sprite& pointer = sprite("hand_indicator_1.png");
    const auto fingertip = [&] { return pointer.markOnScreen()->centre(); };
    playTo(Stage::PickBoxedToy);
    up();
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }, 3s)) << round;
        // The start has to be read before dragHintEnd, after which the hand is elsewhere. Each
        // shelved toy adds one "put.mp3", so a count equal to the round shows that the second hint
        // leads to a toy still waiting and not to the one just shelved.
        const Vec2 start = fingertip();
        dragHintEnd(pointer);
        const Vec2 end = fingertip();
        down(start);
        for (int frame = 0; frame < 90; ++frame) hand().dragTo(end);
        letGo();
        EXPECT_EQ(recording.timesPlayed("put.mp3"), round);
    }
}

TEST_F(ToyRoom, CloseUpsOpenAndCloseOnlyWhileTheScreenIsWhite) {
    const Sprite& flash = sprite("White_Screen_lunt_1024.png");
    const std::vector<Sprite*> walls = sprites("Bg_blackboard.png");
    const Sprite& drawer = sprite("Tc_Bg_toy_placement.png");
    std::array<bool, 3> shown{};
    int cuts = 0;
    playUntil(*this, [&] {
        const std::array now{drawer.isShowing(), walls[0]->isShowing(), walls[1]->isShowing()};
        // std::exchange stores the new state and hands back the old one, so this is true only when
        // a close-up has opened or closed since the last look. One that gave way straight to
        // another would count as a single cut.
        if (std::exchange(shown, now) != now) {
            ++cuts;
            EXPECT_EQ(flash.opacity(), kOpaque);
        }
        return level().stage() == Stage::PickSpiderBroom;
    });
    EXPECT_EQ(cuts, 8);
}

TEST_F(ToyRoom, LettingGoOfTheDusterKeepsTheWork) {
    playTo(Stage::Dusting);
    const Sprite& dust = sprite("Tc_Blackboard_dust_b.png");
    rubAt(kCloseUpTool, 10);
    EXPECT_EQ(dust.opacity(), kOpaque);
    recording.clear();
    rubAt(dust.position(), 200);
    EXPECT_EQ(recording.timesPlayed("duster_rub.mp3"), 2);
    letGo();
    EXPECT_FALSE(panel().isVisible());

    down(kCloseUpTool);
    // The 200 moves made before the duster was let go still count: 215 make 87.0 on the panel, and
    // move 216 clears the dust, well short of a full panel. The ten moves at the tool's place
    // counted for nothing.
    rubAt(dust.position(), 15);  // the dust is then too faint to be seen, and the next move clears it
    EXPECT_EQ(level().stage(), Stage::Dusting);
    EXPECT_NEAR(panel().percentage(), 87.0, 0.1);
    rubAt(dust.position(), 1);
    EXPECT_EQ(dust.opacity(), 0);
    EXPECT_NEAR(secondsUntil([this] { return !level().isBusy(); }), 4.9, kAFrame);
    EXPECT_EQ(panel().percentage(), 0);
}

TEST_F(ToyRoom, TheFramesAreCleanedInEitherOrderAndEachOnlyOnce) {
    const Vec2 lion = sprite("Tc_Frame_1_small.png").position();
    const Vec2 whale = sprite("Tc_Frame_2_small.png").position();
    playTo(Stage::Dusting);
    // PickZoomTool comes both before the dusting and after it. Going through Dusting first makes
    // sure that the tool on offer is the spray for the frames.
    playTo(Stage::PickZoomTool);
    constexpr Vec2 kMistOnTheFrame{92, -106};  // from a frame to the finger that carries the spray there
    down(kRoomTool);
    move(whale + kMistOnTheFrame);
    playTo(Stage::Spraying);
    EXPECT_TRUE(sprite("Tc_Frame_2_b.png").isShowing());
    rubAt(kScreenCentre, 245);
    playTo(Stage::Drying);
    rubAt(kScreenCentre, 176);
    EXPECT_EQ(level().stage(), Stage::Drying);
    rubAt(kScreenCentre, 1);
    letGo();
    EXPECT_FALSE(sprite("Tc_Frame_d_2_s.png").isVisible());
    // Called for its waiting alone: the hand must have reached the end of its path before its
    // fingertip is measured.
    hintTarget();
    const Vec2 fingertip = sprite("hand_indicator_1.png").markOnScreen()->centre();
    EXPECT_LT((fingertip - (lion + kMistOnTheFrame)).length(), 15) << "the hand leads to the frame left";

    down(kRoomTool);
    // The whale's frame is clean now, so bringing the spray there opens nothing and the finger
    // goes on carrying it. The same drag must still work at the lion's.
    move(whale + kMistOnTheFrame);
    EXPECT_EQ(level().stage(), Stage::CarryingZoomTool);
    move(lion + kMistOnTheFrame);
    playTo(Stage::Spraying);
    EXPECT_TRUE(sprite("Tc_Frame_1_b.png").isShowing());
    EXPECT_FALSE(sprite("Tc_Frame_2_b.png").isShowing());
}

TEST_F(ToyRoom, TheSprayWorksOnAFramesHazeButNotInTheClearCornersOfItsPicture) {
    playTo(Stage::Spraying);
    const Sprite& spray = sprite("Tc_zoom_use_tool_2.png");
    const Sprite* dirt = nullptr;
    for (const char* picture : {"Tc_Frame_d_1_b.png", "Tc_Frame_d_2_b.png"}) {
        if (sprite(picture).isShowing()) dirt = &sprite(picture);
    }
    ASSERT_NE(dirt, nullptr);
    const Rect box = dirt->screenBox();
    // Twelve in from the top-left corner; y grows upward, so going into the box means subtracting
    // from its top. A test against the box alone would count this point as dirt.
    const Vec2 clearCorner{box.left + 12, box.top - 12};
    rubAt(fingerToWork(*this, spray, clearCorner), 20);
    EXPECT_EQ(dirt->opacity(), kOpaque);
    EXPECT_EQ(panel().percentage(), 0);
    rubAt(fingerToWork(*this, spray, box.centre()), 20);
    EXPECT_LT(dirt->opacity(), kOpaque);
}

TEST_F(ToyRoom, RingsMarkOnlyTheCobwebsAndStainsThatAreLeft) {
    for (const auto& [stage, firstSpot] :
         {std::pair{Stage::SweepingWebs, Vec2{543, 667}}, std::pair{Stage::Mopping, Vec2{179, 209}}}) {
        playTo(stage);
        EXPECT_EQ(ringsShown(), (std::array{true, true}));
        // 300 moves are far more than one spot needs, so the panel stops at that spot's share of
        // 43.7 instead of climbing on.
        rubAt(firstSpot, 300);
        EXPECT_NEAR(panel().percentage(), 43.7, 0.1);
        letGo();
        EXPECT_EQ(ringsShown(), (std::array{false, false}));
        down(kTray);
        EXPECT_EQ(ringsShown(), (std::array{false, true}));
    }
    EXPECT_THAT(*sprites("round.png")[1], IsAt(sprite("Tc_Mop_dirt_2.png").position()));
}

TEST_F(ToyRoom, APaintingCannotBeTakenOutOfTheDustbinAgain) {
    playTo(Stage::PickPainting);
    const Sprite& second = sprite("Tc_Painting_2.png");
    down(second.position());
    move({911, 205});
    letGo();
    EXPECT_FALSE(second.isVisible());
    down(second.position());
    EXPECT_EQ(level().stage(), Stage::PickPainting);
}

TEST_F(ToyRoom, EachCrumbCountsOnceAndTheDustpanEndsTheLevelAtTheRight) {
    playTo(Stage::SweepingCrumbs);
    rubAt({700, 267}, 40);
    EXPECT_EQ(level().stage(), Stage::SweepingCrumbs);

    playTo(Stage::PushingDustpan);
    const Sprite& dustpan = sprite("Tc_Dustpan.png");
    for (const auto& crumb : dustpan.children()) EXPECT_TRUE(crumb->isVisible());
    // Only x follows the finger; the height stays at 253. At 909 the push is not finished, and
    // letting go sends the dustpan back to 650. At 910, one further, the level ends without the
    // finger being lifted.
    move({909, 600});
    EXPECT_THAT(dustpan, IsAt(Vec2{909, 253}));
    letGo();
    EXPECT_THAT(dustpan, IsAt(Vec2{650, 253}));

    down(dustpan.position());
    move({910, 253});
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 1.1, kAFrame);
}

}  // namespace
}  // namespace sudsworth::test
