/*
 * Plays the bedroom level chore by chore, from the webs to the mopping, and checks how much
 * rubbing a thing takes, where tools and pieces come to rest, and when the next stage begins. Most
 * tests go to a stage with settleAt, which also lets things slide into place; those that tap a
 * thing in mid-slide use playTo and their own shorter wait. Points are in the level's coordinates,
 * so a spot found on the screen is converted with fromScreen before a finger goes there. Stage
 * times run from the last touch or wait before them, so a pause added earlier shortens what is
 * measured.
 */
#include <vector>

#include "app/shared_state.h"
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "menus/coin_panal.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

// The broom's resting place, used both to pick it up and to check that it came home.
constexpr Vec2 kBroom{39, 143};
constexpr Vec2 kShelf{191, 664};

class Bedroom : public LevelTest<BedroomCleaning, 8> {
protected:
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }
    // Runs the game on until the stage is reached, so the checks after it see the level at that
    // moment.
    double secondsUntilStage(Stage stage) {
        return secondsUntil([&] { return level().stage() == stage; });
    }
    double distance(const Node& node, Vec2 point) { return (node.position() - point).length(); }

    /// Plays to a stage, lifts the finger and lets whatever slides in arrive.
    void settleAt(Stage stage) {
        playTo(stage);
        up();
        // Many tests read a piece's position and press there; a piece still sliding would have
        // left that point.
        wait(1.2s);
    }

    void drag(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up();
    }

    /// Picks the toys or books up to `count` and drops them on `target`.
    void deliver(const std::string& pattern, int count, Vec2 target) {
        for (const Sprite* thing : hand().sprites(pattern, count)) {
            drag(thing->position(), target);
            // This pause is part of the game's time. After the last piece it has already used up
            // 0.6 s of the scene that follows.
            wait(0.6s);
        }
    }
};

// A web fainter than 40 cannot be seen, so it is swept away then.
TEST_F(Bedroom, AWebTakesFiftyFourMovesAcrossPicksAndSendsTheBroomHome) {
    const Sprite& web = sprite("spider_1_merin.png");
    wait(1.2s);
    down(kBroom);
    // The web loses 4 a move: 50 moves take 255 to 55, three more to 43, and the 54th would leave
    // 39, which is below 40, so it goes to 0.
    rubAt(web.position(), 50);
    EXPECT_EQ(recording.timesPlayed("brush_spider.mp3"), 2);
    letGo();
    EXPECT_EQ(web.opacity(), 55);

    down(kBroom);
    rubAt(web.position(), 3);
    // At 43 the web still shows, so the sweeping goes on although the broom was put down in
    // between.
    EXPECT_EQ(level().stage(), Stage::SweepingWebs);
    EXPECT_EQ(web.opacity(), 43);
    rubAt(web.position(), 1);
    EXPECT_EQ(web.opacity(), 0);
    EXPECT_NEAR(bar(), 29.38, 0.01);
    EXPECT_NEAR(secondsUntilStage(Stage::PickBroom), 0.6, kAFrame);
    // Two pictures stand for the broom, one at rest and one in use, and just one of them may show.
    EXPECT_TRUE(sprite("broom_pamnel_shadow_merin.png").isVisible());
    EXPECT_FALSE(sprite("broom_use_merin.png").isVisible());
    EXPECT_EQ(sprite("progress_bar_back.png").position().x, 1001) << "it came in once, and stays";
    EXPECT_EQ(recording.timesPlayed("amazing.mp3"), 1);
}

TEST_F(Bedroom, AToolTappedAsItSlidesInStillComesToRestAtHome) {
    const std::tuple<Stage, const char*, Vec2> tools[]{
        {Stage::PickBroom, "broom_pamnel_shadow_merin.png", kBroom},
        {Stage::PickWindowSpray, "SprayThumb_merin.png", {70, 95}},
        {Stage::PickWiper, "wiper_merin.png", {928, 103}}};
    for (const auto& [stage, picture, home] : tools) {
        playTo(stage);
        up();
        // Shorter than the 1.2 s that settleAt gives, so the tool is still on its way when it is
        // tapped at the place it has reached.
        wait(0.75s);
        tap(sprite(picture).position());
        // The tap must not cut the slide short: the level stays busy, and a second later the tool
        // lies exactly at home.
        EXPECT_TRUE(level().isBusy()) << picture;
        wait(1s);
        EXPECT_LT(distance(sprite(picture), home), 0.001) << picture;
    }
}

