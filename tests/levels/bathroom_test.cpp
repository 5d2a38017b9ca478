/*
 * Plays the bathroom level by touch and checks what the child would see and hear: the stage, the
 * opacity and position of pictures, the bar, the sounds and how long scenes last. A test goes
 * forward with playTo, works a tool with down, move, rubAt and up, and then reads the sprites by
 * picture name. Time passes in the waiting calls, so a sound count or a resting position has to be
 * read after the wait that covers it. Sounds are counted from the last recording.clear(), or from
 * the start if a test does not clear.
 */
#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

// A press here takes the waiting tool, and here it must lie again when it has flown home. The
// toilet liquid has a tray point of its own, given in its case below.
constexpr Vec2 kTray{929.542, 100};

class Bathroom : public LevelTest<Bathroom_Cleaning, 3> {
protected:
    // The cast is to a reference, so a picture that is not a ProgressPanel throws and fails the
    // test instead of giving a wrong reading.
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }
    // Tells that the hand is in motion, not that it can be seen. A test that needs both also asks
    // for its opacity.
    bool isHinting() { return !sprite("hand_indicator_1_pvvum.png").isIdle(); }
};

TEST_F(Bathroom, EachCloseUpOpensWithItsToolBackInTheTrayAndClosesWithTheDirtGone) {
    struct Case {
        Stage opened, closed;
        const char *closeUp, *dirtInRoom, *tool;
        Vec2 tray;
    };
    // The three cases share one run of the level, so they must stay in the order of play.
    for (const Case& each : {
             Case{Stage::PickBottleAgain,
                  Stage::PickSponge,
                  "zoom_toilet_bg_bcvum.png",
                  "out_toilet_dust_bcvum.png",
                  "toilet_liquid_bt_bcvum.png",
                  {949.542, 50.896}},
             Case{Stage::PickSpongeAgain, Stage::PickPlunger, "zoom_bathtube_bcvum.png",
                  "out_bathtub_dust_bcvum.png", "Sponge_bcvum.png", kTray},
             Case{Stage::PickPlungerAgain, Stage::PickBroom, "basing_zoom_bcvum.png",
                  "out_besing_dust_bcvum.png", "plunger1_bcvum.png", kTray},
         }) {
        SCOPED_TRACE(each.closeUp);
        playTo(each.opened);
        // Timing starts once the close-up is on show, so the 1.9 s below do not include what came
        // before it.
        waitUntil([&] { return showing(each.closeUp) == 1; });
        EXPECT_EQ(sprite("white_bg 2vum.png").opacity(), kOpaque);
        EXPECT_NEAR(secondsUntilFree(), 1.9, kAFrame);
        EXPECT_LT((sprite(each.tool).position() - each.tray).length(), 0.001);
        // The room's own dirt stays while its close-up is open and must be gone once that has
        // closed.
        EXPECT_EQ(showing(each.dirtInRoom), 1);

        playTo(each.closed);
        letGo();
        EXPECT_EQ(showing(each.closeUp), 0);
        EXPECT_EQ(showing(each.dirtInRoom), 0);
    }
}

TEST_F(Bathroom, PouringAndPlungingPlayOutByThemselves) {
    // Both scenes need no touch. The log is cleared before each, and the sound is counted after
    // the 5.7 s have run, so the two plays belong to that scene alone.
    for (const auto& [next, noise] :
         {std::pair(Stage::PickBigBrush, "BB_Cream.mp3"), std::pair(Stage::PickBrush, "Plunger.mp3")}) {
        playTo(next);
        recording.clear();
        EXPECT_NEAR(secondsUntilFree(), 5.7, kAFrame);
        EXPECT_EQ(recording.timesPlayed(noise), 2);
    }
    EXPECT_EQ(showing("besing_dust_bcvum_2.png"), 0);
    // Plunging takes one of the two layers of basin dust and leaves this one to the scrubbing.
    EXPECT_EQ(showing("besing_dust_bcvum_1.png"), 1);
}

