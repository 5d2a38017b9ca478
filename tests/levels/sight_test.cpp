/*
 * Lays out small test pictures whose drawn parts, working ends and named parts are set by the
 * fixture's own files, then checks the rules for reaching, pressing, landing, pouring and hinting.
 * The tests work from exact screen coordinates, mostly with one case on the drawn part and others
 * in its clear box, beside it or under the top strip. The to-do list joins in where a press must
 * skip what is done. The last test takes the same question into a real level that is squeezed
 * below a banner, where level and screen coordinates differ.
 */
#include "levels/common/sight.h"

#include <filesystem>

#include "levels/common/hints.h"
#include "levels/common/to_do.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "tests/engine/engine_fixture.h"
#include "tests/players/solve.h"
#include "tests/support/game.h"

namespace sudsworth::test {
namespace {

/// CloseNormal.png, 48 x 48, is drawn only in its top-left 16 x 16 (four cells of 8): at (200, 200) over
/// 176..192 x 208..224. `plain.png` is the same picture without a shape, `ring.png` is drawn only along
/// its edges, `flag.png` is a block of three cells by three on a bar one cell high, `tool.png` works in a
/// small circle at its middle, and `hand.png` points near its top-left.
/// `ring.png` marks its left half as the part `rail`; `plain.png` marks two spots as the part `cap`.
class Sight : public OwnAssets {
protected:
    Sight() {
        write("shapes.json",
              R"({"CloseNormal.png": {"cell": 8, "columns": 6, "rows": ["c0", "c0", "00", "00", "00", "00"]},
                  "ring.png": {"cell": 8, "columns": 6, "rows": ["fc", "84", "84", "84", "84", "fc"]},
                  "flag.png": {"cell": 8, "columns": 6, "rows": ["e0", "e0", "e0", "fc", "00", "00"]}})");
        // The copies are the same image, so the tests' pictures differ only in what the written
        // files say under each name.
        for (const char* copy : {"plain.png", "tool.png", "ring.png", "flag.png", "hand.png"}) {
            std::filesystem::copy(folder() + "/CloseNormal.png", folder() + "/" + copy);
        }
        // Boxes run left, bottom, right, top, in the picture's own 48 x 48 space with y upwards:
        // the hand's 40 to 44 is near the top. The tool's mark is a circle of radius 4 round the
        // middle, so its working end is centred on the tool's position.
        write("marks.json", R"({"tool.png": {"shape": "ellipse", "box": [20, 20, 28, 28]},
                                "hand.png": {"shape": "ellipse", "box": [4, 40, 8, 44]}})");
        // A part may have more than one area: the mark `cap-2` counts as a second piece of `cap`.
        write("targets.json", R"({"ring.png": {"rail": {"shape": "box", "box": [0, 0, 24, 48]}},
                                  "plain.png": {"cap": {"shape": "ellipse", "box": [20, 20, 28, 28]},
                                                "cap-2": {"shape": "box", "box": [40, 40, 48, 48]}}})");
        tool = layer->addSprite("tool.png", {});
    }

    Sprite* tool;
};

TEST_F(Sight, AWorkingEndReachesDirtOnlyWhereItIsDrawn) {
    Sprite* dirt = addSquare(*layer, {200, 200});
    Sprite* plain = layer->addSprite("plain.png", {400, 200});
    struct Case {
        const char* where;
        Vec2 end;
        bool reaches;
    };
    // The working end reaches 4 round its centre. At x = 197 it covers 193 to 201, just clear of
    // the drawn edge at 192.
    for (const Case& each :
         {Case{"on the drawn quarter", {184, 216}, true},
          Case{"in a clear corner of the box", {216, 184}, false},
          Case{"just past the drawn edge", {197, 216}, false}, Case{"beside the box", {260, 200}, false}}) {
        SCOPED_TRACE(each.where);
        tool->setPosition(each.end);
        EXPECT_EQ(reachesDirt(*tool, *dirt), each.reaches);
    }
    tool->setPosition({216, 184});
    EXPECT_TRUE(tool->markOnScreen()->meets(dirt->screenBox()))
        << "the box alone would count the clear corner";
    // This is the same offset from the picture's middle, 16 right and 16 down, as the clear corner
    // that was refused above.
    tool->setPosition({416, 184});
    EXPECT_TRUE(reachesDirt(*tool, *plain)) << "a picture without a shape counts its whole box";
    tool->setVisible(false);
    // The tool goes back onto the drawn quarter, so being hidden is the one thing that can make
    // the check fail.
    tool->setPosition({184, 216});
    EXPECT_FALSE(reachesDirt(*tool, *dirt)) << "a hidden tool works nowhere";
    tool->setVisible(true);
    dirt->setVisible(false);
    EXPECT_FALSE(reachesDirt(*tool, *dirt)) << "hidden dirt is reached nowhere";
}

