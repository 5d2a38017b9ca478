/*
 * Plays the dish-washing level by simulated touch, from the first bowl to the last dish in the
 * rack, and checks stages, sprites, sounds and timings. A test usually lets the automatic player
 * bring the level to some stage, lifts the finger, and then makes touches of its own. Positions
 * are in the level's space with y growing upwards, and times are simulated seconds that must agree
 * within a frame or two. Sprite references are often taken before an action, so that the same
 * object is watched through it.
 */
#include "levels/bath_dishes_pool/dishes/utensils_view.h"

#include <map>
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

// A touch here takes the bottle that is waiting; while the plug waits to be pulled it does
// nothing.
constexpr Vec2 kTray{837.47, 359.425};
// Piece 1 belongs in the top gap and piece 2 in the bottom one. Both gaps are on the plate, so a
// piece let go at either is accepted.
constexpr Vec2 kTopGap{507, 484};
constexpr Vec2 kBottomGap{513, 280};

class Dishes : public LevelTest<Utensils_View, 6> {
protected:
    // The player can stop with its finger still down, so the finger is lifted before the test
    // makes its own touches.
    void waitIn(Stage stage) {
        playTo(stage);
        letGo();
    }
    /// Where the hint hand's fingertip is.
    Vec2 hint() { return sprite("hand_indicator_1_pvvum.png").markOnScreen()->centre(); }
    bool isShowing(const std::string& picture) { return showing(picture) > 0; }
    // The finger stays down at the end, so that a test can look at what is held before letting go.
    void drag(Vec2 from, Vec2 to) {
        down(from);
        move(to);
    }
};

TEST_F(Dishes, EachItemInTurnComesToTheWashSpotLosesItsOwnDirtAndLeaves) {
    // The order of the pictures is the order in which the items must come: with another item at
    // the wash spot, the position check below fails.
    for (const char* picture : {"Dirt_bowl_2_uvvum.png", "Dirt_bowl_1_uvvum.png", "Dish_dirt_3_uvvum.png",
                                "Dish_dirt_2_uvvum.png", "Dish_dirt_1_uvvum.png"}) {
        SCOPED_TRACE(picture);
        const Sprite& dirt = sprite(picture);
        playTo(Stage::ScrubbingDish);
        EXPECT_NEAR(dirt.position().x, 519.802, 0.001);
        EXPECT_EQ(dirt.opacity(), kOpaque);
        // The tap is offered only after the scrubbing, so by this stage the dirt must be gone
        // while the suds are still there to be rinsed off.
        playTo(Stage::OpenTapOnDish);
        EXPECT_EQ(dirt.opacity(), 0);
        EXPECT_TRUE(isShowing("Soap_bubble_particle_uvvum.png"));
        playTo(Stage::DishLeaving);
        EXPECT_FALSE(isShowing("Soap_bubble_particle_uvvum.png"));
        wait(1.5s);
        // Even the left edge has passed the right side of the screen, so no part of the item is
        // left in view.
        EXPECT_GT(dirt.boundingBox().left, kDesignSize.width);
    }
    // Five items have gone through the sink, and the level moves on to the basin without a sixth.
    EXPECT_EQ(level().stage(), Stage::TapPlug);
}

TEST_F(Dishes, ABottlePoursTwoDripsByItselfAndMakesWayForTheScrubber) {
    for (const auto& [next, drip] : {std::pair(Stage::PickSponge, "Dish_b_thumb_uvvum_2.png"),
                                     std::pair(Stage::PickBrush, "Liquid_b_thumb_uvvum_2.png")}) {
        // Where the drip hangs before anything is poured; it must be back here at the end, ready
        // for another use.
        const Vec2 nozzle = sprite(drip).position();
        playTo(next);
        recording.clear();
        wait(2.5s);
        EXPECT_TRUE(isShowing(drip));
        // Counted from here, after the 2.5 s already waited, so the whole pouring lasts about 5.72
        // s. The drip must show during it and be hidden once the level is free.
        EXPECT_NEAR(secondsUntilFree(), 3.22, 2 * kAFrame);
        EXPECT_EQ(recording.timesPlayed("drop.mp3"), 2);
        EXPECT_FALSE(isShowing(drip));
        EXPECT_LT((sprite(drip).position() - nozzle).length(), 0.001);
    }
}

