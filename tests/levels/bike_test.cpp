/*
 * Plays the bike level from taking off the cover to filling the tank, and checks that a tool works
 * where its working end is and not where the finger is. The tests turn a target into a finger
 * position through fingerFor, then rub there and read opacities, the bar and the stage. Fading
 * things lose a fixed amount a move and are cleared to 0 once they fall below 40, which gives the
 * exact move counts used here. Work stays done when a tool is let go; it flies back to the tray
 * and has to be taken there again.
 */
#include "levels/common/sight.h"
#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

// The tools wait here, so a press here after letGo takes the same tool again.
constexpr Vec2 kTray{915.823, 65.904};
constexpr Vec2 kBike{512, 384};
constexpr Vec2 kFirstDrop{211, 500};

class Bike : public LevelTest<BikeCleaningView, 12> {
protected:
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("QE_progress_bar_01.png")).percentage(); }

    /// Where the hand's fingertip is when its drag hint ends.
    Vec2 hintEnd() {
        // Not const, since dragHintEnd runs the game until the hand has come to the end of its
        // drag.
        Sprite& pointer = sprite("QE_Hand.png");
        dragHintEnd(pointer);
        return pointer.mark()->centre();
    }
    /// Where the finger must hold the tool for its working end to lie on `target`.
    Vec2 fingerFor(const std::string& tool, Vec2 target) { return holdFor(sprite(tool), target); }
    /// That many moves with the tool's working end at `target`.
    void workAt(const std::string& tool, Vec2 target, int moves) { rubAt(fingerFor(tool, target), moves); }
};

MATCHER_P(IsNear, point, "") {
    return (arg - point).length() < 0.01;
}

TEST_F(Bike, OnlyATapOnTheCoverStartsItAndTheBrushCannotBeTakenWhileItArrives) {
    // A tap at the very start leaves the stage as it is, and so does one in the corner. Half a
    // second in, the same tap on the bike is taken.
    tap(kBike);
    wait(0.5s);
    tap({60, 60});
    EXPECT_EQ(level().stage(), Stage::TapCover);

    tap(kBike);
    // At 1.6 s the brush is still arriving and the tap on it is refused; 0.1 s later a press takes
    // it.
    wait(1.6s);
    tap(hand().middleOf(sprite("QE_brush.png")));
    EXPECT_EQ(level().stage(), Stage::PickBrush);
    wait(0.1s);
    // With y pointing up, a top edge below 0 means that the cover has fallen fully out of view.
    EXPECT_LT(sprite("QE_bike_covoer.png").boundingBox().top, 0);
    down(kTray);
    EXPECT_EQ(level().stage(), Stage::Brushing);
}

TEST_F(Bike, BrushingEndsOnlyWithTheHeapGoneAndEachLooseLeafOff) {
    playTo(Stage::Brushing);
    // At 1 a move the heap would be gone well before 300 moves. While a loose leaf is left it
    // stops fading at 10, so it cannot vanish too early.
    workAt("QE_brush.png", {540, 240}, 300);  // over the heap and leaf 2
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 10);
    for (const char* leaf : {"QE_Leaf_01.png", "QE_Leaf_04.png"})
        workAt("QE_brush.png", sprite(leaf).position(), 10);
    EXPECT_EQ(level().stage(), Stage::Brushing) << "a falling leaf counts once";

    workAt("QE_brush.png", sprite("QE_Leaf_03.png").position(), 1);
    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 0);
    EXPECT_EQ(bar(), 100);
    // The full bar stays on show while the level is busy, and is back at 0 when the sponge can be
    // taken.
    EXPECT_NEAR(secondsUntil([this] { return !level().isBusy(); }), 2.1, kAFrame);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Bike, TheBrushWorksWithItsBristlesAndNotItsHandle) {
    playTo(Stage::Brushing);
    const Sprite& leaf = sprite("QE_Leaf_03.png");
    // The same leaf is used for both halves: twenty moves with the handle on it do nothing, one
    // with the bristles makes it fall.
    rubAt(leaf.position() - Vec2{92, 42}, 20);  // the handle's end over the leaf, the bristles far below it
    EXPECT_EQ(leaf.opacity(), kOpaque);
    workAt("QE_brush.png", leaf.position(), 1);
    EXPECT_FALSE(leaf.isIdle()) << "it falls";
}

TEST_F(Bike, TheHeapGoesWithTheLastLeafOnceItIsTooFaintToSee) {
    playTo(Stage::Brushing);
    for (const char* leaf : {"QE_Leaf_01.png", "QE_Leaf_03.png", "QE_Leaf_04.png"}) {
        workAt("QE_brush.png", sprite(leaf).position(), 1);
    }
    // 255 less 215 is 40, which still shows.
    workAt("QE_brush.png", {600, 220}, 215);
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 40);
    // This one move does two things: it knocks off the last leaf and takes the heap from 40 to 39,
    // so both conditions are met together.
    workAt("QE_brush.png", sprite("QE_Leaf_02.png").position(), 1);  // over the heap too
    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 0);
}