TEST_F(Sight, OnItsWayAToolFirstReachesDirtAtTheDrawnEdgeThatItComesTo) {
    const Sprite* dirt = addSquare(*layer, {200, 200});  // drawn over 176..192 x 208..224
    struct Case {
        const char* way;
        Vec2 from, to, first;
    };
    // From the left, the end touches the edge at 176 when its centre is 4 short of it, at 172. On
    // the diagonal it first meets the drawn corner at (192, 208), with its centre near (196, 204).
    // The way at y = 300 never meets the dirt, and the result is then the end of the way.
    for (const Case& each : std::to_array<Case>({
             {"from the left", {100, 216}, {184, 216}, {172, 216}},
             {"from the clear corner of the box", {216, 184}, {184, 216}, {196, 204}},
             {"past it", {100, 300}, {300, 300}, {300, 300}},
         })) {
        SCOPED_TRACE(each.way);
        // Where the tool is makes no difference: it follows the finger.
        tool->setPosition({600, 400});
        EXPECT_LT((firstReach(*tool, each.from, each.to, *dirt) - each.first).length(), 4);
    }
    tool->setVisible(false);
    EXPECT_LT((firstReach(*tool, {100, 216}, {184, 216}, *dirt) - Vec2{172, 216}).length(), 4)
        << "a tool that waits hidden reaches it all the same once it shows";
}

TEST_F(Sight, DirtRunningUpUnderTheTopStripIsReachedOnlyBelowIt) {
    const Sprite* dirt = addSquare(*layer, {200, 660});  // drawn over 668..684
    tool->setPosition({184, 670});                       // working over 666..674
    EXPECT_TRUE(reachesDirt(*tool, *dirt));
    // The working end now covers 676 to 684, wholly inside the drawn square, so the strip alone
    // hides the dirt from it.
    tool->setPosition({184, 680});
    EXPECT_FALSE(reachesDirt(*tool, *dirt)) << "only under the strip, where the dirt cannot be seen";
}

TEST_F(Sight, AFingerIsOnAThingWhereItIsDrawnAndSeenWhateverItsParents) {
    // The half-size parent puts the child's middle at (400, 200) and makes its box 24 wide. A test
    // that used the child's own position would look near (784, 416) instead, which is one of the
    // cases below.
    Node* half = layer->add<Node>();
    half->setScale(0.5);
    const Sprite* small = addSquare(*half, {800, 400});  // on the screen: drawn over 388..396 x 204..212
    const Sprite* square = addSquare(*layer, {200, 200});
    Sprite* high = addSquare(*layer, {200, 660});  // drawn over 668..684
    struct Case {
        const char* where;
        const Sprite* thing;
        Vec2 finger;
        bool on;
    };
    // The two fingers at 670 and 676 are both on the drawn part of the high picture; the strip's
    // lower edge lies between them.
    for (const Case& each : std::to_array<Case>({
             {"on the drawn part", square, {184, 216}, true},
             {"in the clear part of the box", square, {216, 184}, false},
             {"on the drawn part of a thing inside a scaled node", small, {392, 208}, true},
             {"where that thing would be unscaled", small, {784, 416}, false},
             {"below the strip", high, {184, 670}, true},
             {"on the strip", high, {184, 676}, false},
         })) {
        SCOPED_TRACE(each.where);
        EXPECT_EQ(fingerOn(each.finger, *each.thing), each.on);
    }
    EXPECT_TRUE(fingerOn({184, 670}, {square, high})) << "one of several pictures";
    high->setVisible(false);
    EXPECT_FALSE(fingerOn({184, 670}, *high)) << "hidden";
}

