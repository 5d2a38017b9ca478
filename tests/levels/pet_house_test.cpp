/*
 * Plays level 11, from the garbage to the drying of the puppy, and checks timing, hints, sounds
 * and how far each tool reaches. A typical test calls playTo, lifts the finger so that the hint
 * hand starts, reads from the hand where the finger is led, takes the tool from the tray and rubs
 * there a counted number of times. The counts matter, as a move changes an opacity by a fixed
 * step. The puppy has no sprite of its own to ask, so its tests look at the painted frame instead.
 */
#include <algorithm>
#include <array>
#include <map>

#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "tests/levels/level_fixture.h"

namespace sudsworth::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kTray{894.443, 100};
constexpr Vec2 kBinMouth{876, 208};
constexpr Vec2 kPuppy{780, 400};
// Added to the place of a poo, this gives the finger that holds the broom over it: (625.742,
// 114.519) becomes (605.742, 264.519).
constexpr Vec2 kAboveBristles{-20, 150};

MATCHER_P(IsAt, point, "") {
    return (arg - point).length() < 0.01;
}

class PetHouse : public LevelTest<PetHouseCleaning, 11> {
protected:
    double secondsUntilFree() {
        return secondsUntil([this] { return !level().isBusy(); });
    }

    Vec2 hintTarget() { return dragHintEnd(sprite("QE_Hand.png")); }
    /// Where the fingertip of the drag hint that has just been started ends: where the finger is led.
    Vec2 hintedFinger() {
        const Sprite& pointer = sprite("QE_Hand.png");
        // Called for its wait, not its result: it returns when the hand begins to fade, and that
        // is when the fingertip is at the end of its way.
        dragHintEnd(pointer);
        return pointer.markOnScreen()->centre();
    }

    /// How many parts of the puppy a frame draws, at the fewest: it may be blinking or weeping.
    long puppyParts() {
        // Starts above any count expected here and keeps the lowest of six frames a second apart.
        // Eyelids or tears add parts for a moment, so a single frame could count too many.
        long fewest = 100;
        for (int i = 0; i < 6; ++i) {
            wait(1s);
            fewest = std::min(fewest, std::ranges::count_if(engine.paint().items, [](const DrawItem& item) {
                                  const auto* draw = std::get_if<PictureDraw>(&item.content);
                                  return draw != nullptr && draw->picture->name == "puppy_page.png";
                              }));
        }
        return fewest;
    }
};

TEST_F(PetHouse, GarbageThatIsLetGoReturnsUnderItsArrowAndGarbageInTheBinStaysThere) {
    const Sprite& piece = sprite("QE_Garbage_010.png");
    const Sprite& arrow = *sprites("aerrow.png").at(9);
    const Vec2 home = piece.position();
    wait(1.1s);
    down(home);
    move({500, 400});
    up();
    wait(0.4s);
    // The arrow stays hidden while the piece flies home, and comes back between 0.4 and 0.5 s
    // after the lift.
    EXPECT_FALSE(arrow.isVisible());
    wait(0.1s);
    EXPECT_TRUE(arrow.isVisible());
    EXPECT_NEAR(arrow.position().y, home.y + 40, 2);
    EXPECT_THAT(piece.position(), IsAt(home));

    down(home);
    move(kBinMouth);
    // The level is free although the finger is still down: reaching the bin delivers the piece,
    // not the lift.
    EXPECT_FALSE(level().isBusy()) << "the next piece waits for this one";
    wait(1s);
    up();
    EXPECT_THAT(piece.position(), IsAt(Vec2{890.502, 136.331}));
    EXPECT_EQ(arrow.opacity(), 0);
    down(piece.position());
    EXPECT_EQ(level().stage(), Stage::PickGarbage);
}

TEST_F(PetHouse, EachToolComesOnTime) {
    // Listed in the order of play, because one game runs through them all. Each time counts from
    // the moment the stage begins until the level takes touches.
    const auto waits = std::to_array<std::pair<Stage, double>>({
        {Stage::PickBrush, 2.8},
        {Stage::PickSpiderBroom, 3.6},
        {Stage::PickDustpan, 2.1},
        {Stage::PickBroom, 1.2},
        {Stage::PickMop, 2.9},
        {Stage::PickSoap, 3.6},
        {Stage::PickPipe, 2.1},
        {Stage::PickTowel, 2.1},
    });
    for (const auto& [stage, seconds] : waits) {
        playTo(stage);
        EXPECT_NEAR(secondsUntilFree(), seconds, 2 * kAFrame) << "stage " << static_cast<int>(stage);
    }
}