TEST_F(Dishes, ABottleHeldOverWhatItPoursOnPoursWhereTheHandEnds) {
    struct Case {
        Stage pick;
        const char* pouredOn;
    };
    for (const Case& each : {Case{Stage::PickSoap, "Dirt_bowl_2_uvvum.png"},  // the bowl being washed
                             Case{Stage::PickLiquid, "Flush_uvvum.png"}}) {   // down the drain
        SCOPED_TRACE(each.pouredOn);
        waitIn(each.pick);
        const Sprite& pointer = sprite("hand_indicator_1_pvvum.png");
        dragHintEnd(pointer);
        const Vec2 end = hint();
        EXPECT_TRUE(sprite(each.pouredOn).screenBox().contains(end)) << "the hand ends on it";
        // Taking the bottle moves the level on by one stage, and reaching the right spot with it
        // by one more, hence the nested stageAfter below.
        down(kTray);
        move({900, 600});
        EXPECT_EQ(level().stage(), stageAfter(each.pick)) << "nothing under the spout";
        move(end);
        EXPECT_EQ(level().stage(), stageAfter(stageAfter(each.pick)));
    }
}

TEST_F(Dishes, TheTapAnswersWhereTheHandPointsAndRunsForTwoSecondsAtLeast) {
    for (const Stage open : {Stage::OpenTapOnDish, Stage::OpenTapOnBasin}) {
        waitIn(open);
        // Read once, before the first tap, so that all three taps land on the same point wherever
        // the hint hand goes afterwards.
        const Vec2 handle = hint();
        tap(handle);
        wait(1.8s);
        // At 1.8 s the tap is still held open and this touch is ignored; the one after another 0.2
        // s falls at 2 s and closes it.
        tap(handle);
        EXPECT_TRUE(speaker.isAudible("HV_pipe_water.mp3"));
        EXPECT_TRUE(isShowing("Shower_tap_2_uvvum.png"));
        wait(0.2s);
        tap(handle);
        EXPECT_FALSE(speaker.isAudible("HV_pipe_water.mp3"));
        EXPECT_FALSE(isShowing("Shower_tap_2_uvvum.png"));
    }
}

TEST_F(Dishes, TheWaterStaysUntilThePlugIsPulledAndTheBrushScrubsOnlyInTheBasin) {
    waitIn(Stage::TapPlug);
    // A touch away from the plug must not let the water out.
    tap(kTray);
    EXPECT_TRUE(isShowing("Water_1_uvvum.png"));
    tap(hint());
    EXPECT_NEAR(secondsUntilFree(), 3.18, 2 * kAFrame);
    EXPECT_FALSE(isShowing("Water_3_uvvum.png"));

    playTo(Stage::ScrubbingBasin);
    rubAt({1000, 600}, 20);
    EXPECT_EQ(sprite("Dirt_basin_4vumrrrrr.png").opacity(), kOpaque) << "the counter beside the sink";
    // Twenty rubs take off 10, so the dirt loses one step of opacity for every two rubs.
    rubAt({300, 100}, 20);
    EXPECT_EQ(sprite("Dirt_basin_4vumrrrrr.png").opacity(), kOpaque - 10);
}

TEST_F(Dishes, APieceCannotBeCaughtAsItSlidesIn) {
    playTo(Stage::PickPiece);
    up();
    const Sprite& thumb = sprite("Dish_piece_1_thumb_uvvum.png");
    // The piece slides in from the right. Once its left edge is below 1020, a touch at x = 1021 is
    // on it while it is still moving.
    waitUntil([&] { return thumb.boundingBox().left < 1020; });
    down({1021, thumb.position().y});
    wait(0.15s);
    up();
    wait(2s);
    // Had the touch caught the piece, it would have been pulled off its path; it must end exactly
    // at its resting place.
    EXPECT_NEAR(thumb.position().x, 938.796, 0.001);
}

TEST_F(Dishes, NothingFreesTheLevelFromTheLastRinseUntilThePiecesHaveComeIn) {
    // Four rinses in all. After the first three the player goes on to DishLeaving, so that the
    // next playTo finds a new CloseTapOnDish instead of stopping at once in the current one.
    for (int rinsed = 0; rinsed < 4; ++rinsed) {
        playTo(Stage::CloseTapOnDish);
        if (rinsed < 3) playTo(Stage::DishLeaving);
    }
    letGo();
    tap(hint());
    const Sprite& thumb = sprite("Dish_piece_1_thumb_uvvum.png");
    const auto piecesIn = [&] { return std::abs(thumb.position().x - 938.796) < 0.001; };
    // Looks at every frame, since a level free for a single frame would already let a touch in
    // between. The limit on the clock keeps the loop from running on if the pieces never arrive.
    while (!piecesIn()) {
        wait(Seconds(kFrameSeconds));
        ASSERT_TRUE(level().isBusy()) << "free at " << static_cast<int>(level().stage()) << ", too soon";
        ASSERT_LT(now().count(), 600);
    }
    EXPECT_NEAR(secondsUntilFree(), 0.2, kAFrame);
    EXPECT_EQ(level().stage(), Stage::PickPiece);
}