TEST_F(Bathroom, ScrubbingCountsEverySecondMoveOnTheDirtAndEndsWhenItIsTooFaintToSee) {
    playTo(Stage::ScrubbingToilet);
    const Sprite& dirt = sprite("toilet_zoom_dust_bcvum.png");
    // A blob of slime at the rim, far from where the hint leads.
    const Vec2 atTheRim = aimFor(sprite("big_brush_bcvum.png"), {404, 596});
    rubAt({100, 100}, 20);
    EXPECT_EQ(bar(), 0);
    // One step of opacity goes for two moves: 200 moves take the dirt from 255 to 155 and bring
    // the foam from 0 to 100.
    rubAt(atTheRim, 200);
    letGo();
    EXPECT_TRUE(isHinting());
    EXPECT_EQ(dirt.opacity(), 155);
    EXPECT_EQ(sprite("bubble_bcvum.png").opacity(), 100);

    down(kTray);
    // The work done before the brush was let go still counts: 230 moves are 115 steps, from 155 to
    // 40. At 40 the dirt still shows. Two more moves make it 39, which clears it to 0, fills the
    // foam and ends the stage.
    rubAt(atTheRim, 230);
    EXPECT_NEAR(sprite("progress_bar_back.png").position().x, 30, 0.001) << "the panel comes in only once";
    EXPECT_EQ(level().stage(), Stage::ScrubbingToilet);
    EXPECT_EQ(dirt.opacity(), 40);
    rubAt(atTheRim, 2);
    EXPECT_EQ(level().stage(), Stage::TapFlush);
    EXPECT_EQ(dirt.opacity(), 0);
    EXPECT_EQ(sprite("bubble_bcvum.png").opacity(), kOpaque);
    EXPECT_NEAR(secondsUntilFree(), 1.5, kAFrame);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Bathroom, AWiggleWhereTheHintEndsIsEnoughForEveryScrub) {
    for (const Stage scrubbing :
         {Stage::ScrubbingToilet, Stage::ScrubbingBathtub, Stage::ScrubbingBasin, Stage::Sweeping}) {
        // Names the stage by its number in a failure message, since the checks are the same for
        // all four.
        SCOPED_TRACE(static_cast<int>(scrubbing));
        playTo(stageBefore(scrubbing));
        letGo();
        const Sprite& pointer = sprite("hand_indicator_1_pvvum.png");
        dragHintEnd(pointer);
        // Taken while the hint is on show, before the press on the tray picks the tool up.
        const Vec2 fingertip = pointer.mark()->centre();
        down(kTray);
        if (scrubbing == Stage::Sweeping) {
            rubAt({525, 427}, 10);
            EXPECT_EQ(bar(), 0) << "nothing of the basin is left to sweep";
        }
        // From 255 to 39 is 216 steps, and at two moves a step that makes 432 moves, all on one
        // spot.
        rubAt(fingertip, 432);
        EXPECT_EQ(level().stage(), stageAfter(scrubbing));
    }
}

TEST_F(Bathroom, OnlyTheCordFlushesAndThatEmptiesTheBowl) {
    playTo(Stage::TapFlush);
    letGo();
    // A tap on the bowl must leave the stage as it is; the next one, on the cord, starts the
    // flush.
    tap({512, 400});
    EXPECT_EQ(level().stage(), Stage::TapFlush);
    tap(sprite("hand_indicator_1_pvvum.png").markOnScreen()->centre());  // where its finger points
    EXPECT_EQ(recording.timesPlayed("toilet_flush.mp3"), 1);
    EXPECT_NEAR(secondsUntilFree(), 8.2, 2 * kAFrame);
    for (const char* picture : {"bubble_bcvum.png", "toilet_liquid_bcvum.png", "water_anim_2_bcvum.png"}) {
        EXPECT_EQ(showing(picture), 0) << picture;
    }
}