TEST_F(Sight, APieceLandsIfItAsDrawnOrTheFingerIsOverItsTarget) {
    // A bin drawn by two pictures, one above the other.
    const Sprite* back = addSquare(*layer, {600, 300});   // drawn over 576..592 x 308..324
    const Sprite* front = addSquare(*layer, {600, 260});  // drawn over 576..592 x 268..284
    Sprite* piece = addSquare(*layer);
    struct Case {
        const char* what;
        Vec2 piece;
        Vec2 finger;
        bool lands;
    };
    // At (610, 250) the piece is drawn over 586..602 x 258..274, which overlaps the front by 6
    // each way. At (620, 290) it is drawn from x = 596, 4 past the bin's drawn edge at 592,
    // although the boxes overlap. In the second case the piece is drawn from y = 434 up, so only
    // the finger is on the bin.
    for (const Case& each : std::to_array<Case>({
             {"drawn over the front, the finger far off", {610, 250}, {100, 100}, true},
             {"drawn well above the finger, which is on the back", {600, 426}, {584, 316}, true},
             {"its box over the bin but not its drawing, the finger on the bin's clear part",
              {620, 290},
              {616, 290},
              false},
             {"beside the bin", {700, 300}, {700, 290}, false},
         })) {
        SCOPED_TRACE(each.what);
        piece->setPosition(each.piece);
        EXPECT_EQ(landsOn(*piece, each.finger, {back, front}), each.lands);
    }
    // This is the place that landed in the first case. The piece's drawing ends at y = 274,
    // though, and the back's begins at 308.
    piece->setPosition({610, 250});
    EXPECT_FALSE(landsOn(*piece, {100, 100}, *back)) << "the front is part of the bin only if it is passed";
}

TEST_F(Sight, APressTakesThePieceUnderTheFingerOrTheFirstLeftFromWhatHandsThemOut) {
    const Sprite* chest = layer->addSprite("ring.png", {600, 300});  // drawn along the edges of 576..624
    Sprite* doll = addSquare(*layer, {600, 350});                    // drawn over 576..592 x 358..374
    Sprite* ball = addSquare(*layer, {650, 350});                    // drawn over 626..642 x 358..374
    // The index of a taken piece follows the order given here: the doll is 0 and the ball 1.
    ToDoList toys(std::array{doll, ball});
    struct Case {
        const char* where;
        Vec2 finger;
        bool fromChest;
        std::optional<std::size_t> taken;
    };
    // A press on a piece takes that piece even if another comes first in the list, as the ball
    // does here. A press on the chest takes the first one left, and the chest too counts only
    // where it is drawn.
    for (const Case& each : std::to_array<Case>({
             {"on a toy", {634, 366}, true, 1},
             {"on the chest", {578, 300}, true, 0},
             {"on the chest, which hands out nothing here", {578, 300}, false, std::nullopt},
             {"in the chest's clear middle", {600, 300}, true, std::nullopt},
         })) {
        SCOPED_TRACE(each.where);
        // An empty optional stands for a place with no chest, so that the press can only take a
        // piece directly.
        EXPECT_EQ(pieceTaken(toys, each.finger, each.fromChest ? std::optional<Drawn>(*chest) : std::nullopt),
                  each.taken);
    }
    toys.markDone(1);
    EXPECT_EQ(pieceTaken(toys, {634, 366}), std::nullopt) << "a toy put away already";
    // The doll is still left, so the chest goes on handing it out after the ball is done.
    EXPECT_EQ(pieceTaken(toys, {578, 300}, *chest), 0);
}

TEST_F(Sight, ABottlePoursOnWhatLiesRightUnderItsSpout) {
    Sprite* target = addSquare(*layer, {200, 200});  // drawn over 176..192 x 208..224
    struct Case {
        const char* where;
        Vec2 spout;
        bool pours;
    };
    // Height does not matter as long as the spout is not below the drawn part: x = 184 falls
    // within 176..192 from 500 as well as from 216, while x = 216 has only the clear half of the
    // box beneath it.
    for (const Case& each : std::to_array<Case>({
             {"high above the drawn part", {184, 500}, true},
             {"above the clear part of the box", {216, 500}, false},
             {"on the drawn part", {184, 216}, true},
             {"below it", {184, 150}, false},
             {"beside it", {300, 500}, false},
         })) {
        SCOPED_TRACE(each.where);
        tool->setPosition(each.spout);
        EXPECT_EQ(poursOn(*tool, *target), each.pours);
    }
    target->setPosition({200, 700});
    // The spout is straight above the drawn part, now at 176..192 x 708..724, so the target's
    // place under the strip is what stops the pouring.
    tool->setPosition({184, 760});
    EXPECT_FALSE(poursOn(*tool, *target)) << "on what lies under the strip";
}

