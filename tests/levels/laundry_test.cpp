#include <algorithm>

#include "levels/study_laundry_toys/laundry/laundry_view.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kTray{930, 90};
constexpr Vec2 kRightDrawer{392, 396};
constexpr Vec2 kRightButton{468, 410};
constexpr Vec2 kLeftButton{234, 410};
constexpr Vec2 kWindowSpot{842, 661};
constexpr auto kHum = "washing-machine-soft.mp3";

class Laundry : public LevelTest<LaundryView, 4> {
protected:
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }

    /// The right machine's display, then the left one's.
    std::vector<std::string> displays() {
        std::vector<std::string> texts;
        for (const Node* node : nodes()) {
            if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->text());
        }
        return texts;
    }

    /// The numbers of those that are visible.
    static std::vector<int> visibleOf(const std::vector<Sprite*>& all) {
        std::vector<int> numbers;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->isVisible()) numbers.push_back(static_cast<int>(i) + 1);
        }
        return numbers;
    }
    std::vector<int> visibleOfSix(const std::string& pattern) {
        return visibleOf(hand().sprites(pattern, 6));
    }

    auto wetDrips() {
        return std::ranges::count_if(sprites("Water_Use.png"),
                                     [](const Sprite* drip) { return drip->opacity() > 0; });
    }

    /// Lets the player pick a cloth and deliver it.
    void deliverOne(Stage carrying) {
        playTo(carrying);
        playTo(Stage::Scripted);
        letGo();
    }
};

TEST_F(Laundry, TheFirstRunCountsToThirtyBeepsAndHumsOnUntilItIsStopped) {
    tap(kRightButton);
    wait(3s);
    EXPECT_THAT(displays(), ElementsAre("15", "0")) << "a tap in the first second does nothing";
    wait(10s);
    EXPECT_THAT(displays(), ElementsAre("30", "0"));
    EXPECT_EQ(recording.timesPlayed("beep.mp3"), 5);
    EXPECT_TRUE(speaker.isAudible(kHum));

    tap(kRightButton);
    EXPECT_THAT(displays(), ElementsAre("0", "0"));
    EXPECT_FALSE(speaker.isAudible(kHum));
    ASSERT_TRUE(solve(*this));
    EXPECT_EQ(recording.timesPlayed("beep.mp3"), 5);
}

TEST_F(Laundry, EveryToolThatIsDraggedFromTheTrayLiesUnderTheFingertipOfTheHint) {
    constexpr Vec2 kFingertipOffstage{1961, 120};
    for (const Sprite* thumb : hand().sprites("Ld_thumb_tool_%d.png", 7)) {
        EXPECT_TRUE(thumb->contains(kFingertipOffstage)) << thumb->position().x;
    }
}

TEST_F(Laundry, TheSprayWetsASpotAndTheTowelDriesIt) {
    playTo(Stage::Spraying);
    rubAt(kWindowSpot, 11);
    EXPECT_EQ(wetDrips(), 0);
    rubAt(kWindowSpot, 1);
    EXPECT_EQ(wetDrips(), 6);
    rubAt(kWindowSpot, 100);
    EXPECT_NEAR(bar(), 51 * 0.4048, 0.01);
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), kOpaque);

    playTo(Stage::Wiping);
    EXPECT_EQ(wetDrips(), 25);
    rubAt(kWindowSpot, 62);
    EXPECT_EQ(wetDrips(), 19);
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), 7);
    rubAt(kWindowSpot, 1);
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), 0);
    playTo(Stage::BrushingWebs);
    EXPECT_EQ(wetDrips(), 0);
}

TEST_F(Laundry, ASprayTakenAgainRingsEverySpotThatStillNeedsIt) {
    playTo(Stage::Spraying);
    const Vec2 spray = fingers().at(0);
    rubAt(kWindowSpot, 50);
    rubAt({465, 278}, 51);
    letGo();
    EXPECT_THAT(visibleOf(sprites("round.png")), ElementsAre());
    down(spray);
    EXPECT_THAT(visibleOf(sprites("round.png")), ElementsAre(1, 2, 3, 5));
}

TEST_F(Laundry, TwoWebsBrushedAwayInTheSameStrokeEachBurstAndArePraisedOnce) {
    constexpr Vec2 kBetweenTheFirstTwoWebs{270, 490};
    const auto bursting = [this] {
        return std::ranges::count_if(nodes(), [](const Node* node) {
            const auto* burst = dynamic_cast<const ParticleSystem*>(node);
            return burst != nullptr && burst->file() == "tool_end_qv_6.plist" && burst->isEmitting();
        });
    };
    playTo(Stage::BrushingWebs);
    rubAt(kBetweenTheFirstTwoWebs, 62);
    for (const Sprite* web : hand().sprites("Ld_Web_%d.png", 2)) EXPECT_EQ(web->opacity(), 7);
    recording.clear();
    rubAt(kBetweenTheFirstTwoWebs, 1);
    wait(Seconds(2 * kAFrame));
    EXPECT_EQ(bursting(), 2);

    std::vector<std::string> praise;
    for (const std::string& sound : recording.sounds()) {
        if (sound.starts_with("appreciation_sound_")) praise.push_back(sound);
    }
    EXPECT_EQ(praise.size(), 1);
}