TEST_F(Bedroom, EachBulbTakesTwoTapsASecondApartAndOnlyTheOldOnesRemovalIsPraised) {
    settleAt(Stage::TapBrokenBulb);
    recording.clear();
    // Beside the bulb, so it must not count as one of the two taps.
    tap({100, 400});
    tap({511, 449});
    wait(0.6s);
    // Comes 0.6 s after the first good tap and is ignored. The next one, 1.1 s after the first,
    // counts, which also shows that the ignored tap did not start the second anew.
    tap({511, 449});
    wait(0.5s);
    EXPECT_EQ(level().stage(), Stage::TapBrokenBulb);
    tap({511, 449});
    EXPECT_EQ(level().stage(), Stage::TapNewBulb);
    wait(1.2s);
    EXPECT_EQ(sprite("hand_indicator_merin.png").runningActions(), 1) << "two pulses would fight";

    playTo(Stage::PickDustHanky);
    // Two bulbs with two taps each make four sounds.
    EXPECT_EQ(recording.timesPlayed("tool_complete.mp3"), 4);
    EXPECT_EQ(recording.timesPlayed("fantastic.mp3"), 1);
    EXPECT_EQ(recording.timesPlayed("great.mp3"), 0);
    EXPECT_EQ(sprites("NewNightLamp_merin.png").size(), 1);
}

TEST_F(Bedroom, TheNewBulbTappedAsItSlidesInHoversAboveTheSocket) {
    playTo(Stage::TapNewBulb);
    up();
    // Tapped where it first shows below the top strip, on its way down.
    constexpr Vec2 kFirstSeen{512, 660};
    const Sprite& bulb = sprite("NewBulb_merin.png");
    // The finger's point is fixed and the bulb moves, so the test waits for the bulb to come under
    // it. fingerOn takes a point on the screen, hence the conversion; tap takes the level's own.
    waitUntil([&] { return fingerOn(level().toScreen()(kFirstSeen), bulb); });
    // If the bulb had already come to rest, the tap would prove nothing about a tap in mid-slide.
    ASSERT_FALSE(bulb.isIdle());
    tap(kFirstSeen);
    wait(1s);
    EXPECT_LT(distance(bulb, {512, 571}), 0.001);
}

TEST_F(Bedroom, OnlyTheDropsUnderTheNozzleDripAndEachShowsBelowItsSpotAfterAnUnseenRun) {
    constexpr Vec2 kNozzleOnFirstDust{385, 414};
    settleAt(Stage::PickCloseUpSpray);
    const std::vector<Sprite*> drops = sprites("Sv_WaterDrop.png");
    // Drop 7 lies under the nozzle when it is held at this point; drops 1 and 18 do not, and are
    // looked at below.
    Sprite& underNozzle = *drops[7];
    // A copy, because the drop's own position changes as it runs.
    const Vec2 spot = underNozzle.position();
    down({931, 142});
    move(kNozzleOnFirstDust);
    rubAt(kNozzleOnFirstDust, 5);
    EXPECT_EQ(underNozzle.runningActions(), 1) << "a drop drips once, however often it is sprayed";

    // The drop starts its run at opacity 0. By the time it can be seen it must be about 30 below
    // its spot.
    const double shownAfter = secondsUntil([&] { return underNozzle.opacity() > 0; });
    EXPECT_GT(shownAfter, 3.4);
    EXPECT_LT(shownAfter, 4.8);
    EXPECT_NEAR(underNozzle.position().y, spot.y - 30, 2);
    for (const Sprite* drop : {drops[1], drops[18]}) {
        EXPECT_EQ(drop->opacity(), 0);
        EXPECT_TRUE(drop->isIdle());
    }
}

