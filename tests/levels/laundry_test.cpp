/*
 * Plays the laundry level by touch and checks its stage, sprites, displays, progress bar and
 * sounds. Tests that start further in use playTo to bring the level to a stage; where something is
 * carried or a tool is in use, the finger is then still down on it. From there they rub, move or
 * let go and look at the result. Order matters throughout: a finger's place is read before the
 * finger leaves it, and letGo comes before a fresh press. Several tests count single moves, so a
 * change to how fast a tool works shows up here as a different number.
 */
#include <algorithm>

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"
#include "tests/levels/study_laundry_toys_fixture.h"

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
    // The cast is to a reference, so a sprite of another type throws std::bad_cast here instead of
    // giving a null panel to read from.
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("progress_bar_back.png")).percentage(); }

    /// The right machine's display, then the left one's.
    std::vector<std::string> displays() {
        std::vector<std::string> texts;
        // The order of the texts is the order of nodes(), and every Label found is taken. A
        // further label in the level would lengthen the list and fail the comparisons with two
        // elements.
        for (const Node* node : nodes()) {
            if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->text());
        }
        return texts;
    }

    /// The numbers of those that are visible.
    static std::vector<int> visibleOf(const std::vector<Sprite*>& all) {
        std::vector<int> numbers;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Numbers count from one, to match the %d in the picture names: index 5 gives 6. For
            // sprites that share one picture the number is just the place in the list.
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
        // Scripted follows more than one kind of action, so the level is first brought to the
        // carrying stage. The Scripted reached next is then the one that this delivery sets off.
        playTo(carrying);
        playTo(Stage::Scripted);
        letGo();
    }
};

TEST_F(Laundry, TheFirstRunCountsToThirtyBeepsAndHumsOnUntilItIsStopped) {
    // This tap must leave the run alone: three seconds later the count stands at 15. The same tap
    // made ten seconds after that ends the run and the hum.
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
    // The recording has not been cleared, so a count that is still five shows that no later run in
    // the level beeped.
    EXPECT_EQ(recording.timesPlayed("beep.mp3"), 5);
}

TEST_F(Laundry, EveryToolThatIsDraggedFromTheTrayLiesUnderTheFingertipOfTheHint) {
    constexpr Vec2 kFingertipOffstage{1961, 120};
    // One point has to lie on all seven pictures, whatever their shapes, so moving or redrawing a
    // single one can break this.
    for (const Sprite* thumb : hand().sprites("Ld_thumb_tool_%d.png", 7)) {
        EXPECT_TRUE(thumb->contains(kFingertipOffstage)) << thumb->position().x;
    }
}

TEST_F(Laundry, AToolLetGoShowsItsWayAgainAndAFingerThatFollowsTheHandGetsToWork) {
    for (const Stage held :
         {Stage::Spraying, Stage::Wiping, Stage::BrushingWebs, Stage::Mopping, Stage::Sweeping}) {
        SCOPED_TRACE(static_cast<int>(held));
        playTo(held);
        letGo();
        const Sprite& pointer = sprite("hand_indicator_1.png");
        // The hint's places are read once it is fully opaque, and its end only after dragHintEnd
        // has taken it there.
        ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }));
        const Vec2 start = pointer.markOnScreen()->centre();
        dragHintEnd(pointer);
        const Vec2 end = pointer.markOnScreen()->centre();
        down(start);
        move(end);
        // Read after the move to the end, so that progress made on the way there does not pass for
        // the work of the rubbing.
        const float before = bar();
        rubAt(end, 20);
        EXPECT_GT(bar(), before);
    }
}

TEST_F(Laundry, TheTorchWaitsUnderTheHandOnceTheWelderStands) {
    playTo(Stage::PickTorch);
    const Sprite& pointer = sprite("hand_indicator_1.png");
    ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }));
    const Vec2 fingertip = pointer.position() + Vec2{20, 42};
    EXPECT_TRUE(sprite("Ld_usetool_71.png").screenBox().contains(fingertip));
    // The finger is lifted first, so that a new press at the fingertip, with no drag, is what
    // takes the stage to Welding.
    up();
    down(fingertip);
    EXPECT_EQ(level().stage(), Stage::Welding);
}