TEST_F(Dishes, APieceLetGoOnThePlateJumpsIntoItsOwnGapAndStaysThereAndTheSecondMendsTheDish) {
    waitIn(Stage::PickPiece);
    // The numbers differ: the piece whose thumb is number 2 is drawn on the plate by picture
    // number 3.
    const Sprite& bottom = sprite("Dish_piece_3_uvvum.png");
    const Vec2 thumb = sprite("Dish_piece_2_thumb_uvvum.png").position();
    drag(thumb, {800, 600});
    EXPECT_EQ(bottom.opacity(), 100) << "it shows faintly where it goes";
    letGo();
    EXPECT_EQ(bottom.opacity(), 0) << "let go off the plate, it goes back";

    drag(thumb, kTopGap);  // on the plate, though not in its gap
    letGo();
    EXPECT_EQ(level().stage(), Stage::PickPiece) << "the other is taken while this one jumps in";
    EXPECT_TRUE(waitUntil([&] { return bottom.opacity() == kOpaque; })) << "in its own gap, at the bottom";
    // The finger now presses the filled gap itself; if the piece could be taken again, its opacity
    // would drop from full.
    tap(kBottomGap);
    letGo();
    EXPECT_EQ(bottom.opacity(), kOpaque) << "a placed piece cannot be picked again";

    drag(sprite("Dish_piece_1_thumb_uvvum.png").position(), kTopGap);
    EXPECT_NEAR(secondsUntilFree(), 4.7, kAFrame);
    EXPECT_EQ(level().stage(), Stage::PickSoap);
    // The mended plate has shrunk to nothing together with the pieces that are its children.
    EXPECT_EQ(bottom.parent()->scale().x, 0);
    EXPECT_FALSE(isShowing("Dish_dirty_1_uvvum.png"));
}

TEST_F(Dishes, TheSecondPieceBurstsAtItsGapAndThenThePlateEachWithOneChime) {
    struct Burst {
        Vec2 at;
        double since;
    };
    // Keyed by the particle system, and try_emplace keeps the first sighting, so a burst that
    // emits for many frames counts once, with the time it began.
    std::map<const ParticleSystem*, Burst> bursts;
    const auto watchBursts = [&](Seconds placed) {
        for (const Node* node : nodes()) {
            const auto* burst = dynamic_cast<const ParticleSystem*>(node);
            if (burst != nullptr && burst->file() == "Gen_Par.plist" && burst->isEmitting()) {
                bursts.try_emplace(burst, Burst{burst->position(), (now() - placed).count()});
            }
        }
    };
    waitIn(Stage::PickPiece);
    drag(sprite("Dish_piece_2_thumb_uvvum.png").position(), kBottomGap);
    letGo();
    wait(2s);
    bursts.clear();
    // Bursts still emitting from the first piece are entered with a time of 0. They stay in the
    // map under that time, and the filter on since > 0 below leaves them out.
    watchBursts(now());
    recording.clear();

    drag(sprite("Dish_piece_1_thumb_uvvum.png").position(), kTopGap);
    const Seconds placed = now();
    while (now() - placed < 2s) {
        wait(Seconds(kFrameSeconds));
        watchBursts(placed);
    }
    std::vector<std::pair<double, double>> where;  // seconds after the placing, distance from the gap
    for (const auto& [burst, seen] : bursts) {
        if (seen.since > 0) where.emplace_back(seen.since, (seen.at - kTopGap).length());
    }
    // The map is ordered by address, so the bursts have to be put in order of time before they are
    // compared.
    std::ranges::sort(where);
    ASSERT_EQ(where.size(), 2) << "one burst at the gap, one over the plate";
    EXPECT_NEAR(where[0].first, 1.0, 2 * kAFrame);
    EXPECT_LT(where[0].second, 20) << "the first at the piece's gap";
    EXPECT_NEAR(where[1].first, 1.5, 2 * kAFrame);
    // From the gap at (507, 484) to (512, 384) is about 100 units, so the second burst must lie 80
    // to 120 from the gap, well apart from the first.
    EXPECT_NEAR(where[1].second, (Vec2{512, 384} - kTopGap).length(), 20) << "then over the plate";

    std::vector<double> chimes;
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        const auto* sound = std::get_if<SoundEvent>(&recording.events[i]);
        if (sound != nullptr && sound->file == "tool_complete.mp3") {
            chimes.push_back((recording.times[i] - placed).count());
        }
    }
    ASSERT_EQ(chimes.size(), 2) << "one chime for each burst";
    EXPECT_NEAR(chimes[0], where[0].first, kAFrame);
    EXPECT_NEAR(chimes[1], where[1].first, kAFrame);
}