TEST_F(Bedroom, EverySprayedDropShowsUntilWipedAndTheLastClosesTheCloseUpOnACleanWindow) {
    settleAt(Stage::PickWiper);
    const Sprite& unsprayed = *sprites("Sv_WaterDrop.png")[1];
    // The test rests on having both an unsprayed drop and some sprayed ones, so it stops here or
    // below if either is lacking.
    ASSERT_EQ(unsprayed.opacity(), 0);
    std::vector<const Sprite*> sprayed;
    for (const Sprite* drop : sprites("Sv_WaterDrop.png")) {
        if (drop->opacity() > 0) sprayed.push_back(drop);
    }
    ASSERT_FALSE(sprayed.empty());
    wait(5s);
    for (const Sprite* drop : sprayed) EXPECT_EQ(drop->opacity(), kOpaque) << "a sprayed drop waits in sight";

    down({928, 103});
    move(unsprayed.position());
    EXPECT_EQ(unsprayed.opacity(), 0) << "a drop that was never sprayed stays unseen";
    EXPECT_EQ(bar(), 0);
    // A few strokes wipe each drop; the last of them leaves the window clean, however little the bar had.
    for (const Sprite* drop : sprayed) {
        // The strokes go 3 to the right and 3 to the left of the drop by turns, so the wiper
        // really moves. The limit of eight ends the loop should a drop not fade.
        for (int stroke = 0; stroke < 8 && drop->opacity() > 0; ++stroke) {
            move(drop->position() + Vec2{stroke % 2 == 0 ? 3.0 : -3.0, 0});
        }
    }
    // The level locks at once with the last drop, and the toys come 2 s later.
    EXPECT_EQ(level().stage(), Stage::Locked);
    EXPECT_NEAR(secondsUntilStage(Stage::PickToy), 2, kAFrame);
    // With the 2 s before it this makes 6 s, more than the 4.8 s a drop may run unseen, so a drip
    // left running would have shown itself by now.
    wait(4s);
    for (const Sprite* drop : sprites("Sv_WaterDrop.png")) EXPECT_EQ(drop->opacity(), 0);
    EXPECT_EQ(sprite("Zoom_Window_merin.png").scale(), Scale{0});
    EXPECT_FALSE(sprite("windowdust_merin.png").isVisible());
}

// The box as drawn is the target, down to its foot: a toy held there goes in.
TEST_F(Bedroom, AToyLetGoLowOnTheBoxGoesIn) {
    settleAt(Stage::PickToy);
    const Rect box = sprite("box_up_merin.png").boundingBox();
    // The point is just 12 above the lower edge of the box, in the middle of its width.
    deliver("toys_%d_merin.png", 7, {box.centre().x, box.bottom + 12});
    // The scene takes 3 s from the last drop, as a later test measures, and deliver has already
    // waited 0.6 s of it.
    EXPECT_NEAR(secondsUntilStage(Stage::PickBook), 2.4, 2 * kAFrame);
}

TEST_F(Bedroom, TheNextToyCanBeTakenTheMomentOneGoesIn) {
    settleAt(Stage::PickToy);
    drag(sprite("toys_1_merin.png").position(), {106, 129});
    // There is no wait after the drop on purpose: a toy still settling in the box must not block
    // the next pick.
    down(sprite("toys_2_merin.png").position());
    EXPECT_EQ(level().stage(), Stage::CarryingToy);
}

TEST_F(Bedroom, AToyInTheBoxStaysThereAndLeavesWithIt) {
    settleAt(Stage::PickToy);
    deliver("toys_%d_merin.png", 6, {106, 129});
    // A press among the six toys in the box must not lift one out; the stage would then be
    // CarryingToy.
    down({107, 81});
    EXPECT_EQ(level().stage(), Stage::PickToy);
    up();

    drag(sprite("toys_7_merin.png").position(), {106, 129});
    EXPECT_NEAR(secondsUntilStage(Stage::PickBook), 3, 2 * kAFrame);
    // A right edge below 0 means that the whole toy has left the screen on the left, together with
    // the box.
    for (const Sprite* toy : hand().sprites("toys_%d_merin.png", 7)) EXPECT_LT(toy->boundingBox().right, 0);
}

