/*
 * Plays level 10, the pool, from its garbage to its toys, and checks what each tool does and when
 * the next one comes. Tests reach their stage with playTo, then move the tool themselves. A tool
 * does not work at the finger but at its hoop, spout or head, so aimFor or a fixed offset turns
 * the place to be cleaned into a place for the finger. Progress is read from opacities and from
 * the number of rings still showing. Two tests also follow particle systems, to compare what is
 * seen with what is heard.
 */
#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"

#include <map>

#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kTray{160.4, 113.7};
constexpr Vec2 kDustbinMouth{113, 200};
// From the finger to the hoop, so it is subtracted from a target: (560, 337) needs the finger at
// (455, 317).
constexpr Vec2 kNetHoop{105, 20};

class Pool : public LevelTest<PoolCleaning_View, 10> {
protected:
    bool isHinting() { return !sprite("hand_indicator_1_pvvum.png").isIdle(); }
    bool isAt(const std::string& picture, Vec2 place) {
        return (sprite(picture).position() - place).length() < 0.001;
    }
    int clearWater() { return sprite("water_final_pvvum.png").opacity(); }

    bool isShowering() {
        // The spray has no picture to ask for, so it is found among all nodes by its particle
        // file. The sound is checked on each call and has to agree with the spray in both answers.
        const bool sprays = std::ranges::any_of(nodes(), [](const Node* node) {
            const auto* particles = dynamic_cast<const ParticleSystem*>(node);
            return particles != nullptr && particles->file() == "waterPipe_Vum.plist" && node->isVisible();
        });
        EXPECT_EQ(speaker.isAudible("HV_pipe_water.mp3"), sprays) << "the sound goes with the spray";
        return sprays;
    }
};

TEST_F(Pool, GarbageLetGoEarlyGetsItsRingAndTheHandBackAndThrownGarbageIsGoneForGood) {
    constexpr Vec2 kFifth{375.4, 475.1};
    letGo();
    down(kFifth);
    move({700, 700});
    EXPECT_EQ(showing("round.png"), 11);
    letGo();
    EXPECT_TRUE(isAt("garbage_05_pvvum.png", kFifth));
    EXPECT_EQ(showing("round.png"), 12);
    EXPECT_TRUE(isHinting()) << "the hand shows the way to the first piece again";

    down(kFifth);
    move(kDustbinMouth);
    // The lift comes while the thrown piece is still on its way. That piece must not be caught
    // again at the bin, but the next one can be taken at once.
    up();
    EXPECT_FALSE(level().isBusy()) << "the next piece is taken while the thrown one flies into the bin";
    EXPECT_TRUE(isHinting());
    down(kDustbinMouth);
    EXPECT_EQ(level().stage(), Stage::PickGarbage) << "not the thrown piece, on its way";
    up();
    down({198, 328.7});
    EXPECT_EQ(level().stage(), Stage::GarbageToDustbin);
    letGo();
    wait(0.5s);
    EXPECT_EQ(showing("garbage_05_pvvum.png"), 0);
    EXPECT_EQ(showing("round.png"), 11);
}

TEST_F(Pool, EachChoreHandsOverToTheNextToolInItsOwnTime) {
    // The time counts from the start of stage `next` until the level takes touches. By then `gone`
    // has left past the left edge and `come` lies at `tray`, with its hint running.
    struct Case {
        Stage next;
        double seconds;
        const char *gone, *come;
        Vec2 tray = kTray;
    };
    // These three tools come twice in the table or in two roles, leaving in one row and arriving
    // in another.
    const char* pipe = "cleaning_pipe_thumb_pvvum_1.png";
    const char* bottle = "cleaner_bottle_shadow_pvvum_2.png";
    const char* shower = "shower_pipe_thumb_pvvum.png";
    for (const Case& each : {
             Case{Stage::PickBrush, 3.4, "dustbin_up_pvvum.png", "brush_pvvum.png", {106.7, 90.1}},
             Case{Stage::PickNet, 2.7, "brush_pvvum.png", "garbeg_cleaner_thumb_pvvum_1.png", {171, 121.9}},
             Case{Stage::PickPipe, 2.7, "garbeg_cleaner_thumb_pvvum_2.png", pipe},
             Case{Stage::PickBottle, 7.7, pipe, bottle},
             Case{Stage::PickLiquidBrush, 4.4, bottle, "liquid_brush_thumb_pvvum.png", {106.7, 90.1}},
             Case{Stage::PickShower, 2.7, "liquid_brush_thumb_pvvum.png", shower},
             Case{Stage::PickPipeAgain, 2.7, shower, pipe},
             Case{Stage::PickShowerAgain, 7.7, pipe, shower},
             Case{Stage::PickToy, 2.7, shower, "toy_thumb_01_pvvum.png"},
         }) {
        SCOPED_TRACE(static_cast<int>(each.next));
        playTo(each.next);
        EXPECT_NEAR(secondsUntilFree(), each.seconds, kAFrame);
        EXPECT_LT(sprite(each.gone).boundingBox().right, 0);
        EXPECT_TRUE(isAt(each.come, each.tray));
        EXPECT_EQ(showing(each.come), 1);
        EXPECT_TRUE(isHinting());
        EXPECT_EQ(showing("pipekkk.png"), 0);
    }
}