TEST_F(Laundry, WhatLiesReadyTakesATouchWhileTheBasketComes) {
    const Sprite& basket = sprite("Ld_Basket_Use_1.png");
    for (const Stage waiting : {Stage::PickFloorCloth, Stage::OpenDoor}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        playTo(waiting);
        // Both checks come straight after playTo without a wait, because the basket would arrive
        // in the meantime and the second would fail.
        EXPECT_FALSE(level().isBusy());
        EXPECT_FALSE(basket.isIdle()) << "it is still on its way";
    }
}

TEST_F(Laundry, AfterEachBottleOrClothTheHandShowsTheNextTheWay) {
    const Sprite& pointer = sprite("hand_indicator_1.png");
    // The pairs stand in the order in which the level reaches them, so one run of the level serves
    // the whole loop.
    for (const auto& [carrying, waiting] : {std::pair{Stage::CarryingBottle, Stage::PickBottle},
                                            {Stage::CarryingFloorCloth, Stage::PickFloorCloth},
                                            {Stage::Loading, Stage::PickClothToLoad},
                                            {Stage::Unloading, Stage::PickClothToUnload},
                                            {Stage::Hanging, Stage::PickClothToHang}}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        deliverOne(carrying);
        ASSERT_EQ(level().stage(), waiting);
        EXPECT_TRUE(waitUntil([&] { return pointer.opacity() > 0; }, 3s));
    }
}

TEST_F(Laundry, TheSprayWetsASpotAndTheTowelDriesIt) {
    playTo(Stage::Spraying);
    const Vec2 mistOnTheSpot = fingerToWork(*this, sprite("Ld_usetool_1.png"), kWindowSpot);
    rubAt(mistOnTheSpot, 11);
    EXPECT_EQ(wetDrips(), 0);
    // The twelfth move is the one that wets the spot: eleven show no drips, one more shows six.
    rubAt(mistOnTheSpot, 1);
    EXPECT_EQ(wetDrips(), 6);
    rubAt(mistOnTheSpot, 100);
    // By now the spot has had 11 + 1 + 100 = 112 moves, yet the bar stands at 51 × 0.4048, about
    // 20.64. Moves after the fifty-first add nothing.
    EXPECT_NEAR(bar(), 51 * 0.4048, 0.01);
    // Spraying leaves the dust as it was; it is the towel that fades it below.
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), kOpaque);

    playTo(Stage::Wiping);
    EXPECT_EQ(wetDrips(), 25);
    rubAt(fingers().at(0), 1);  // the towel, held above the finger, follows it
    const Vec2 towelOnTheSpot = fingerToWork(*this, sprite("Ld_usetool_2.png"), kWindowSpot);
    rubAt(towelOnTheSpot, 53);
    // Drying this spot takes away the six drips that its spray brought: 25 − 6 = 19.
    EXPECT_EQ(wetDrips(), 19);
    // With full opacity at 255, a loss of 4 a move fits: 255 − 53 × 4 = 43. The next move takes
    // all that is left at once, not another 4.
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), 43);
    rubAt(towelOnTheSpot, 1);
    EXPECT_EQ(sprite("Ld_Dust_Use_5.png").opacity(), 0);
    playTo(Stage::BrushingWebs);
    EXPECT_EQ(wetDrips(), 0);
}

TEST_F(Laundry, ASprayTakenAgainRingsEverySpotThatStillNeedsIt) {
    playTo(Stage::Spraying);
    const Vec2 spray = fingers().at(0);
    // Aiming at the origin gives an offset instead of a place: added to any target, it tells where
    // the finger must be for the mist to fall there.
    const Vec2 mist = fingerToWork(*this, sprite("Ld_usetool_1.png"), {0, 0});
    // Fifty moves are one short of what a spot needs and 51 are enough, so the first spot must
    // still get a ring and the second must not.
    rubAt(kWindowSpot + mist, 50);
    rubAt(Vec2{465, 278} + mist, 51);
    letGo();
    // With the spray let go no ring shows; pressing it again where it was first held brings them
    // up.
    EXPECT_THAT(visibleOf(sprites("round.png")), ElementsAre());
    down(spray);
    EXPECT_THAT(visibleOf(sprites("round.png")), ElementsAre(1, 2, 3, 5));
}

