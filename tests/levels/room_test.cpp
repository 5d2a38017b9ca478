/*
 * Plays the room cleaning level through presses, moves and waits, and checks its stage, progress
 * bar, sprites and sounds after them. The fixture brings the level to the stage under test, and a
 * tool is taken by a fresh press once it has come to rest. Several tests stop one move or one
 * check point short of a stage's end, so that the step which finishes it is seen by itself.
 */
#include <algorithm>

#include "levels/kitchen_bedroom_room/room/room_cleaning.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kToolRest{105, 136};
constexpr Vec2 kBinMouth{108, 256};

class Room : public LevelTest<RoomCleaning, 9> {
protected:
    // The cast to a reference throws if the sprite is of another type, so a wrong picture fails
    // the test instead of giving a false reading.
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }
    std::vector<Sprite*> drops() { return sprites("water_drop_merin.png"); }
    double secondsUntilStage(Stage stage) {
        return secondsUntil([&] { return level().stage() == stage; });
    }

    /// Plays to a stage, lets its tool arrive, and picks it up.
    void pickUpAt(Stage stage) {
        playTo(stage);
        up();
        wait(2.2s);
        down(kToolRest);
    }

    // An inverted clipping node draws where its stencil does not cover, a plain one where it does,
    // so the dust shows when "not covered" and "inverted" agree. This looks at the clipping alone:
    // the opacity and visibility of the dust sprite play no part.
    bool showsDust(int x, int y) {
        const auto& glass = dynamic_cast<ClippingNode&>(*sprite("window_dust_popup_merin.png").parent());
        return (glass.stencil().mask().coverage(x, y) == 0) == glass.isInverted();
    }
};

TEST_F(Room, GarbageInTheBinCannotBeCountedAgainAndAllTenPiecesLeaveWithIt) {
    const std::vector<Sprite*> garbage = hand().sprites("garbage_0%d_merin.png", 10);
    for (const Sprite* piece : garbage) {
        wait(1.2s);
        // This presses inside the bin, where the pieces let go in earlier rounds lie. The stage
        // must stay at picking, or a piece could be taken out and counted twice.
        down({104, 90});
        ASSERT_EQ(level().stage(), Stage::PickGarbage) << "a piece was lifted out of the bin";
        up();
        down(piece->position());
        move(kBinMouth);
        up();
    }
    EXPECT_NEAR(secondsUntilStage(Stage::PickMop), 3, 2 * kAFrame);
    // A right edge below 0 means that the whole piece has passed the left side, not just its
    // middle.
    for (const Sprite* piece : garbage) EXPECT_LT(piece->boundingBox().right, 0);
}

TEST_F(Room, TheNextPieceOfGarbageCanBeTakenTheMomentOneGoesIn) {
    wait(1.2s);
    down(sprite("garbage_01_merin.png").position());
    move(kBinMouth);
    up();
    // There is no wait between the release and this press, so the first piece is still on its way
    // when the second is taken.
    down(sprite("garbage_02_merin.png").position());
    EXPECT_EQ(level().stage(), Stage::CarryingGarbage);
}

// The bin as drawn is the target, down to its foot: a piece held there goes in.
TEST_F(Room, GarbageLetGoLowOnTheBinGoesIn) {
    wait(1.2s);
    const Rect bin = sprite("dustbin_up_merin.png").boundingBox();
    for (const Sprite* piece : hand().sprites("garbage_0%d_merin.png", 10)) {
        down(piece->position());
        move({bin.centre().x, bin.bottom + 12});
        up();
        wait(0.6s);
    }
    // The 3 seconds run from the last release, and the loop has already waited 0.6 of them, which
    // leaves 2.4.
    EXPECT_NEAR(secondsUntilStage(Stage::PickMop), 2.4, 2 * kAFrame);
}