TEST_F(Pool, TheNetCatchesOnePieceAMoveAndKeepsItsCatchWhenLetGo) {
    constexpr Vec2 kBetweenThirdAndFourth{560, 337};
    playTo(Stage::Netting);
    // Both pieces are within reach here, yet this move takes one, 8 to 7. The following five moves
    // take the other and nothing more, so 6 are left.
    move(kBetweenThirdAndFourth - kNetHoop);
    EXPECT_EQ(showing("round.png"), 7);
    rubAt(kBetweenThirdAndFourth - kNetHoop, 5);
    letGo();
    EXPECT_EQ(showing("round.png"), 6);
    EXPECT_TRUE(isAt("garbeg_cleaner_thumb_pvvum_2.png", {171, 121.9}));
    // A caught piece is seen as a child of the net, while its sprite in the pool is hidden.
    // Visibility therefore has to match the parent for each sprite of these two pictures.
    const Node* net = &sprite("garbeg_cleaner_thumb_pvvum_1.png");
    for (const char* picture : {"garbeg_dirt_03_pvvum.png", "garbeg_dirt_04_pvvum.png"}) {
        for (const Sprite* piece : sprites(picture)) EXPECT_EQ(piece->isVisible(), piece->parent() == net);
    }
}

TEST_F(Pool, TheNetCatchesWhatItsHoopIsPutOnAsItsHintSuggests) {
    playTo(Stage::Netting);
    for (int left = 8; left > 0; --left) {
        const Sprite& ring = firstOf(
            sprites("round.png"), [](const Sprite& each) { return each.isVisible() && each.opacity() > 0; });
        move(aimFor(sprite("garbeg_cleaner_thumb_pvvum_1.png"), hand().middleOf(ring)));
        EXPECT_EQ(showing("round.png"), left - 1);
    }
}