TEST_F(Bike, LettingGoKeepsTheWorkAndRestartsTheSound) {
    playTo(Stage::Foaming);
    // Drops the sounds made on the way here, so the counts below start with this rubbing.
    recording.clear();
    // The foam gains 1 a move and the bar 0.4: 200 moves give 200 and 80. It takes 250 moves to
    // fill the bar, so 49 more are one short, and the next ends the stage with the foam set to
    // full.
    rubAt(kBike, 200);
    EXPECT_EQ(recording.timesPlayed("sponge_work.mp3"), 2);
    letGo();

    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_TRUE(sprite("QE_Sponge.png").isVisible());
    EXPECT_LT((sprite("QE_Sponge.png").position() - kTray).length(), 0.001);
    EXPECT_EQ(sprite("QE_Bike_bubble.png").opacity(), 200);
    EXPECT_NEAR(bar(), 80, 0.01);

    down(kTray);
    rubAt(kBike, 49);
    // The sound starts again with the new grip, one more than the two before, although just 49
    // moves were made.
    EXPECT_EQ(recording.timesPlayed("sponge_work.mp3"), 3);
    EXPECT_EQ(level().stage(), Stage::Foaming);
    rubAt(kBike, 1);
    EXPECT_EQ(level().stage(), Stage::PickShower);
    EXPECT_EQ(sprite("QE_Bike_bubble.png").opacity(), kOpaque);
}

TEST_F(Bike, TheShowerTradesFoamAndMudForDropsWhereItsWaterLands) {
    playTo(Stage::Rinsing);
    // Returns the three opacities as they are now: foam, mud and drops, so one check compares them
    // together.
    const auto look = [this] {
        return std::tuple(sprite("QE_Bike_bubble.png").opacity(), sprite("QE_Sponge_dust.png").opacity(),
                          sprite("QE_Water_drop_use.png").opacity());
    };
    rubAt({200, 384}, 20);  // the gun over the bike, its water falling beside it
    EXPECT_EQ(look(), std::tuple(255, 255, 0));
    // 215 moves take foam and mud from 255 to 40 and bring the drops from 0 to 215. The next move
    // finds them too faint, clears both and sets the drops to full.
    workAt("QE_shower.png", {800, 320}, 215);
    EXPECT_EQ(look(), std::tuple(40, 40, 215)) << "the foam still shows";
    workAt("QE_shower.png", {800, 320}, 1);
    EXPECT_EQ(look(), std::tuple(0, 0, 255));
}

TEST_F(Bike, TheTowelDriesEveryDropThatItsClothReaches) {
    playTo(Stage::Drying);
    const Sprite& firstDrop = sprite("QE_Water_drop_use.png");
    // The cloth reaches a drop from 80 to the side but not from 95.
    rubAt(kFirstDrop + Vec2{95, 0}, 10);
    EXPECT_EQ(firstDrop.opacity(), kOpaque) << "just past the cloth's edge";
    // A drop loses 5 a move: 43 moves take 255 to 40, and the 44th would leave 35, so it is dry.
    rubAt(kFirstDrop + Vec2{80, 0}, 43);
    EXPECT_EQ(firstDrop.opacity(), 40);
    rubAt(kFirstDrop + Vec2{80, 0}, 1);
    EXPECT_EQ(firstDrop.opacity(), 0) << "too faint to see is dry";

    for (const Sprite* drop : sprites("QE_Water_drop_use.png")) {
        if (drop->position().x < 700) workAt("QE_towel.png", drop->position(), 44);
    }
    EXPECT_EQ(level().stage(), Stage::Drying) << "the drops on the right are still wet";
    for (const Sprite* drop : sprites("QE_Water_drop_use.png")) {
        // The stage is asked before each move, because the last drop ends the drying and the towel
        // is no longer in hand. Drops dried earlier cost a few idle moves.
        for (int moves = 0; moves < 44 && level().stage() == Stage::Drying; ++moves) {
            workAt("QE_towel.png", drop->position(), 1);
        }
    }
    EXPECT_EQ(level().stage(), Stage::PickTyreBrush);
    EXPECT_EQ(bar(), 100);
}

TEST_F(Bike, TheHandLeadsTheTowelToADropThatIsStillWet) {
    playTo(Stage::Drying);
    const std::vector<Sprite*> drops = sprites("QE_Water_drop_use.png");
    letGo();
    // The drops do not hold still, so the hint may end up to this far from where the drop is when
    // it is compared.
    constexpr double kDrip = 20;
    EXPECT_LT((hintEnd() - fingerFor("QE_towel.png", drops[0]->position())).length(), kDrip);
    down(kTray);
    workAt("QE_towel.png", drops[0]->position(), 44);
    EXPECT_EQ(drops[0]->opacity(), 0);
    letGo();
    // The same rubbing may have dried neighbours too, so the first drop in the list that is still
    // wet is the one expected.
    const auto wet = std::ranges::find_if(drops, [](const Sprite* drop) { return drop->opacity() > 0; });
    EXPECT_LT((hintEnd() - fingerFor("QE_towel.png", (*wet)->position())).length(), kDrip);
}

