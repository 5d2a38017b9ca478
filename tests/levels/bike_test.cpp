#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kTray{915.823, 65.904};
constexpr Vec2 kBike{512, 384};
constexpr Vec2 kFirstDrop{211, 500};

class Bike : public LevelTest<BikeCleaningView, 12> {
protected:
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("QE_progress_bar_01.png")).percentage(); }

    Vec2 hintTarget() { return dragHintEnd(sprite("QE_Hand.png")); }
};

TEST_F(Bike, OnlyATapOnTheCoverStartsItAndTheBrushCannotBeTakenWhileItArrives) {
    tap(kBike);
    wait(0.5s);
    tap({60, 60});
    EXPECT_EQ(level().stage(), Stage::TapCover);

    tap(kBike);
    wait(1.6s);
    tap(hand().middleOf(sprite("QE_brush.png")));
    EXPECT_EQ(level().stage(), Stage::PickBrush);
    wait(0.1s);
    EXPECT_LT(sprite("QE_bike_covoer.png").boundingBox().top, 0);
    down(kTray);
    EXPECT_EQ(level().stage(), Stage::Brushing);
}

TEST_F(Bike, BrushingEndsOnlyWithTheHeapGoneAndEachLooseLeafOff) {
    playTo(Stage::Brushing);
    rubAt({545, 230}, 300);  // reaches the heap and leaf 2
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 10);
    for (const char* leaf : {"QE_Leaf_01.png", "QE_Leaf_04.png"}) rubAt(sprite(leaf).position(), 10);
    EXPECT_EQ(level().stage(), Stage::Brushing) << "a falling leaf counts once";

    rubAt(sprite("QE_Leaf_03.png").position(), 1);
    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_EQ(sprite("QE_Leaf_05.png").opacity(), 0);
    EXPECT_EQ(bar(), 100);
    EXPECT_NEAR(secondsUntil([this] { return !level().isBusy(); }), 2.1, kAFrame);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Bike, LettingGoKeepsTheWorkAndRestartsTheSound) {
    playTo(Stage::Foaming);
    recording.clear();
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
    EXPECT_EQ(recording.timesPlayed("sponge_work.mp3"), 3);
    EXPECT_EQ(level().stage(), Stage::Foaming);
    rubAt(kBike, 1);
    EXPECT_EQ(level().stage(), Stage::PickShower);
    EXPECT_EQ(sprite("QE_Bike_bubble.png").opacity(), kOpaque);
}

TEST_F(Bike, TheShowerTradesFoamAndMudForDropsWhereItsWaterLands) {
    playTo(Stage::Rinsing);
    const auto look = [this] {
        return std::tuple(sprite("QE_Bike_bubble.png").opacity(), sprite("QE_Sponge_dust.png").opacity(),
                          sprite("QE_Water_drop_use.png").opacity());
    };
    rubAt({200, 384}, 20);  // over the bike, but spraying past it
    EXPECT_EQ(look(), std::tuple(255, 255, 0));
    rubAt({950, 300}, 244);
    EXPECT_EQ(look(), std::tuple(11, 11, 244));
    rubAt({950, 300}, 1);
    EXPECT_EQ(look(), std::tuple(0, 0, 255));
}

TEST_F(Bike, TheTowelDriesEveryDropWithinReachOfIt) {
    playTo(Stage::Drying);
    const Sprite& firstDrop = sprite("QE_Water_drop_use.png");
    const Vec2 besideIt = kFirstDrop + Vec2{100, 0};
    rubAt(besideIt, 48);
    EXPECT_EQ(firstDrop.opacity(), 15);
    rubAt(besideIt, 1);
    EXPECT_EQ(firstDrop.opacity(), 0);

    for (const Vec2 spot : {Vec2{250, 280}, {450, 280}, {600, 280}, {250, 480}, {450, 480}, {600, 480}}) {
        rubAt(spot, 49);
    }
    EXPECT_EQ(level().stage(), Stage::Drying) << "the drops on the right are still wet";
    rubAt({790, 270}, 49);
    EXPECT_EQ(level().stage(), Stage::PickTyreBrush);
    EXPECT_EQ(bar(), 100);
}

TEST_F(Bike, TheHintPointsAtTheTyreThatIsStillDirty) {
    playTo(Stage::ScrubbingTyres);
    const Vec2 first = sprite("QE_tire_dust_1.png").position();
    letGo();
    EXPECT_EQ(hintTarget(), first);
    down(kTray);
    rubAt(first, 245);
    letGo();
    EXPECT_EQ(hintTarget(), sprite("QE_tire_dust_2.png").position());
}

TEST_F(Bike, ThePolisherSpinsOnceHoweverOftenItIsPickedUp) {
    playTo(Stage::Polishing);
    const Sprite& polisher = sprite("QE_singing_tool_01.png");
    for (int i = 0; i < 3; ++i) {
        letGo();
        down(kTray);
    }
    EXPECT_EQ(polisher.runningActions(), 1);
}

TEST_F(Bike, TheNozzleGoesBackIfDroppedAndEndsTheLevelAtTheTank) {
    playTo(Stage::CarryingNozzle);
    move({800, 300});
    letGo();
    EXPECT_FALSE(sprite("QE_fuel_use_1.png").isVisible());
    EXPECT_TRUE(sprite("QE_fuel_thumb.png").isVisible());

    down(kTray);
    move({505, 462});
    EXPECT_EQ(level().stage(), Stage::Fuelling);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 3.2, kAFrame);
    EXPECT_EQ(recording.timesPlayed("petrol_filling.mp3"), 1);
}

TEST_F(Bike, AToolWhoseTouchWasCancelledGoesHomeAndStaysThere) {
    playTo(Stage::Brushing);
    cancel();
    EXPECT_EQ(level().stage(), Stage::PickBrush);
    wait(0.6s);
    down({100, 600}, 1);
    move({110, 600}, 1);
    EXPECT_LT((sprite("QE_brush.png").position() - Vec2{915.823, 65.904}).length(), 0.01);
}

TEST_F(Bike, BurstsOfStarsDoNotPileUp) {
    playTo(Stage::PickNozzle);
    wait(5s);
    for (const Node* node : nodes()) {
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
            EXPECT_NE(particles->file(), "toolsParticle_3.plist");
        }
    }
}

}  // namespace
}  // namespace sudsworth::test