TEST_F(Sight, AMarkedPartOfAPictureCountsOnlyWhereItIsDrawnInsideItsMarks) {
    const Sprite* ring = layer->addSprite("ring.png", {600, 300});    // over 576..624 x 276..324
    const Sprite* plain = layer->addSprite("plain.png", {400, 200});  // over 376..424 x 176..224
    const Drawn rail(*ring, "rail");
    const Drawn cap(*plain, "cap");
    // The part is held by reference, so the cases use the two `Drawn` objects above, which outlive
    // the loop.
    struct Case {
        const char* where;
        Vec2 finger;
        const Drawn& part;
        bool on;
    };
    // A point must be both drawn and marked. The rail's mark covers 576..600 and the ring's left
    // edge is drawn over 576..584, so 578 counts, 590 is marked but clear, and 622 is drawn but
    // unmarked. The picture without a shape is drawn all over, so its marks alone decide.
    for (const Case& each : {Case{"on the rail's drawn left edge", {578, 300}, rail, true},
                             Case{"on the drawn right edge, outside the mark", {622, 300}, rail, false},
                             Case{"inside the mark where nothing is drawn", {590, 300}, rail, false},
                             Case{"in the first mark of a picture without a shape", {400, 200}, cap, true},
                             Case{"in its second mark", {420, 220}, cap, true},
                             Case{"in its box, outside both marks", {380, 180}, cap, false}}) {
        SCOPED_TRACE(each.where);
        EXPECT_EQ(fingerOn(each.finger, each.part), each.on);
    }
    EXPECT_TRUE(fingerOn({622, 300}, *ring)) << "the whole picture counts there";
    // An unknown part name matches nothing; it does not fall back to the whole picture, although
    // this finger is on the ring's drawn edge.
    EXPECT_FALSE(fingerOn({578, 300}, Drawn(*ring, "seat"))) << "a part that the picture does not mark";

    tool->setPosition({578, 300});
    EXPECT_TRUE(reachesDirt(*tool, rail));
    tool->setPosition({622, 300});
    EXPECT_FALSE(reachesDirt(*tool, rail));
    // The tool is still at (622, 300), far from the cap, so the finger on the cap's second mark is
    // enough to land it.
    EXPECT_TRUE(landsOn(*tool, {420, 220}, cap));
    const std::optional<Vec2> spot = spotOn(rail);
    ASSERT_TRUE(spot.has_value());
    EXPECT_TRUE(fingerOn(*spot, rail)) << spot->x << ", " << spot->y;
}

TEST_F(Sight, TheSpotOnAThingIsWhereItIsDrawnAndSeen) {
    const Sprite* ring = layer->addSprite("ring.png", {200, 200});
    const std::optional<Vec2> spot = spotOn(*ring);
    ASSERT_TRUE(spot.has_value());
    EXPECT_TRUE(fingerOn(*spot, *ring)) << "not the middle of the box, where the ring is clear";
    // The ring is within 24 of its middle along each axis, so the spot may not be much farther out
    // than the nearest drawn edge.
    EXPECT_LT((*spot - Vec2{200, 200}).length(), 25);

    // The ring's lower edge, drawn over 656..664, lies below the strip, so there is still a place
    // to press. The one at 740 begins at 716 and leaves none.
    const Sprite* high = layer->addSprite("ring.png", {500, 680});  // 656..704: only its bottom shows
    const std::optional<Vec2> low = spotOn(*high);
    ASSERT_TRUE(low.has_value());
    EXPECT_TRUE(fingerOn(*low, *high));
    EXPECT_FALSE(spotOn(*layer->addSprite("ring.png", {500, 740})).has_value()) << "all under the strip";

    // The middle of the flag's hull lies at the block's edge, beside the bar: a finger a little off it,
    // as a child's finger is, would press nothing there.
    const Sprite* flag = layer->addSprite("flag.png", {200, 200});
    const std::optional<Vec2> inside = spotOn(*flag);
    ASSERT_TRUE(inside.has_value());
    // The block covers 176..200 x 200..224 and the bar below it 192..200. A spot at the block's
    // middle, (188, 212), would have 12 to spare on each side, while one near the block's edge
    // would fail for at least one of these shifts.
    for (const Vec2 off : {Vec2{6, 0}, Vec2{-6, 0}, Vec2{0, 6}, Vec2{0, -6}, Vec2{5, 5}, Vec2{-5, -5}}) {
        EXPECT_TRUE(fingerOn(*inside + off, *flag))
            << "well inside what is drawn, off by " << off.x << ", " << off.y;
    }
}