TEST_F(Bedroom, TheHandCarriesTheNextToyOrBookToWhereItGoesAgainAfterEachDropAndLetGo) {
    const std::tuple<Stage, const char*, int> chores[]{{Stage::PickToy, "toys_%d_merin.png", 7},
                                                       {Stage::PickBook, "book_floor_%d_merin.png", 6}};
    const Sprite& pointer = sprite("hand_indicator_merin.png");
    for (const auto& [stage, pattern, count] : chores) {
        SCOPED_TRACE(pattern);
        settleAt(stage);
        // Where the box or the shelf is drawn.
        const Vec2 target = level().fromScreen(
            (stage == Stage::PickToy ? spotOn({&sprite("box_down_merin.png"), &sprite("box_up_merin.png")})
                                     : spotOn({sprite("BedroomBg_merin.png"), "shelf"}))
                .value());
        const std::vector<Sprite*> things = hand().sprites(pattern, count);
        // The hand glides from a piece, where it is drawn, to its place over and over.
        const auto handAt = [&](Vec2 point) {
            // The hand is sampled while it glides, so it is enough that it passes within 1 of the
            // point.
            return waitUntil([&] { return distance(pointer, point) < 1; });
        };
        // Worked out anew at each call, so it gives the place where the piece lies now, even after
        // it was dropped and went back.
        const auto onPiece = [&](std::size_t index) {
            return level().fromScreen(spotOn(*things[index]).value());
        };
        EXPECT_TRUE(handAt(onPiece(0)));
        EXPECT_TRUE(handAt(target)) << "it leads to where they go";
        drag(onPiece(0), target);
        EXPECT_TRUE(handAt(onPiece(1))) << "then from the next";
        // Neither the box nor the shelf is here, so the piece goes back and the hand must lead
        // from it again.
        drag(onPiece(1), {500, 400});
        wait(0.4s);
        EXPECT_TRUE(handAt(onPiece(1))) << "and again from the one let go";
        EXPECT_GT(pointer.opacity(), 0);
    }
}

TEST_F(Bedroom, TheButtonsMakeWayOnlyWhileABookFromTheFloorIsCarried) {
    settleAt(Stage::PickBook);
    const Sprite& button = *coin_BRV->PlayMore_Btn;
    down(sprite("book_floor_1_merin.png").position());
    // The button stands for the row that would be in the way; it goes back to its slot as soon as
    // the book is let go.
    EXPECT_EQ(button.position(), kFarAway);
    letGo();
    EXPECT_EQ(button.position(), coin_panal::kPlayMoreSlot);

    deliver("book_floor_%d_merin.png", 4, kShelf);
    EXPECT_TRUE(sprite("BookShelf_4_merin.png").isVisible());
    // The shelf has a picture of its own for a book put there. A press on it must change neither
    // the stage nor the button.
    down(sprite("BookShelf_4_merin.png").position());
    EXPECT_EQ(level().stage(), Stage::PickBook) << "a shelved book cannot be lifted";
    EXPECT_EQ(button.position(), coin_panal::kPlayMoreSlot);
}