TEST_F(Dishes, TheRackTakesTheDishesWashedAtTheSinkEachHeldUprightAsItselfIntoItsOwnSlot) {
    constexpr Vec2 kHintStart{807.47, 225};
    constexpr Vec2 kHeld{850, 560};  // away from the rack
    waitIn(Stage::PickRackDish);
    down({837, 170});  // only the lowest dish of the stack is drawn there
    EXPECT_EQ(level().stage(), Stage::DishToRack)
        << "the stack hands out its top dish wherever it is pressed";
    letGo();
    for (const auto& dish : {std::pair("Dish_dirty_3_uvvum.png", "Dish_rack_body_uvvum_3.png"),
                             std::pair("Dish_dirty_2_uvvum.png", "Dish_rack_body_uvvum_5.png"),
                             std::pair("Dish_1_uvvum.png", "Dish_rack_body_uvvum_7.png")}) {
        const char* lying = dish.first;
        const char* upright = dish.second;
        SCOPED_TRACE(lying);
        // Other sprites with the same picture can stand off the right side of the screen, so being
        // visible is not enough to be in the tray.
        const auto isInTray = [](const Sprite& each) {
            return each.isVisible() && each.boundingBox().right < kDesignSize.width;
        };
        const auto inTray = [&] {
            return std::ranges::count_if(sprites(lying), [&](const Sprite* each) { return isInTray(*each); });
        };
        EXPECT_EQ(inTray(), 1);
        const Vec2 lay = firstOf(sprites(lying), isInTray).position();
        drag(kHintStart, kHeld);
        EXPECT_EQ(inTray(), 0);
        // The finger went from (807.47, 225) to (850, 560), so the upright dish must be 42.53 to
        // the right of and 335 above where the lying one was.
        EXPECT_TRUE(std::ranges::any_of(sprites(upright), [&](const Sprite* each) {
            return each->isVisible() && (each->position() - (lay + kHeld - kHintStart)).length() < 1;
        })) << "held upright, moving with the finger from where it lay";
        move({350, 420});
        up();
        wait(1.5s);
        EXPECT_EQ(showing(upright), 1) << "standing in the rack";
    }
}

TEST_F(Dishes, ADishTakenLowOnTheStackStaysInTheHandTillItIsPutOnTheRack) {
    // Only the lowest dish's rim is drawn here. Held upright with its middle on the finger, the top dish
    // would reach over the rack's end and jump in at the first move.
    constexpr Vec2 kLowOnTheLeft{724, 204};
    // A move of 15 units, enough to show that the dish follows the finger but far too short to
    // reach the rack.
    constexpr Vec2 kShift{12, 9};
    waitIn(Stage::PickRackDish);
    const Sprite& top = firstOf(sprites("Dish_dirty_3_uvvum.png"), [](const Sprite& each) {
        return each.isVisible() && each.boundingBox().right < kDesignSize.width;
    });
    const Vec2 lay = top.position();
    drag(kLowOnTheLeft, kLowOnTheLeft + kShift);
    wait(0.5s);
    EXPECT_EQ(level().stage(), Stage::DishToRack) << "still held";
    EXPECT_LT((top.position() - (lay + kShift)).length(), 0.001) << "moved with the finger from where it lay";
    move({350, 420});
    // The finger is still down: reaching the rack places the dish without waiting for a release.
    EXPECT_EQ(level().stage(), Stage::PickRackDish) << "put on the rack by the finger";
}

TEST_F(Dishes, TheHintedPointPicksEachRackDishAndTheThirdEndsTheLevel) {
    constexpr Vec2 kHintStart{807.47, 225};
    waitIn(Stage::PickRackDish);
    for (const char* inRack : {"Dish_rack_body_uvvum_3.png", "Dish_rack_body_uvvum_5.png"}) {
        EXPECT_FALSE(isShowing(inRack));
        drag(kHintStart, {350, 420});
        letGo();
        EXPECT_EQ(level().stage(), Stage::PickRackDish) << "the next is taken while this one jumps in";
        EXPECT_TRUE(waitUntil([&] { return isShowing(inRack); }));
    }
    // No release follows: the third dish, too, goes in while the finger is down, and the cheer is
    // timed from that move.
    drag(kHintStart, {350, 420});
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 3.5, kAFrame);
    EXPECT_FALSE(isShowing("DIsh_sorting_bg_uvvum.png"));
    for (const Sprite* body : hand().sprites("Dish_rack_body_uvvum_%d.png", 8)) {
        EXPECT_FALSE(body->isVisible());
    }
    EXPECT_THAT(recording.screens(), ElementsAre("UtensilsView"));
}

}  // namespace
}  // namespace sudsworth::test