TEST_F(Laundry, TwoWebsBrushedAwayInTheSameStrokeEachBurstAndArePraisedOnce) {
    constexpr Vec2 kWhereTheFirstTwoWebsMeet{328, 560};
    const auto bursting = [this] {
        return std::ranges::count_if(nodes(), [](const Node* node) {
            // The nodes are of many types, so the cast gives null for those that are not particle
            // systems and they are passed over.
            const auto* burst = dynamic_cast<const ParticleSystem*>(node);
            return burst != nullptr && burst->file() == "tool_end_qv_6.plist" && burst->isEmitting();
        });
    };
    playTo(Stage::BrushingWebs);
    rubAt(fingers().at(0), 1);  // the brush, held up and to the right of the finger, follows it
    const Vec2 brushOnBoth = fingerToWork(*this, sprite("Ld_usetool_3.png"), kWhereTheFirstTwoWebsMeet);
    // The webs fade as the dust does: 53 moves leave 43, and the 54th clears both in the same
    // stroke.
    rubAt(brushOnBoth, 53);
    for (const Sprite* web : hand().sprites("Ld_Web_%d.png", 2)) EXPECT_EQ(web->opacity(), 43);
    // Cleared just before the last move, so that praise earned earlier in the level is not
    // counted.
    recording.clear();
    rubAt(brushOnBoth, 1);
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
    // The place where the bottle was picked up, kept so that it can be pressed again after the
    // bottle has gone back, and once more after it is in the box.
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
    // The bottle is in its slot by now, so the same press must find nothing to pick and the stage
    // stays at PickBottle.
    down(floor);
    EXPECT_EQ(level().stage(), Stage::PickBottle);
    letGo();
    EXPECT_EQ(slot.opacity(), kOpaque);
}

TEST_F(Laundry, OnlyTheTorchsFlameWeldsWhereverTheFingerTakesItAndItKeepsItsWorkWhenLetGo) {
    playTo(Stage::Welding);
    const Vec2 handle = fingers().at(0);
    const Sprite& torch = sprite("Ld_usetool_71.png");
    const Vec2 flameOnTheBreak = fingerToWork(*this, torch, {894, 344});
    EXPECT_EQ(sprites("Ld_Cloth_Stand_4.png").size(), 1);

    // It follows the finger all the way, and its hose over the break, with the flame above it, welds nothing.
    const Vec2 grip = torch.screenBox().centre() - fingers().at(0);
    rubAt({600, 300}, 1);
    EXPECT_EQ(torch.screenBox().centre() - fingers().at(0), grip);
    const Vec2 hose = Vec2{torch.screenBox().left, torch.screenBox().bottom} + Vec2{50, 152};
    // Moves the finger by just what separates the hose from the break, which brings the hose there
    // and the flame elsewhere.
    const Vec2 hoseOnTheBreak = fingers().at(0) + (Vec2{894, 344} - hose);
    rubAt(hoseOnTheBreak, 30);
    EXPECT_EQ(bar(), 0);

    rubAt(flameOnTheBreak, 100);
    const float welded = bar();
    EXPECT_GT(welded, 0);
    letGo();
    EXPECT_EQ(bar(), welded);

    // A weld takes 164 moves of the flame; what was done before the torch was let go counts.
    down(handle);
    int moves = 0;
    // The 100 moves made earlier leave 64. A torch that forgot them would need all 164, still
    // under the cap of 200, so the loop would end with a weld and the last check would fail.
    while (level().stage() == Stage::Welding && sprites("Ld_Cloth_Stand_5.png").empty() && moves < 200) {
        rubAt(flameOnTheBreak, 1);
        ++moves;
    }
    EXPECT_EQ(sprites("Ld_Cloth_Stand_5.png").size(), 1);
    EXPECT_LE(moves, 64);
}