TEST_F(Bike, EachHintOfTheTyreBrushLeadsToTheDustThatIsLeft) {
    playTo(Stage::ScrubbingTyres);
    letGo();
    const Vec2 first = hintEnd();
    down(kTray);
    rubAt(first, 216);  // from 255 to 39, too faint to see
    ASSERT_EQ(sprite("QE_tire_dust_1.png").opacity(), 0);
    letGo();
    const Vec2 second = hintEnd();
    down(kTray);
    // If the second hint led back to the first dust, these moves would do nothing and the stage
    // would not change.
    rubAt(second, 216);
    EXPECT_EQ(level().stage(), Stage::PickPolisher);
}

TEST_F(Bike, WhereTheHandIsFirstSeenItRestsOnTheToolAsDrawnAndAPressThereTakesIt) {
    playTo(Stage::PickPolisher);  // a narrow tool, most of whose box is clear
    const Sprite& polisher = sprite("QE_singing_tool_01.png");
    Sprite& pointer = sprite("QE_Hand.png");
    for (int round = 0; round < 2; ++round) {
        // The hand fades in. At full opacity it must already lie on the tool, not still be on its
        // way there.
        ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }));
        const Vec2 fingertip = pointer.markOnScreen()->centre();
        EXPECT_TRUE(fingerOn(fingertip, polisher)) << "round " << round;
        wait(0.25s);
        EXPECT_LT((pointer.markOnScreen()->centre() - fingertip).length(), 0.001) << "it rests";
        // Presses where the hand points and not at the tray, so the hint itself is put to the
        // test. The second round does the same after the tool was put back.
        down(fingertip);
        ASSERT_EQ(level().stage(), Stage::Polishing);
        letGo();
    }
}

TEST_F(Bike, ThePolisherSpinsOnceHoweverOftenItIsPickedUp) {
    playTo(Stage::Polishing);
    const Sprite& polisher = sprite("QE_singing_tool_01.png");
    for (int i = 0; i < 3; ++i) {
        letGo();
        down(kTray);
    }
    // playTo picked it up once and the loop three times more; a spin started at each pick would
    // make four.
    EXPECT_EQ(polisher.runningActions(), 1);
}

TEST_F(Bike, TheNozzleGoesBackIfDroppedAndEndsTheLevelAtTheTank) {
    playTo(Stage::CarryingNozzle);
    move(fingerFor("QE_fuel_use_1.png", {950, 600}));
    EXPECT_EQ(level().stage(), Stage::CarryingNozzle) << "the spout is beside the bike";
    letGo();
    // The nozzle in use and the one at rest are two pictures, and letting go swaps them.
    EXPECT_FALSE(sprite("QE_fuel_use_1.png").isVisible());
    EXPECT_TRUE(sprite("QE_fuel_thumb.png").isVisible());

    down(kTray);
    // The level does not end for a spout on the tank in general: it has to be at the cap, which is
    // looked up on the bike's picture as drawn.
    move(fingerFor("QE_fuel_use_1.png", {411, 430}));
    EXPECT_EQ(level().stage(), Stage::CarryingNozzle) << "on the tank below the cap";
    const Vec2 cap = *spotOn(Drawn(sprite("QE_bike.png"), BikeCleaningView::kCap));
    move(fingerFor("QE_fuel_use_1.png", cap));
    EXPECT_EQ(level().stage(), Stage::Fuelling);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 3.2, kAFrame);
    EXPECT_EQ(recording.timesPlayed("petrol_filling.mp3"), 1);
}

TEST_F(Bike, AToolWhoseTouchWasCancelledGoesHomeAndStaysThere) {
    playTo(Stage::Brushing);
    // The touch is taken away without the finger being lifted, and the tool has to be put back all
    // the same.
    cancel();
    EXPECT_EQ(level().stage(), Stage::PickBrush);
    wait(0.6s);
    // A new touch far from the tray that then moves must not pull the brush along.
    down({100, 600}, 1);
    move({110, 600}, 1);
    EXPECT_LT((sprite("QE_brush.png").position() - Vec2{915.823, 65.904}).length(), 0.01);
}

TEST_F(Bike, BurstsOfStarsDoNotPileUp) {
    playTo(Stage::PickNozzle);
    wait(5s);
    for (const Node* node : nodes()) {
        // The cast gives null for nodes that are not particle systems, so those are passed over.
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
            EXPECT_NE(particles->file(), "toolsParticle_3.plist");
        }
    }
}

}  // namespace
}  // namespace sudsworth::test
