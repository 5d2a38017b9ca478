#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kTray{929.542, 100};

class Bathroom : public LevelTest<Bathroom_Cleaning, 3> {
protected:
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }
    bool isHinting() { return !sprite("hand_indicator_1_pvvum.png").isIdle(); }
};

TEST_F(Bathroom, EachCloseUpOpensWithItsToolBackInTheTrayAndClosesWithTheDirtGone) {
    struct Case {
        Stage opened, closed;
        const char *closeUp, *dirtInRoom, *tool;
        Vec2 tray;
    };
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
        waitUntil([&] { return showing(each.closeUp) == 1; });
        EXPECT_EQ(sprite("white_bg 2vum.png").opacity(), kOpaque);
        EXPECT_NEAR(secondsUntilFree(), 1.9, kAFrame);
        EXPECT_LT((sprite(each.tool).position() - each.tray).length(), 0.001);
        EXPECT_EQ(showing(each.dirtInRoom), 1);

        playTo(each.closed);
        letGo();
        EXPECT_EQ(showing(each.closeUp), 0);
        EXPECT_EQ(showing(each.dirtInRoom), 0);
    }
}

TEST_F(Bathroom, PouringAndPlungingPlayOutByThemselves) {
    for (const auto& [next, noise] :
         {std::pair(Stage::PickBigBrush, "BB_Cream.mp3"), std::pair(Stage::PickBrush, "Plunger.mp3")}) {
        playTo(next);
        recording.clear();
        EXPECT_NEAR(secondsUntilFree(), 5.7, kAFrame);
        EXPECT_EQ(recording.timesPlayed(noise), 2);
    }
    EXPECT_EQ(showing("besing_dust_bcvum_2.png"), 0);
    EXPECT_EQ(showing("besing_dust_bcvum_1.png"), 1);
}

TEST_F(Bathroom, ScrubbingCountsEverySecondMoveAtAMarkerAndLettingGoKeepsTheWork) {
    constexpr Vec2 kOneMarker{340, 560};
    playTo(Stage::ScrubbingToilet);
    const Sprite& dirt = sprite("toilet_zoom_dust_bcvum.png");
    rubAt({100, 100}, 20);
    EXPECT_EQ(bar(), 0);
    rubAt(kOneMarker, 200);
    letGo();
    EXPECT_TRUE(isHinting());
    EXPECT_EQ(dirt.opacity(), 155);
    EXPECT_EQ(sprite("bubble_bcvum.png").opacity(), 100);

    down(kTray);
    rubAt(kOneMarker, 285);
    EXPECT_NEAR(sprite("progress_bar_back.png").position().x, 30, 0.001) << "the panel comes in only once";
    EXPECT_EQ(level().stage(), Stage::ScrubbingToilet);
    rubAt(kOneMarker, 1);
    EXPECT_EQ(level().stage(), Stage::TapFlush);
    EXPECT_EQ(dirt.opacity(), 0);
    EXPECT_EQ(sprite("bubble_bcvum.png").opacity(), kOpaque);
    EXPECT_NEAR(secondsUntilFree(), 1.5, kAFrame);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Bathroom, AWiggleWhereTheHintEndsIsEnoughForEveryScrub) {
    struct Case {
        Stage stage;
        Vec2 hinted;
    };
    for (const Case& each :
         {Case{Stage::ScrubbingToilet, {512, 393}}, Case{Stage::ScrubbingBathtub, {510, 322}},
          Case{Stage::ScrubbingBasin, {525, 427}}, Case{Stage::Sweeping, {479, 117}}}) {
        SCOPED_TRACE(static_cast<int>(each.stage));
        playTo(each.stage);
        if (each.stage == Stage::Sweeping) {
            rubAt({525, 427}, 10);
            EXPECT_EQ(bar(), 0) << "nothing of the basin is left to sweep";
        }
        rubAt(each.hinted, 486);
        EXPECT_EQ(level().stage(), stageAfter(each.stage));
    }
}

TEST_F(Bathroom, OnlyTheCordFlushesAndThatEmptiesTheBowl) {
    playTo(Stage::TapFlush);
    letGo();
    tap({512, 400});
    EXPECT_EQ(level().stage(), Stage::TapFlush);
    tap(sprite("hand_indicator_1_pvvum.png").position());
    EXPECT_EQ(recording.timesPlayed("toilet_flush.mp3"), 1);
    EXPECT_NEAR(secondsUntilFree(), 8.2, 2 * kAFrame);
    for (const char* picture : {"bubble_bcvum.png", "toilet_liquid_bcvum.png", "water_anim_2_bcvum.png"}) {
        EXPECT_EQ(showing(picture), 0) << picture;
    }
}

TEST_F(Bathroom, EachWallDustTakesItsArrowWithItAndTheLastGoesWithTheFullBar) {
    playTo(Stage::WipingWalls);
    EXPECT_EQ(showing("aerrow.png"), 6);
    const Sprite& corner = sprite("wall_dust_4_bcvumr.png");
    rubAt(corner.position(), 80);
    EXPECT_EQ(corner.opacity(), 15);
    rubAt(corner.position(), 20);
    EXPECT_EQ(corner.opacity(), 0);
    EXPECT_NEAR(bar(), 41 * 0.4, 0.01);

    letGo();
    EXPECT_EQ(showing("Towel_thumb_bcvum.png"), 1);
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
    wait(0.2s);
    tap(sprite("spray_bcvum.png").position());
    wait(1s);
    EXPECT_LT((sprite("spray_bcvum.png").position() - kTray).length(), 0.001);
    EXPECT_EQ(showing("round.png"), 4) << "a sprayed fly's ring stays away";
}

TEST_F(Bathroom, EachFlyTakesAShotOfItsOwnAndTheFifthEndsTheLevel) {
    playTo(Stage::Finished);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 4.2, kAFrame);
    EXPECT_EQ(recording.timesPlayed("Torbe_spray.mp3"), 5);
    for (const char* frame : {"fly_anim_1_bcvum.png", "fly_anim_2_bcvum.png"}) {
        for (const Sprite* fly : sprites(frame)) EXPECT_LT(fly->boundingBox().top, 0);
    }
    EXPECT_THAT(recording.screens(), ElementsAre("BathroomCleaningView"));
}

}  // namespace
}  // namespace sudsworth::test