TEST_F(Laundry, TheHammerStaysWhereItIsPressedAndStrikesOnlyWhenItsHeadReachesTheRail) {
    playTo(Stage::CarryingHammer);
    letGo();
    // Its head, which lies a little below the rail in the tray.
    const Vec2 head{892, 180};
    ASSERT_TRUE(fingerOn(head, sprite("Ld_thumb_tool_6.png")));
    down(head);
    const Sprite& hammer = sprite("Ld_usetool_6.png");
    // Held against the later offset: after three small moves, 12 across and 9 up in all, the
    // hammer must lie in the hand as it did when pressed.
    const Vec2 held = hammer.position() - fingers().at(0);
    for (int i = 1; i <= 3; ++i) move(head + Vec2{4, 3} * i);
    EXPECT_EQ(level().stage(), Stage::CarryingHammer) << "it did not jump up to the rail by its grip";
    EXPECT_EQ(hammer.position() - fingers().at(0), held);

    const std::optional<Vec2> bend = spotOn(Drawn(sprite("Ld_Cloth_Stand_2.png"), "bend"));
    ASSERT_TRUE(bend.has_value());
    const Vec2 onTheBend = fingerToWork(*this, hammer, *bend);
    for (int i = 1; i <= 20 && level().stage() == Stage::CarryingHammer; ++i) {
        // Goes a share of the way that is left: 1/20 at first, 1/19 next, and all of it at the
        // twentieth step. The steps come out equal and end exactly on the bend, and the loop stops
        // early once the hammer strikes.
        move(fingers().at(0) + (onTheBend - fingers().at(0)) * (1.0 / (21 - i)));
    }
    EXPECT_EQ(level().stage(), Stage::Scripted) << "struck";
}

TEST_F(Laundry, TheBasketHandsOutTheNextClothWhereverItIsPressed) {
    playTo(Stage::PickClothToLoad);
    letGo();
    // A point of the basket's front where the next cloth, the sixth, is not drawn.
    const Sprite& front = sprite("Ld_Basket_Use_2.png");
    const Sprite& next = sprite("Ld_ClothInBasklet_6.png");
    std::optional<Vec2> onTheBasket;
    const Rect box = front.screenBox();
    for (double x = box.left; x < box.right && !onTheBasket; x += 4) {
        for (double y = box.bottom; y < box.top && !onTheBasket; y += 4) {
            // Tries points four apart and keeps the first that is on the basket's front but off
            // the sixth cloth, so the press cannot succeed by touching the cloth itself.
            if (fingerOn({x, y}, front) && !fingerOn({x, y}, next)) onTheBasket = Vec2{x, y};
        }
    }
    ASSERT_TRUE(onTheBasket.has_value());
    down(*onTheBasket);
    EXPECT_EQ(level().stage(), Stage::Loading);
    EXPECT_THAT(visibleOfSix("Ld_Cloth_Use_%d.png"), ElementsAre(6));
}

TEST_F(Laundry, TheTrialRunGoesRightMachineFirstAndCannotBeCutShort) {
    playTo(Stage::StartMachine);
    letGo();
    // The left button comes first and must do nothing, and the second tap on the right one must
    // not stop the run: the right display reads 10 and the left one 0.
    for (const Vec2 button : {kLeftButton, kRightButton, kRightButton}) {
        tap(button);
        wait(1s);
    }
    EXPECT_THAT(displays(), ElementsAre("10", "0"));
    tap(kLeftButton);
    tap(kRightButton);
    // The count made 15 in three seconds in the first run and 10 in about two here. At five a
    // second the remaining 20 take four of these 6.7 seconds.
    EXPECT_NEAR(secondsUntil([this] { return !level().isBusy(); }), 6.7, 5 * kAFrame);
    EXPECT_EQ(recording.timesPlayed("beep.mp3"), 5) << "the first run was stopped before it could";

    // The same two taps were ignored while the level was busy; now they take effect.
    tap(kLeftButton);
    tap(kRightButton);
    wait(1s);
    EXPECT_THAT(displays(), ElementsAre("0", "30"));
    EXPECT_TRUE(speaker.isAudible(kHum));
    tap(kLeftButton);
    EXPECT_FALSE(speaker.isAudible(kHum));
}