TEST_F(Room, AToolTappedAsItSlidesInComesToRestWhereItCanBePickedAgain) {
    const std::tuple<Stage, const char*, Vec2> tools[]{
        {Stage::PickMop, "mop_merin.png", kToolRest},
        {Stage::PickWallDustTool, "wall_dust_tool_merin.png", kToolRest},
        {Stage::PickShower, "shower_merin.png", kToolRest},
        {Stage::PickTowel, "roomtowel_merin.png", kToolRest}};
    for (const auto& [stage, picture, rest] : tools) {
        SCOPED_TRACE(picture);
        playTo(stage);
        up();
        const Sprite& tool = sprite(picture);
        // The rest is at x = 105, so the tap comes while the tool is beyond 185, on the far side
        // of its resting place.
        waitUntil([&] { return tool.position().x > kToolRest.x + 80; });  // the slide overshoots
        tap(tool.position());
        EXPECT_TRUE(level().isBusy());
        wait(1s);
        // A tap in the middle of the slide must not leave the tool where it was touched, since the
        // next pick is made at the rest.
        EXPECT_LT((tool.position() - rest).length(), 0.001);
        EXPECT_GE(tool.boundingBox().bottom, 0);
    }
}

TEST_F(Room, TheBroomRaisesDustUntilItIsLetGoAndNeeds216MovesOnTheFloor) {
    constexpr Vec2 kHintedSpot{429, 202};
    pickUpAt(Stage::PickBroom);
    const Node& puffs = *sprite("floor_dust_broom_merin.png").children().front();
    // These ten moves over the resting place do not count towards the 216.
    rubAt(kToolRest, 10);
    EXPECT_FALSE(puffs.isVisible()) << "the resting broom is clear of the dust";
    rubAt(kHintedSpot, 100);
    EXPECT_TRUE(puffs.isVisible());
    letGo();
    EXPECT_FALSE(puffs.isVisible());
    wait(0.8s);
    EXPECT_EQ(sprite("hand_indicator_merin.png").opacity(), kOpaque) << "the hint comes back";

    down({108, 56});
    // The release keeps the count: 100 moves before it and 115 after it make 215, one short, so
    // the level is still sweeping.
    rubAt(kHintedSpot, 115);
    EXPECT_EQ(level().stage(), Stage::Sweeping);
    EXPECT_EQ(sprite("Room_floor_dust_merin.png").opacity(), 40) << "the faintest that still shows";
    rubAt(kHintedSpot, 1);
    // The last move takes the dust from 40 straight to 0, with no fainter step between.
    EXPECT_EQ(sprite("Room_floor_dust_merin.png").opacity(), 0);
    EXPECT_NEAR(secondsUntilStage(Stage::PickSpiderTool), 3.1, 2 * kAFrame);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Room, TheWindowDropsDripOutOfStepFrom15AboveTo15BelowTheirSpots) {
    const std::vector<Sprite*> drop = drops();
    wait(2s);
    EXPECT_NEAR(drop[0]->position().y, 537 - 15, 0.5) << "the first drop has run down";
    // It has run for 1.75 of the 2 seconds, so it is 15 * 1.75 / 2 = 13.125 below its spot, at
    // 521.875.
    EXPECT_NEAR(drop[1]->position().y, 535 - 15 * 1.75 / 2, 0.5)
        << "the second follows a quarter second later";
    EXPECT_NEAR(drop[4]->position().y, 539 - 15, 0.5) << "every fourth drop falls together";
    wait(0.4s);
    EXPECT_NEAR(drop[0]->position().y, 537 + 15, 0.5) << "it starts again above its spot";
    EXPECT_TRUE(drop[0]->isVisible());
}