TEST_F(Bathroom, EachWallDustGoesWithItsArrowOnceTooFaintToSeeAndTheLastEndsTheWiping) {
    playTo(Stage::WipingWalls);
    EXPECT_EQ(showing("aerrow.png"), 6);
    const Sprite& corner = sprite("wall_dust_4_bcvumr.png");
    // A wall dust loses 3 a move: 70 moves take 255 to 45, and two more would leave 39, so it goes
    // to 0.
    rubAt(corner.position(), 70);
    EXPECT_EQ(corner.opacity(), 45);
    rubAt(corner.position(), 2);
    EXPECT_EQ(corner.opacity(), 0);
    // The bar stands at 14.4 after 72 moves on the dust, or 0.2 a move.
    EXPECT_NEAR(bar(), 36 * 0.4, 0.01);

    up();
    EXPECT_EQ(showing("aerrow.png"), 0) << "while the towel flies home, and cannot be taken";
    ASSERT_TRUE(waitUntil([this] { return showing("aerrow.png") > 0; }));
    EXPECT_GT(sprite("hand_indicator_1_pvvum.png").opacity(), 0) << "the arrows come back with the hand";
    letGo();
    EXPECT_EQ(showing("Towel_thumb_bcvum.png"), 1);
    // One of the six arrows went with its dust, and the other five come back.
    EXPECT_EQ(showing("aerrow.png"), 5);

    playTo(Stage::PickSpray);
    EXPECT_EQ(showing("aerrow.png"), 0);
    for (const Sprite* dust : hand().sprites("wall_dust_%d_bcvumr.png", 6)) EXPECT_EQ(dust->opacity(), 0);
}

TEST_F(Bathroom, ASprayPickedRightAfterAShotCannotBeCaughtOnItsWayHome) {
    playTo(Stage::Spraying);
    letGo();
    down(kTray);
    wait(0.3s);
    move({900, 600});
    up();
    // The tap must come while the spray is still flying. If it were caught there, it would not be
    // on the tray a second later.
    wait(0.2s);
    tap(sprite("spray_bcvum.png").position());
    wait(1s);
    EXPECT_LT((sprite("spray_bcvum.png").position() - kTray).length(), 0.001);
    // Five flies less the one just sprayed.
    EXPECT_EQ(showing("round.png"), 4) << "a sprayed fly's ring stays away";
}

TEST_F(Bathroom, AfterEveryShotTheHandComesBackAndWhereItEndsASprayWaitingGetsAFly) {
    const Sprite& pointer = sprite("hand_indicator_1_pvvum.png");
    // Four rounds, because the fifth shot ends the level and no hand comes back after it.
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        playTo(Stage::Spraying);
        letGo();
        EXPECT_LT(secondsUntil([&] { return isHinting() && pointer.opacity() > 0; }), 0.1);
        dragHintEnd(pointer);
        const Vec2 fingertip = pointer.markOnScreen()->centre();
        down(kTray);
        // The condition also acts: at each check it sends one more move where the finger is held,
        // so a fly that comes under the waiting spray is noticed, and then it looks whether the
        // stage has changed.
        move(fingertip);
        // A fly crosses the middle of its way on every leg, which takes it 2.5 s at most.
        EXPECT_LT(secondsUntil([this] {
                      rubAt(fingers().at(0), 1);
                      return level().stage() != Stage::ChasingFlies;
                  }),
                  2.6);
    }
}

TEST_F(Bathroom, EachFlyTakesAShotOfItsOwnAndTheFifthEndsTheLevel) {
    playTo(Stage::Finished);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 4.2, kAFrame);
    EXPECT_EQ(recording.timesPlayed("Torbe_spray.mp3"), 5);
    for (const char* frame : {"fly_anim_1_bcvum.png", "fly_anim_2_bcvum.png"}) {
        // The y axis points up, so a top edge below 0 means that the whole fly has dropped out of
        // sight.
        for (const Sprite* fly : sprites(frame)) EXPECT_LT(fly->boundingBox().top, 0);
    }
    EXPECT_THAT(recording.screens(), ElementsAre("BathroomCleaningView"));
}

}  // namespace
}  // namespace sudsworth::test
