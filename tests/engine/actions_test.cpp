/*
 * Pins down when actions and scheduled selectors take effect, at sixty frames a second. The tests
 * start them on nodes, advance time with `frames` or `wait`, and read the nodes' state or the
 * notes left behind, whose order is the order in which things ran. Many durations are chosen to
 * end between frames or together, where lost time or a wrong order would show.
 */
#include <array>

#include "engine/nodes/progress_timer.h"
#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public EngineTest {
protected:
    Sprite* node = addSquare(*layer, {100, 100});
};

TEST_F(Actions, FinishInTheFrameTheyFallDue) {
    struct Case {
        const char* what;
        Action action;
        int frames;
    };
    // Most cases last 0.5 s, or 30 frames, however they are divided. Rounding each 0.005 s delay
    // up to a frame would take 100 frames. A group that dropped its leftover time would take 7
    // frames, and the 0.39 s after it 24, which makes 31. Those without a duration still need one
    // frame.
    const auto cases = std::to_array<Case>({
        {"no delay", delay(0s), 1},
        {"whole", delay(0.5s), 30},
        {"in two", sequence(delay(0.2s), delay(0.3s)), 30},
        {"leftovers carry", repeat(100, delay(0.005s)), 30},
        {"longest member", together(delay(0.1s), moveBy(0.5s, {1, 1}), call([] {})), 30},
        {"out of a group", sequence(together(delay(0.105s), delay(0.11s)), delay(0.39s)), 30},
        {"frames", animate({"round.png", "aerrow.png"}, 0.25s), 30},
        {"no rounds", repeat(0, delay(1s)), 1},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        node->run(sequence(each.action, note("done")));
        // Stops one frame short, so that finishing early fails as well as finishing late.
        frames(each.frames - 1);
        EXPECT_THAT(notes, IsEmpty());
        EXPECT_EQ(node->runningActions(), 1);
        frames(1);
        EXPECT_THAT(takeNotes(), ElementsAre("done"));
        EXPECT_TRUE(node->isIdle());
    }
}

TEST_F(Actions, StepInTheOrderStartedAcrossNodesHiddenOrNot) {
    Sprite* hidden = addSquare(*layer, {}, {.visible = false});
    hidden->run(after(0.5s, noting("first")));
    node->run(sequence(delay(0.2s), delay(0.3s), note("second"), fadeTo(0s, 7), note("third")));
    // Three runs have a note due at 0.5 s. The first and last of them are on the same node, with
    // the other node's between, so stepping node by node would give another order.
    hidden->run(together(delay(1s), note("at the start"), after(0.5s, noting("fourth"))));
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("at the start", "first", "second", "third", "fourth"));
    EXPECT_EQ(node->opacity(), 7);
}

TEST_F(Actions, EndExactlyOnTheirValuesWhateverTheEase) {
    for (const Ease ease : {Ease::Linear, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticInOut}) {
        // Begins from values that do not divide evenly, so that a result built from start plus
        // difference could be off by rounding; the comparisons below are exact. The rotation is
        // over within the first frame.
        node->setUp({0.1, 777.7}, {.scale = 0.3, .rotation = 12.3});
        node->run(together(jumpTo(0.37s, {915.823, 65.904}, 110, 1, ease), scaleTo(0.21s, 1, ease),
                           rotateTo(0.003s, -30, ease), fadeTo(0.11s, 253)));
        wait(0.4s);
        EXPECT_EQ(node->position(), (Vec2{915.823, 65.904}));
        EXPECT_EQ(node->scale(), Scale(1));
        EXPECT_EQ(node->rotation(), -30);
        EXPECT_EQ(node->opacity(), 253);
    }
}

TEST_F(Actions, BackEasesOvershootAtTheEndsTheyName) {
    struct Case {
        Ease ease;
        bool backsOff, overshoots;
    };
    const auto cases = std::to_array<Case>({
        {Ease::Linear, false, false},
        {Ease::BackIn, true, false},
        {Ease::BackOut, false, true},
        {Ease::BackInOut, true, true},
    });
    for (const auto& each : cases) {
        node->setPosition({});
        node->run(moveBy(1s, {100, 0}, each.ease));
        // The move runs from 0 to 100, so at 0.2 s a negative x means backing off, and at 0.8 s an
        // x above 100 means overshooting. The last wait ends the move before the next case resets
        // the position.
        wait(0.2s);
        EXPECT_EQ(node->position().x < 0, each.backsOff);
        wait(0.6s);
        EXPECT_EQ(node->position().x > 100, each.overshoots);
        wait(0.2s);
    }
}

TEST_F(Actions, RotateToTakesTheShortWayAndRotateByTheWhole) {
    node->setRotation(350);
    node->run(rotateTo(1s, 10));
    wait(0.5s);
    // The short way from 350 to 10 is 20 degrees forward, so halfway is a full turn; the remainder
    // accepts it as 360 or as 0.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 1e-9);
    wait(0.5s);
    node->run(rotateBy(1s, 360));
    wait(0.5s);
    // Half a turn on from 10, so the first rotation ended on 10 itself and not on 370.
    EXPECT_NEAR(node->rotation(), 190, 1e-9);
}