TEST_F(Pool, TheLastCatchBurstsWhereItIsCaughtAndThenOverThePoolEachWithOneChime) {
    constexpr Vec2 kPoolMiddle{468.246, 415.745};
    playTo(Stage::Netting);
    // The return type is spelled out because a lambda without it would return a copy of the sprite
    // instead of the sprite on the screen.
    const auto nextRing = [this]() -> const Sprite& {
        return firstOf(sprites("round.png"),
                       [](const Sprite& each) { return each.isVisible() && each.opacity() > 0; });
    };
    for (int left = 8; left > 1; --left) {
        move(aimFor(sprite("garbeg_cleaner_thumb_pvvum_1.png"), hand().middleOf(nextRing())));
    }
    // Lets the earlier catches fade out and then clears the record, so that the bursts and chimes
    // found below belong to the last catch.
    wait(1s);
    recording.clear();
    const Vec2 caught = nextRing().position();
    move(aimFor(sprite("garbeg_cleaner_thumb_pvvum_1.png"), hand().middleOf(nextRing())));
    const Seconds at = now();

    // When each burst first emits, after the catch, and where.
    std::map<const ParticleSystem*, std::pair<double, Vec2>> bursts;
    while (now() - at < 1.5s) {
        wait(Seconds(kFrameSeconds));
        for (const Node* node : nodes()) {
            const auto* burst = dynamic_cast<const ParticleSystem*>(node);
            if (burst != nullptr && burst->file() == "Gen_Par.plist" && burst->isEmitting()) {
                // A burst emits over several frames; try_emplace keeps the time and place of the
                // first and ignores the rest.
                bursts.try_emplace(burst, (now() - at).count(), burst->position());
            }
        }
    }
    std::vector<std::pair<double, Vec2>> seen;
    seen.reserve(bursts.size());
    for (const auto& [burst, when] : bursts) seen.push_back(when);
    // The map is ordered by address, which says nothing about time.
    std::ranges::sort(seen, {}, &std::pair<double, Vec2>::first);
    ASSERT_EQ(seen.size(), 2) << "one burst where the piece is caught, one over the pool";
    EXPECT_LT(seen[0].first, 2 * kAFrame);
    EXPECT_LT((seen[0].second - caught).length(), 20);
    EXPECT_NEAR(seen[1].first, 0.5, 2 * kAFrame);
    EXPECT_LT((seen[1].second - kPoolMiddle).length(), 1);

    std::vector<double> chimes;
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        const auto* sound = std::get_if<SoundEvent>(&recording.events[i]);
        if (sound != nullptr && sound->file == "tool_complete.mp3")
            chimes.push_back((recording.times[i] - at).count());
    }
    ASSERT_EQ(chimes.size(), 2) << "one chime with each burst";
    EXPECT_NEAR(chimes[0], seen[0].first, kAFrame);
    EXPECT_NEAR(chimes[1], seen[1].first, kAFrame);
}

TEST_F(Pool, ThePipeIsAHoseInTheHandAndDrainsThePoolByItself) {
    playTo(Stage::PipeToDirtyWater);
    move({900, 600});
    EXPECT_EQ(showing("pipekkk.png"), 1);
    EXPECT_EQ(showing("cleaning_pipe_thumb_pvvum_1.png"), 0);
    letGo();
    EXPECT_EQ(showing("pipekkk.png"), 0);
    EXPECT_EQ(showing("cleaning_pipe_thumb_pvvum_1.png"), 1);

    // The stage is PickBottle as soon as the draining begins. After 3 s about half of the 255 is
    // gone, with the finger lifted all the while; letGo then waits for the end.
    playTo(Stage::PickBottle);
    up();
    wait(3s);
    EXPECT_EQ(showing("cleaning_pipe_use_pvvum.png"), 1);
    EXPECT_NEAR(sprite("dirty_water_pvvum.png").opacity(), 127, 3);
    letGo();
    EXPECT_EQ(showing("dirty_water_pvvum.png"), 0);
    EXPECT_EQ(showing("pool_bg_01_pvvum.png"), 1);
}

TEST_F(Pool, TheBottlePoursOnTheRingRightUnderItsSpoutInAnyOrderAndOnlyOnce) {
    constexpr Vec2 kFifth{875.1, 370.7};
    playTo(Stage::BottleToSpot);
    move(kFifth + Vec2{75, 0});
    EXPECT_EQ(level().stage(), Stage::BottleToSpot) << "beside the ring, the cleaner would miss it";
    move(kFifth);
    EXPECT_EQ(level().stage(), Stage::Pouring) << "held over the ring, which lies under the spout";
    // The finger is still down during this time: the bottle pours and goes home without waiting
    // for a lift.
    EXPECT_NEAR(secondsUntilFree(), 2, kAFrame) << "once the bottle is home";
    EXPECT_EQ(sprite("cleaner_liquid_05_pvvum.png").opacity(), kOpaque);
    EXPECT_EQ(sprite("cleaner_liquid_01_pvvum.png").opacity(), 0);
    EXPECT_EQ(showing("round.png"), 7);
    EXPECT_EQ(sprite("cleaner_bottle_shadow_pvvum_2.png").rotation(), 0);

    // The bottle is brought back to the ring that was just served. The stage staying at
    // BottleToSpot shows that a ring takes the cleaner once.
    up();
    down(kTray);
    move(kFifth);
    EXPECT_EQ(level().stage(), Stage::BottleToSpot);
    EXPECT_EQ(showing("cleaner_bottle_shadow_pvvum_1.png"), 0);
    letGo();
    EXPECT_EQ(showing("cleaner_bottle_shadow_pvvum_1.png"), 1);
}