TEST_F(PetHouse, TheViewChangesBehindTheFlashAndTheDoorstepIsCleanAfterwards) {
    const auto showing = [this] {
        return std::tuple(sprite("QE_House.png").isVisible(), sprite("QE_Water_house.png").isVisible(),
                          sprite("QE_House_zoom_bg.png").isVisible(), sprite("QE_Water_4.png").isVisible());
    };
    playTo(Stage::PickSpiderBroom);
    EXPECT_EQ(showing(), std::tuple(true, true, false, false));
    // Stops at the first frame without the house. The white screen has to be fully opaque in that
    // same frame, or the player would see the views change.
    ASSERT_TRUE(waitUntil([this] { return !sprite("QE_House.png").isVisible(); }));
    EXPECT_EQ(sprite("QE_Landscape_White_Screen.png").opacity(), kOpaque);
    EXPECT_EQ(showing(), std::tuple(false, false, true, true));
    playTo(Stage::Soaping);
    EXPECT_EQ(showing(), std::tuple(true, false, false, false));
}

TEST_F(PetHouse, EachHintOfTheDusterLeadsToTheWebThatIsLeft) {
    playTo(Stage::PickSpiderBroom);
    const Vec2 first = hintedFinger();
    down(kTray);
    // At 39 the web counts as gone and its opacity is set to 0. The second hint must then lead to
    // the other web, since rubbing there has to end the stage.
    rubAt(first, 216);  // from 255 to 39, too faint to see
    ASSERT_EQ(sprite("QE_Spider_web_1.png").opacity(), 0);
    letGo();
    const Vec2 second = hintedFinger();
    down(kTray);
    rubAt(second, 216);
    EXPECT_EQ(level().stage(), Stage::PickDustpan);
}

TEST_F(PetHouse, TheBroomAndItsHintsGoToWhicheverPooTheDustpanWasBroughtTo) {
    const Sprite& first = sprite("QE_Poo_1_floor.png");
    const Sprite& second = sprite("QE_Poo_2_floor.png");
    const Vec2 start = second.position();
    playTo(Stage::CarryingDustpan);
    move(start);
    letGo();
    const Vec2 broom = hintedFinger();
    down(kTray);
    // The dustpan lies at the second poo, so sweeping at the first must neither move it nor draw
    // the hint there.
    rubAt(first.position() + kAboveBristles, 30);
    EXPECT_THAT(first.position(), IsAt(Vec2{625.742, 114.519})) << "not this one";
    letGo();
    EXPECT_THAT(hintedFinger(), IsAt(broom));

    down(kTray);
    // Pushes are limited in time, not by moves: 70 moves are too few to finish, and 30 more bring
    // the poo to its end, 75 left and 45 up.
    rubAt(broom, 70);
    EXPECT_EQ(level().stage(), Stage::Sweeping) << "one push in 0.3 s";
    rubAt(broom, 30);
    EXPECT_THAT(second.position(), IsAt(start + Vec2{-75, 45}));

    letGo();
    EXPECT_EQ(level().stage(), Stage::PickDustpan);
    EXPECT_THAT(sprite("QE_Dustpan.png").position(), IsAt(Vec2{894.443, 153}));
    const Vec2 dustpan = hintedFinger();
    down(kTray);
    rubAt(dustpan, 5);
    EXPECT_EQ(level().stage(), Stage::PickBroom) << "the dustpan is put beside the other poo";
    EXPECT_GT(second.boundingBox().left, kDesignSize.width);
}

TEST_F(PetHouse, TheDustpanFollowedFromWhereTheHandRestsCatchesThePooWhereTheHandEnds) {
    playTo(Stage::PickDustpan);
    Sprite& pointer = sprite("QE_Hand.png");
    ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }));
    const Vec2 start = pointer.markOnScreen()->centre();
    const Vec2 end = hintedFinger();
    down(start);
    ASSERT_EQ(level().stage(), Stage::CarryingDustpan);
    constexpr int kSteps = 40;
    // Walks the straight line in 40 steps and stops at the catch. A catch more than 15 units
    // before the end fails inside the loop, no catch at all fails after it.
    for (int step = 1; step <= kSteps && level().stage() == Stage::CarryingDustpan; ++step) {
        const Vec2 finger = start + (end - start) * (static_cast<double>(step) / kSteps);
        move(finger);
        if (level().stage() != Stage::CarryingDustpan) {
            EXPECT_LT((finger - end).length(), 15) << "it catches the poo only where the hand ends";
        }
    }
    EXPECT_EQ(level().stage(), Stage::PickBroom);
}

TEST_F(PetHouse, TheBroomSweepsWhereItsHintEndsButNotInTheAirAboveTheDustpan) {
    for (int poo = 1; poo <= 2; ++poo) {
        playTo(Stage::Sweeping);
        letGo();
        const Vec2 hinted = hintTarget();
        down(kTray);
        // Adds up to (-20, 300) from the hinted point, which holds the broom well above the
        // dustpan.
        rubAt(hinted + Vec2{0, 150} + kAboveBristles, 100);
        ASSERT_EQ(level().stage(), Stage::Sweeping) << "poo " << poo;
        rubAt(hinted, 100);
        ASSERT_EQ(level().stage(), Stage::PickMop) << "poo " << poo;
    }
}