TEST_F(Room, TheShowerWetsOneDropAMoveAndTheWholePaneOnThe244th) {
    constexpr Vec2 kAtLastDrop{715, 300};  // the middle of the mist over the last drop
    const auto isWet = [](const Sprite* drop) { return drop->opacity() > 0; };
    pickUpAt(Stage::PickShower);
    // Neither these five moves nor the five at the resting place count, so the 244 begin at the
    // last drop: 1 + 242 + 1.
    rubAt({900, 100}, 5);
    EXPECT_EQ(bar(), 0);
    rubAt(kToolRest, 5);
    EXPECT_EQ(bar(), 0) << "where it is taken, its mist only grazes the corner of the glass";
    EXPECT_EQ(std::ranges::count_if(drops(), isWet), 0);
    rubAt(kAtLastDrop, 1);
    EXPECT_EQ(drops().back()->opacity(), 251);
    rubAt(kAtLastDrop, 242);
    // After 243 moves on one spot a single drop is wet; the next move wets the other 23 with it.
    EXPECT_EQ(std::ranges::count_if(drops(), isWet), 1);
    rubAt(kAtLastDrop, 1);
    EXPECT_EQ(std::ranges::count_if(drops(), isWet), 24);
    EXPECT_NEAR(secondsUntilStage(Stage::PickTowel), 2, kAFrame);
}

TEST_F(Room, TheShowerFindsAnUnseenDropWhereTheHintEndsAndOnEverySplashOfMud) {
    constexpr Vec2 kHintedSpot{495, 380};
    pickUpAt(Stage::PickShower);
    for (const Vec2 spot : {kHintedSpot, {297, 479}, {632, 489}, {452, 299}, {747, 339}, {257, 289}}) {
        // Twelve rounds of 0.2 s last 2.4 s, longer than the 2 s fall. The six spots take 72 moves
        // together, far fewer than the 244 that end the stage.
        for (int i = 0; i < 12; ++i) {  // all the way through a drip
            const float before = bar();
            rubAt(spot, 1);
            ASSERT_GT(bar(), before) << spot.x << ", " << spot.y;
            wait(0.2s);
        }
    }
}

TEST_F(Room, TheTowelClearsItsWholePathAndWipesTheDropsWhereItStops) {
    pickUpAt(Stage::PickTowel);
    move({150, 351});
    EXPECT_EQ(recording.timesPlayed("wipe.mp3"), 0) << "it is beside the glass";
    move({769, 351});  // one fast stroke
    EXPECT_EQ(recording.timesPlayed("wipe.mp3"), 1);
    // The row has nine check points, from x = 223 to 807 in steps of 73, and each adds 1.851. The
    // stroke stops at 769, but the cloth still reaches the last of them.
    EXPECT_NEAR(bar(), 9 * 1.851, 0.01) << "every check point of the row that the stroke went along";
    letGo();
    // The cloth wipes a band as wide as it is drawn.
    for (int x = 192; x < 790; ++x) ASSERT_FALSE(showsDust(x, x < 769 ? 392 : 351)) << x;
    // The band's upper edge at this x lies between 392, found clear above, and 398, where the dust
    // is left.
    EXPECT_TRUE(showsDust(500, 398));
    EXPECT_TRUE(showsDust(820, 351));

    wait(2s);
    EXPECT_EQ(drops().back()->opacity(), 0);
    // Drops that the stroke only passed near keep their water; the last one is wiped because the
    // towel came to rest there.
    EXPECT_EQ(drops().front()->opacity(), kOpaque);
}

TEST_F(Room, TheLastOfThe54CheckPointsClearsTheWindowAndEndsTheLevel) {
    pickUpAt(Stage::PickTowel);
    // The quotient by 6 picks the column and the remainder the row. Point 52 is at 807, 280, and
    // the one left out, 53, is at 807, 217, where the next move goes.
    for (int point = 0; point < 53; ++point) rubAt({223 + point / 6 * 73, 532 - point % 6 * 63}, 2);
    EXPECT_NEAR(bar(), 98.1, 0.01);
    // No stroke touches this corner, so it clears only because the last point uncovers the whole
    // window.
    EXPECT_TRUE(showsDust(195, 570));
    move({807, 217});
    EXPECT_FALSE(showsDust(195, 570));

    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 3, kAFrame);
    for (const Sprite* drop : drops()) EXPECT_EQ(drop->opacity(), 0);
    EXPECT_EQ(sprite("window_popup_merin.png").scale(), Scale{0});
    EXPECT_EQ(sprite("transperent_merin.png").opacity(), 0);
    EXPECT_FALSE(sprite("window_bg_dust_merin.png").isVisible());
}

}  // namespace
}  // namespace sudsworth::test