TEST_F(Laundry, ABottleGoesBackIfLetGoAndCannotBePickedOnceItIsInTheBox) {
    playTo(Stage::CarryingBottle);
    const Vec2 floor = fingers().at(0);
    const Sprite& slot = sprite("Ld_Bottle_in_Box_1.png");
    rubAt(kScreenCentre, 30);
    EXPECT_GT(slot.opacity(), 0);
    letGo();
    EXPECT_EQ(slot.opacity(), 0);
    EXPECT_TRUE(sprite("Ld_Bottle_in_floor_1.png").isVisible());
    EXPECT_EQ(recording.timesPlayed("End_Effect_Sound.mp3"), 1);

    down(floor);
    move(slot.position());
    letGo();
    down(floor);
    EXPECT_EQ(level().stage(), Stage::PickBottle);
    letGo();
    EXPECT_EQ(slot.opacity(), kOpaque);
}

TEST_F(Laundry, TheTorchStaysNearTheBreakAndKeepsItsWorkWhenLetGo) {
    playTo(Stage::Welding);
    const Vec2 handle = fingers().at(0);
    EXPECT_EQ(sprites("Ld_Cloth_Stand_4.png").size(), 1);
    rubAt({100, 700}, 50);
    EXPECT_EQ(sprite("Ld_usetool_71.png").position(), Vec2(151, 202));
    rubAt({1000, 20}, 50);
    EXPECT_EQ(sprite("Ld_usetool_71.png").position(), Vec2(195, 154));
    letGo();

    down(handle);
    rubAt({892, 357}, 63);
    EXPECT_EQ(level().stage(), Stage::Welding);
    rubAt({892, 357}, 1);
    EXPECT_EQ(sprites("Ld_Cloth_Stand_5.png").size(), 1);
}

TEST_F(Laundry, TheTrialRunGoesRightMachineFirstAndCannotBeCutShort) {
    playTo(Stage::StartMachine);
    letGo();
    for (const Vec2 button : {kLeftButton, kRightButton, kRightButton}) {
        tap(button);
        wait(1s);
    }
    EXPECT_THAT(displays(), ElementsAre("10", "0"));
    tap(kLeftButton);
    tap(kRightButton);
    EXPECT_NEAR(secondsUntil([this] { return !level().isBusy(); }), 6.7, 5 * kAFrame);
    EXPECT_EQ(recording.timesPlayed("beep.mp3"), 5) << "the first run was stopped before it could";

    tap(kLeftButton);
    tap(kRightButton);
    wait(1s);
    EXPECT_THAT(displays(), ElementsAre("0", "30"));
    EXPECT_TRUE(speaker.isAudible(kHum));
    tap(kLeftButton);
    EXPECT_FALSE(speaker.isAudible(kHum));
}

TEST_F(Laundry, ASecondTapToOpenTheDrawerDoesNotStrandTheDetergent) {
    playTo(Stage::OpenDrawerAgain);
    letGo();
    tap(kRightDrawer);
    wait(0.5s);
    tap(kRightDrawer);
    wait(0.5s);
    down(kTray);
    wait(1s);
    EXPECT_EQ(level().stage(), Stage::CarryingSecondDetergent);
}

TEST_F(Laundry, ASecondTapToShutTheDrawerDoesNotLetTheWashStartTwice) {
    playTo(Stage::ShutDrawerAgain);
    letGo();
    recording.clear();
    for (const Vec2 point : {kRightDrawer, kRightDrawer, kRightButton, kRightButton}) {
        tap(point);
        wait(0.25s);
    }
    EXPECT_EQ(recording.timesPlayed(kHum), 1);
}

TEST_F(Laundry, ClothesGoRoundInOrderAndOneThatIsLetGoKeepsItsTurn) {
    constexpr auto kInBasket = "Ld_ClothInBasklet_%d.png";
    constexpr auto kInDrum = "in_Machine_%d.png";
    const auto fumbleThenDeliver = [this](Stage carrying) {
        playTo(carrying);
        move({700, 700});
        letGo();
        deliverOne(carrying);
        EXPECT_THAT(visibleOfSix("Ld_Cloth_Use_%d.png"), ElementsAre());
    };

    fumbleThenDeliver(Stage::Loading);
    EXPECT_THAT(visibleOfSix(kInBasket), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(visibleOfSix(kInDrum), ElementsAre(1));

    fumbleThenDeliver(Stage::Unloading);
    EXPECT_THAT(visibleOfSix(kInDrum), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(visibleOfSix(kInBasket), ElementsAre(1));

    fumbleThenDeliver(Stage::Hanging);
    EXPECT_THAT(visibleOfSix("Ld_Cloth_handing_%d.png"), ElementsAre(6));
    EXPECT_THAT(visibleOf(sprites("Handing.png")), ElementsAre(1, 2, 3, 4, 5));

    ASSERT_TRUE(solve(*this));
    EXPECT_THAT(visibleOfSix("Ld_Cloth_handing_%d.png"), ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace sudsworth::test