TEST_F(Bedroom, EachNailIsHammeredOnceAndTheSecondMendsTheBed) {
    constexpr Vec2 kHammer{104, 61};
    // The hammer is held at the end of its handle, its face 59 to the left and 108 above.
    constexpr Vec2 kFace{-59, 108};
    // The finger's point is the nail less the offset of the face: {230, 403} - {-59, 108} = {289,
    // 295}.
    constexpr Vec2 kAtFirstNail = Vec2{230, 403} - kFace;
    settleAt(Stage::PickHammer);
    drag(kHammer, kAtFirstNail);
    EXPECT_NEAR(secondsUntilStage(Stage::PickHammer), 4, 2 * kAFrame);
    down(kHammer);
    // The first nail is already in, so holding the hammer there again must not start another round
    // or mend the bed.
    move(kAtFirstNail);
    EXPECT_EQ(level().stage(), Stage::CarryingHammer);
    EXPECT_FALSE(sprite("repairt_bed_merin.png").isVisible());

    move(Vec2{343, 410} - kFace);
    EXPECT_NEAR(secondsUntilStage(Stage::PickCushion), 5, 2 * kAFrame);
    // Counted over both nails, and read after the second has been driven in.
    EXPECT_EQ(recording.timesPlayed("HS_Hammer.mp3"), 10);
    EXPECT_TRUE(sprite("repairt_bed_merin.png").isVisible());
    EXPECT_FALSE(sprite("crack_merin.png").isVisible());
}

TEST_F(Bedroom, AStraightFrameCannotBeTappedAgain) {
    settleAt(Stage::TapFrames);
    // The first tap straightens the frame and the second, after it has come to rest, must not turn
    // it again. The stage stays because the other frames have not been tapped.
    for (int taps = 0; taps < 2; ++taps) {
        tap(sprite("frame_2_merin.png").position());
        wait(1.2s);
    }
    EXPECT_EQ(sprite("frame_2_merin.png").rotation(), 0);
    EXPECT_EQ(level().stage(), Stage::TapFrames);
}

TEST_F(Bedroom, TheStickersGlueTakes216SpraysAndItsArrowGoesAtTheFirst) {
    settleAt(Stage::PickStickerSpray);
    const Sprite& glue = sprite("sticker_dust_merin.png");
    const Vec2 nozzleOnGlue = glue.position() - Vec2{55, 32};  // the mist on the glue
    down({61, 112});
    rubAt(nozzleOnGlue, 1);
    EXPECT_EQ(sprite("aerrow.png").opacity(), 0);
    // With the move above this makes 215, at 1 a move: 255 down to 40, and a bar of 215 x 0.39 =
    // 83.85. Move 216 would leave 39, so the glue goes to 0.
    rubAt(nozzleOnGlue, 214);
    EXPECT_EQ(level().stage(), Stage::SprayingStickerDust);
    EXPECT_EQ(glue.opacity(), 40);
    EXPECT_NEAR(bar(), 83.85, 0.01);

    rubAt(nozzleOnGlue, 1);
    EXPECT_EQ(glue.opacity(), 0);
    EXPECT_NEAR(secondsUntilStage(Stage::PickDropHanky), 2, kAFrame);
}

TEST_F(Bedroom, TheGluesArrowComesBackWhenTheSprayIsLetGo) {
    settleAt(Stage::PickStickerSpray);
    const Sprite& glue = sprite("sticker_dust_merin.png");
    const Sprite& arrow = sprite("aerrow.png");
    down({61, 112});
    rubAt(glue.position() - Vec2{55, 32}, 3);
    EXPECT_EQ(arrow.opacity(), 0);
    up();
    EXPECT_TRUE(waitUntil([&] { return arrow.isVisible() && arrow.opacity() > 0; }));
    // The arrow hangs above the glue, so just the x of its tip can be compared.
    EXPECT_LT(std::abs(arrow.mark()->centre().x - glue.position().x), 1) << "its tip points down at the glue";
}

TEST_F(Bedroom, TheArrowOverTheDropsGoesWithThem) {
    playTo(Stage::WipingDrops);
    // The reference is kept over both stages, so it is the same arrow whose actions are counted
    // twice.
    const Sprite& arrow = sprite("aerrow.png");
    EXPECT_EQ(arrow.runningActions(), 1);
    playTo(Stage::PickMop);
    EXPECT_EQ(arrow.runningActions(), 1) << "a second hop would double its height";
}

}  // namespace
}  // namespace sudsworth::test