TEST_F(Actions, MovesAddUpAndFollowAPositionSetFromOutside) {
    node->run(moveBy(1s, {60, 0}));
    node->run(moveTo(1s, {100, 160}));
    wait(0.5s);
    node->setPosition({500, 500});
    wait(0.5s);
    // In the half that remains, `moveBy` adds 30 to x, and `moveTo`, which set out from (100, 100)
    // to cover 60 upwards, adds 30 to y. Neither pulls the node back to its own path.
    EXPECT_NEAR(node->position().x, 530, 1e-6);
    EXPECT_NEAR(node->position().y, 530, 1e-6);
}

TEST_F(Actions, OfTwoScalingsTheLaterWins) {
    node->run(scaleTo(1s, 3));
    node->run(scaleTo(1s, 0.5));
    wait(1s);
    EXPECT_EQ(node->scale(), Scale(0.5));
}

TEST_F(Actions, AnEndlessRepeatNeitherDriftsNorLetsItsSequenceGoOn) {
    node->run(sequence(repeat(kForever, sequence(jumpBy(0.7s, {0, 0}, 10), note("landed"))), note("never")));
    // Halfway through a jump of 0.7 s, the node is at its top, 10 above its start. The two waits
    // make 700 s, exactly 1000 jumps, so time lost in any round would show in the position and the
    // count.
    wait(0.35s);
    EXPECT_NEAR(node->position().y, 110, 1e-9);
    wait(699.65s);
    EXPECT_EQ(node->position(), (Vec2{100, 100}));
    EXPECT_EQ(notes, std::vector<std::string>(1000, "landed"));
}

TEST_F(Actions, AnEndlessInstantRunsOnceAFrame) {
    // The repeated action takes no time, so repeating until the frame's time is used up would
    // never end.
    node->run(forever(note("tick")));
    frames(3);
    EXPECT_EQ(notes.size(), 3U);
}

TEST_F(Actions, EachRepetitionReadsItsStartAnew) {
    auto* bar = layer->add<ProgressTimer>("round.png", ProgressTimer::Fill::Upward);
    bar->run(repeat(2, sequence(progressTo(1s, 100), call([bar] { bar->setPercentage(50); }))));
    // The second round starts from the 50 set by the callback and is halfway to 100, at 75. Had it
    // kept the first round's start of 0, it would be at 50.
    wait(1.5s);
    EXPECT_EQ(bar->percentage(), 75);
}

TEST_F(Actions, ACallbackMayStopAndStartActionsOnAnyNode) {
    Sprite* other = addSquare(*layer);
    node->run(sequence(call([&] {
                           node->stopAllActions();
                           other->stopAllActions();
                           node->run(note("started"));
                       }),
                       note("rest of own")));
    other->run(note("other"));
    frames(1);
    // The callback ended its own sequence and stopped `other` before its turn. What it started is
    // running, but first steps in the next frame.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(node->runningActions(), 1);
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("started"));
}

TEST_F(Actions, SchedulingAPendingSelectorRestartsIt) {
    node->scheduleOnce("open", 0.5s, noting("open"));
    layer->scheduleOnce("open", 0.5s, noting("another node's"));
    wait(0.4s);
    node->scheduleOnce("open", 0.5s, noting("open"));
    // Stops actions but leaves selectors pending, and the node counts as idle all the same. The
    // restart at 0.4 s moved "open" to 0.9 s, so at 0.8 s only the layer's selector of the same
    // name has fired.
    node->stopAllActions();
    EXPECT_TRUE(node->isIdle());
    wait(0.4s);
    EXPECT_THAT(takeNotes(), ElementsAre("another node's"));
    wait(5s);
    EXPECT_THAT(notes, ElementsAre("open"));
}

TEST_F(Actions, SelectorsFireAtTheirTimes) {
    std::map<std::string, std::vector<int>> fired;
    const auto stamp = [&](const std::string& name) {
        return [&, name] { fired[name].push_back(static_cast<int>(toTicks(now()) / kFrame)); };
    };
    std::function<void()> again = [&] {
        stamp("again")();
        node->scheduleOnce("again", 1s, again);
    };
    node->scheduleOnce("again", 0.5s, again);
    // The 1 counts the repeats after the first call: it fires at 0.25 s and again at 1.25 s, in
    // frames 15 and 75.
    node->schedule("twice", 1s, 1, 0.25s, stamp("twice"));
    // One and a half frames apart: due at 1.5, 3, 4.5 and 6, it fires in frames 2, 3, 5 and 6.
    // Without the remainder carried over, the gaps would all be two frames. It unschedules itself
    // from within its fourth call.
    node->schedule("remainder", 0.025s, [&] {
        stamp("remainder")();
        if (fired["remainder"].size() == 4) node->unschedule("remainder");
    });
    node->unschedule("never scheduled");
    // Due in the same frame as what unschedules them, after it.
    node->run(after(1s, [&] { node->unschedule("by an action"); }));
    node->scheduleOnce("by an action", 1s, stamp("by an action"));
    node->scheduleOnce("unscheduler", 1.5s, [&] { node->unschedule("by a selector"); });
    node->scheduleOnce("by a selector", 1.5s, stamp("by a selector"));
    wait(3s);
    EXPECT_THAT(fired["again"], ElementsAre(30, 90, 150));
    EXPECT_THAT(fired["twice"], ElementsAre(15, 75));
    EXPECT_THAT(fired["remainder"], ElementsAre(2, 3, 5, 6));
    EXPECT_THAT(fired["by an action"], IsEmpty());
    EXPECT_THAT(fired["by a selector"], IsEmpty());
}

}  // namespace
}  // namespace sudsworth::test