TEST_F(Sight, TheHintHandsFingertipEndsOnThePointHoweverTheHandIsScaledAndTurned) {
    auto* hand = layer->add<HintHand>("hand.png", 1);
    // The fingertip's mark is 18 left of and 18 above the picture's middle. Scaled to 0.7 that is
    // 12.6 each way, and a half turn puts it to the right and below, so one fixed offset would
    // miss the point in at least one of these cases.
    for (const auto& [scale, rotation] : {std::pair{0.7, 0.0}, {0.7, 180.0}, {1.0, 90.0}}) {
        hand->setScale(scale);
        hand->setRotation(rotation);
        // The place is worked out for a given scale and turn, so it must be asked for with the
        // same values that the hand has been given.
        hand->setPosition(hand->placeFor({300, 40}, scale, rotation));
        const std::optional<PlacedMark> fingertip = hand->markOnScreen();
        ASSERT_TRUE(fingertip.has_value());
        EXPECT_LT((fingertip->centre() - Vec2{300, 40}).length(), 1e-9) << rotation;
    }
}

TEST_F(Sight, AToDoListKeepsWhatIsDoneApartFromHowItIsDrawn) {
    Sprite& first = *addSquare(*layer);
    Sprite& second = *addSquare(*layer);
    Sprite& third = *addSquare(*layer);
    ToDoList things(std::array{&first, &second, &third});
    first.setOpacity(0);
    EXPECT_FALSE(things.isDone(first)) << "a faded piece is not done";
    things.markDone(1);
    EXPECT_TRUE(things.isDone(second));
    EXPECT_EQ(second.opacity(), kOpaque) << "nor is a done one faded";
    EXPECT_EQ(things.firstLeft(), 0);
    // The filter rules out the first and the list has the second as done, so the third, index 2,
    // is what remains.
    EXPECT_EQ(things.firstLeft([&](const Sprite& thing) { return &thing != &first; }), 2);
    things.markDone(0);
    things.markDone(2);
    EXPECT_TRUE(things.allDone());
    EXPECT_EQ(things.firstLeft(), std::nullopt);
    // Even with the whole list done, a sprite that was never on it is not reported as done.
    EXPECT_FALSE(things.isDone(*tool)) << "not on the list";
}

// The level is squeezed in below a banner, so its own space is not the screen's: a press is judged on the
// screen, where the pictures are drawn.
TEST(SightInALevel, APieceIsPickedUpWhereItIsDrawnAlsoBelowABanner) {
    Game game;
    game.answer("bannerHeight", "140");
    game.openLevel(1);
    const auto& level = *game.screen<LeavingRoomCleaning>();
    ASSERT_TRUE(playUntil(game, [&] { return !level.isBusy(); }));
    ASSERT_EQ(level.stage(), LeavingRoomCleaning::Stage::PickGarbage);
    // With a scale of 1 the two spots below could coincide, and the test would no longer tell the
    // two spaces apart.
    ASSERT_NE(level.scale().y, 1) << "squeezed";
    const Sprite& peel = game.sprite("QE_OnFloor_garbage_5.png");  // the highest in the room
    // The spot is already a screen point. Taking it through `toScreen` once more, as if it were
    // the level's own, gives the place that a press judged in the wrong space would accept.
    const std::optional<Vec2> drawn = spotOn(peel);
    ASSERT_TRUE(drawn.has_value());
    // Where the level's own space has the spot: a press there, off the peel, takes nothing.
    const Vec2 squeezed = level.toScreen()(*drawn);
    // This makes sure that the wrong place is really off the peel; otherwise a piece picked up
    // there would prove nothing.
    ASSERT_FALSE(fingerOn(squeezed, peel));
    game.down(squeezed);
    // The finger is lifted so that the next contact is a new press and not a move of the one that
    // took nothing.
    game.up();
    EXPECT_EQ(level.stage(), LeavingRoomCleaning::Stage::PickGarbage);
    game.down(*drawn);
    EXPECT_EQ(level.stage(), LeavingRoomCleaning::Stage::CarryingGarbage);
}

}  // namespace
}  // namespace sudsworth::test