TEST_F(Laundry, TheDetergentPoursOnlyWithItsSpoutOverTheOpenDrawerWhereTheHandLeads) {
    for (const auto& [carrying, bottle] : {std::pair{Stage::CarryingDetergent, "Ld_usetool_8.png"},
                                           {Stage::CarryingSecondDetergent, "Ld_usetool_9.png"}}) {
        SCOPED_TRACE(bottle);
        playTo(carrying);
        // Its spout just above the drawer as drawn.
        move(fingerToWork(*this, sprite(bottle), kRightDrawer + Vec2{0, 66}));
        wait(0.1s);
        EXPECT_EQ(level().stage(), carrying);

        letGo();
        const Vec2 end = dragHintEnd(sprite("hand_indicator_1.png")) + Vec2{20, 42};  // its fingertip
        down(kTray);
        move(end);
        EXPECT_EQ(level().stage(), Stage::Scripted) << "it pours";
    }
}

TEST_F(Laundry, TheHandToTheDetergentOrToAClothToHangBeginsOnItAsItMayBeTaken) {
    const Sprite& pointer = sprite("hand_indicator_1.png");
    const auto fingertipOn = [&](const std::string& picture) {
        return sprite(picture).contains(pointer.position() + Vec2{20, 42});
    };
    playTo(Stage::OpenDrawer);
    letGo();
    tap(kRightDrawer);
    ASSERT_TRUE(waitUntil([this] { return level().stage() == Stage::PickTool; }));
    // Checked as soon as the stage allows the pick, without waiting for the hint to move, since it
    // is the hint's beginning that must lie on the bottle.
    EXPECT_TRUE(fingertipOn("Ld_thumb_tool_8.png"));

    playTo(Stage::PickClothToHang);
    ASSERT_TRUE(waitUntil([this] { return !level().isBusy(); }));
    EXPECT_TRUE(fingertipOn("Ld_ClothInBasklet_6.png"));
}

TEST_F(Laundry, ASecondTapToOpenTheDrawerDoesNotStrandTheDetergent) {
    playTo(Stage::OpenDrawerAgain);
    letGo();
    tap(kRightDrawer);
    wait(0.5s);
    tap(kRightDrawer);
    wait(0.5s);
    // The finger stays down, so after the wait the bottle must be in the hand. Had the second tap
    // upset the drawer's opening, the stage would be a different one.
    down(kTray);
    wait(1s);
    EXPECT_EQ(level().stage(), Stage::CarryingSecondDetergent);
}

TEST_F(Laundry, ASecondTapToShutTheDrawerDoesNotLetTheWashStartTwice) {
    playTo(Stage::ShutDrawerAgain);
    letGo();
    // The hum has played in earlier runs; clearing the recording leaves just the starts that these
    // four taps cause.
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
        // Drops the cloth away from its goal. deliverOne then has to pick one up again, and the
        // lists checked afterwards show that it was the same cloth.
        move({700, 700});
        letGo();
        deliverOne(carrying);
        EXPECT_THAT(visibleOfSix("Ld_Cloth_Use_%d.png"), ElementsAre());
    };

    fumbleThenDeliver(Stage::Loading);
    // The sixth cloth leaves the basket first, while the drum fills from its first picture;
    // unloading does the same the other way round.
    EXPECT_THAT(visibleOfSix(kInBasket), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(visibleOfSix(kInDrum), ElementsAre(1));

    fumbleThenDeliver(Stage::Unloading);
    EXPECT_THAT(visibleOfSix(kInDrum), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(visibleOfSix(kInBasket), ElementsAre(1));

    fumbleThenDeliver(Stage::Hanging);
    EXPECT_THAT(visibleOfSix("Ld_Cloth_handing_%d.png"), ElementsAre(6));
    // Hanging one cloth, the sixth, hides the sixth of these and leaves the other five.
    EXPECT_THAT(visibleOf(sprites("Handing.png")), ElementsAre(1, 2, 3, 4, 5));

    ASSERT_TRUE(solve(*this));
    EXPECT_THAT(visibleOfSix("Ld_Cloth_handing_%d.png"), ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace sudsworth::test