TEST_F(PetHouse, TheMopSwishesFromItsFirstPuddleToItsLast) {
    const Sprite& mop = sprite("QE_Mop_use_1.png");
    playTo(Stage::Mopping);
    rubAt({500, 500}, 5);
    EXPECT_TRUE(mop.isIdle());
    // Rubs the same puddle, lets go and takes the mop again, twice. One running action afterwards
    // means that the swishes do not pile up.
    for (int i = 0; i < 2; ++i) {
        rubAt({247, 150}, 5);
        letGo();
        down(kTray);
    }
    EXPECT_EQ(mop.runningActions(), 1);
    playTo(Stage::PickSoap);
    wait(1s);
    EXPECT_TRUE(mop.isIdle());
}

TEST_F(PetHouse, ThePuppyBreathesDroopsAndBlinksWhileItWaits) {
    // Each part of the puppy, known by its place in the atlas: how far it strays and in how many frames it
    // shows.
    struct Part {
        Vec2 first;
        double farthest = 0;
        int frames = 0;
    };
    std::map<std::pair<double, double>, Part> parts;
    constexpr int kFrames = 120;  // one round of its sad loop
    for (int frame = 0; frame < kFrames; ++frame) {
        wait(0.05s);
        for (const DrawItem& item : engine.paint().items) {
            const auto* draw = std::get_if<PictureDraw>(&item.content);
            if (draw == nullptr || draw->picture->name != "puppy_page.png") continue;
            const Vec2 centre = item.toScreen(draw->part.centre());
            // The first sight of a part stores its centre, and later frames find the same entry by
            // its corner in the atlas. The distance is measured from that first centre, not from
            // the frame before.
            Part& part = parts.try_emplace({draw->part.left, draw->part.bottom}, Part{centre}).first->second;
            part.farthest = std::max(part.farthest, (centre - part.first).length());
            ++part.frames;
        }
    }
    const auto count = [&parts](auto wanted) {
        return std::ranges::count_if(parts, wanted, &decltype(parts)::value_type::second);
    };
    EXPECT_GE(count([](const Part& part) { return part.farthest > 2; }), 5)
        << "its body, head, ears and tail";
    // Fewer than 120 / 5 = 24 frames, as the lids show just while the eyes are shut.
    EXPECT_GE(count([](const Part& part) { return part.frames < kFrames / 5; }), 1) << "its eyelids";
}

TEST_F(PetHouse, ThePuppyLosesAllItsDirtWithTheLastStrokeOfTheSoap) {
    constexpr int kPartsOfACleanPuppy = 7;
    playTo(Stage::Soaping);
    rubAt(kPuppy, 249);
    EXPECT_GT(puppyParts(), kPartsOfACleanPuppy);
    rubAt(kPuppy, 1);
    EXPECT_EQ(sprite("QE_Soap_bubble.png").opacity(), kOpaque);
    EXPECT_EQ(puppyParts(), kPartsOfACleanPuppy);
}

TEST_F(PetHouse, ThePipeRinsesWhereItsWaterLandsAndNotWhereItsHoseLies) {
    const Sprite& foam = sprite("QE_Soap_bubble.png");
    playTo(Stage::Rinsing);
    rubAt({250, 640}, 40);  // the spray gun over the doghouse's roof, the hose across the puppy
    EXPECT_EQ(foam.opacity(), kOpaque);
    // The gun is held at (830, 490) so that the water lands on the puppy at (780, 400). Each of
    // the 40 moves then takes one step off the foam: 255 - 40 = 215.
    rubAt(kPuppy + Vec2{50, 90}, 40);  // the water lands below and left of the gun
    EXPECT_EQ(foam.opacity(), kOpaque - 40);
}

TEST_F(PetHouse, TheWaterRunsWhileThePipeIsHeldAndLeavesDropsForTheTowel) {
    playTo(Stage::Rinsing);
    rubAt(kPuppy, 100);
    letGo();
    EXPECT_THAT(speaker.audibleLoops(), Not(Contains("BV_pipe_water.mp3")));
    down(kTray);
    rubAt(kPuppy, 115);  // to 40, still to be seen
    EXPECT_THAT(speaker.audibleLoops(), Contains("BV_pipe_water.mp3"));
    rubAt(kPuppy, 1);
    EXPECT_THAT(speaker.audibleLoops(), Not(Contains("BV_pipe_water.mp3")));
    EXPECT_EQ(sprite("QE_Soap_bubble.png").opacity(), 0);

    playTo(Stage::Drying);
    const Sprite& drop = sprite("QE_Water_drop.png");
    // The same number as the rinsing moves above, 100 + 115 + 1. The towel takes off 5 a move: 216
    // - 35 * 5 = 41 still shows, and 36 counts as dry and becomes 0.
    EXPECT_EQ(drop.opacity(), 216);
    rubAt(drop.position() + Vec2{60, 0}, 35);
    EXPECT_EQ(drop.opacity(), 41);
    rubAt(drop.position() + Vec2{60, 0}, 1);
    EXPECT_EQ(drop.opacity(), 0);
}

}  // namespace
}  // namespace sudsworth::test