TEST_F(Pool, TheBottleOverARingBelowAnotherPoursOnTheOneItIsOver) {
    struct Case {
        Vec2 finger;
        const char* poured;
        const char* dry;
    };
    for (const Case& held : {
             // On the sixth ring's middle, its spout over the top of it, where the first reaches down.
             Case{{257.9, 370.7}, "cleaner_liquid_06_pvvum.png", "cleaner_liquid_01_pvvum.png"},
             // Its spout on the second ring's lower edge, high above the seventh.
             Case{{393, 430}, "cleaner_liquid_02_pvvum.png", "cleaner_liquid_07_pvvum.png"},
         }) {
        SCOPED_TRACE(held.poured);
        // Opens the level afresh for each case, so that the rings poured on in one case are dry
        // again in the next.
        openLevel(10);
        playTo(Stage::BottleToSpot);
        move(held.finger);
        ASSERT_EQ(level().stage(), Stage::Pouring);
        letGo();
        EXPECT_EQ(sprite(held.poured).opacity(), kOpaque);
        EXPECT_EQ(sprite(held.dry).opacity(), 0);
    }
}

TEST_F(Pool, ScrubbingWorksAllOverTheDirtAndEndsWhenItIsTooFaintToSee) {
    // Places that the tools once could not clean: at the far end of the stains, and of the foam.
    const auto scrubAt = [this](Stage stage, const char* tool, Vec2 dirt) {
        playTo(stage);
        const Vec2 finger = aimFor(sprite(tool), dirt);
        // Two moves take off one step here: 430 moves leave 255 - 215 = 40, which still shows, and
        // two more make it 39, which ends the stage.
        rubAt(finger, 430);
        ASSERT_EQ(level().stage(), stage);
        rubAt(finger, 2);
        ASSERT_EQ(level().stage(), stageAfter(stage));
    };
    scrubAt(Stage::Foaming, "liquid_brush_use_pvvum.png", {628, 492});
    EXPECT_EQ(showing("cleaner_dust_pvvum.png"), 0);
    EXPECT_EQ(showing("cleaner_liquid_08_pvvum.png"), 0);
    EXPECT_EQ(showing("bubble_pvvum.png"), 36);

    scrubAt(Stage::Rinsing, "shower_pipe_use_pvvum.png", {644, 428});
    EXPECT_EQ(clearWater(), kOpaque);
    // Rinsing takes away 20 of the 36 bubbles; the rest are gone by the time the pool is refilled.
    EXPECT_EQ(showing("bubble_pvvum.png"), 16);
}

TEST_F(Pool, TheShowerRunsOnlyInTheHandAndRefillsThePoolFromEmpty) {
    playTo(Stage::Refilling);
    EXPECT_EQ(clearWater(), 0);
    EXPECT_EQ(showing("bubble_pvvum.png"), 0);
    recording.clear();
    // The water rises by half a step a move, so 100 moves bring it from 0 to 50. Letting go stops
    // the spray but keeps the level of the water.
    rubAt({815, 284}, 100);
    EXPECT_TRUE(isShowering());
    letGo();
    EXPECT_FALSE(isShowering());
    EXPECT_EQ(clearWater(), 50);

    playTo(Stage::PickToy);
    EXPECT_FALSE(isShowering());
    EXPECT_EQ(clearWater(), kOpaque);
    EXPECT_EQ(recording.timesPlayed("towel.mp3"), 0);
}

TEST_F(Pool, TheToysBobInTheirPlacesAndTheThirdEndsTheLevel) {
    playTo(Stage::Finished);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 2.2, kAFrame);
    // The toys keep bobbing, so a place within 6 units is accepted and a toy at rest is a failure.
    for (int number = 0; const Vec2 place : {Vec2{385, 489}, Vec2{661, 355}, Vec2{467, 342}}) {
        const Sprite& toy = sprite(numbered("toy_0%d_pvvum.png", ++number));
        EXPECT_LT((toy.position() - place).length(), 6);
        EXPECT_FALSE(toy.isIdle());
    }
    EXPECT_THAT(recording.screens(), ElementsAre("PoolCleaningView"));
}

}  // namespace
}  // namespace sudsworth::test
