/*
 * Plays the study level chore by chore with a simulated finger and checks what a player would
 * notice: stages, pictures, the progress panel, sounds and waiting times. playTo and playUntil
 * carry the level forward to the chore under test, and from there each test makes its own touches.
 * Positions have y growing upward, and a tool is mostly aimed through toWork, since its working
 * end can lie well away from the finger. The expected move counts and seconds are tied to the
 * level's own settings, so a change to those has to be matched here.
 */
#include <algorithm>

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "tests/levels/study_laundry_toys_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

/// Where the hand points for every tool.
constexpr Vec2 kTray{943, 110};

class StudyRoom : public LevelTest<StudyRoomView, 2> {
protected:
    ProgressPanel& panel() { return dynamic_cast<ProgressPanel&>(sprite("SRV_progress_bar_back.png")); }
    int wetness() { return sprite("SRV_Water_Use.png").opacity(); }
    Sprite& pointer() { return sprite("SRV_hand_indicator.png"); }
    /// Where the hand's fingertip is, upright or upside down.
    Vec2 fingertip() { return pointer().markOnScreen()->centre(); }
    /// Where the finger must be for the held tool's working end to lie on `target`.
    Vec2 toWork(std::string tool, Vec2 target) {
        // A finger must already be down with the tool in hand. The name is taken by value because
        // it may be rewritten: "SRV_Mop_Use_1.png" becomes "SRV_Mop_Use_2.png" when only the
        // second picture is there. A name that matches no sprite and lacks "_1.png" makes rfind
        // return npos, and replace then throws std::out_of_range.
        rubAt(fingers().at(0), 1);  // so that the tool follows the finger
        // A tool that works shows its two pictures by turns.
        if (sprites(tool).empty()) tool.replace(tool.rfind("_1.png"), 6, "_2.png");
        // Aiming at {0, 0} gives the bare offset from the working end to the finger, which the
        // wiping tests add to each point they want to wipe.
        return fingerToWork(*this, sprite(tool), target);
    }
    double secondsBusy() {
        return secondsUntil([this] { return !level().isBusy(); });
    }

    auto arrowsShowing() {
        return std::ranges::count_if(sprites("SRV_aerrow.png"), [](const Sprite* arrow) {
            return arrow->isVisible() && arrow->scale().x > 0;
        });
    }

    const ClippingNode& surface(const std::string& dust) {
        return dynamic_cast<const ClippingNode&>(*sprite(dust).parent());
    }
    // A plain clip draws its contents where the stencil has coverage, an inverted one where it has
    // none, so dirt shows when "no coverage" and "inverted" are both true or both false. Coverage
    // 0 under an inverted clip gives true == true: the dirt is still there. Coordinates passed as
    // doubles lose their fraction.
    bool showsDirt(const std::string& dust, int x, int y) {
        return (surface(dust).stencil().mask().coverage(x, y) == 0) == surface(dust).isInverted();
    }
};

TEST_F(StudyRoom, ATouchWhereTheHandPointsBeginsEveryChore) {
    using enum StudyRoomView::Stage;
    // Listed in the order in which the level reaches them, because a single run of the level
    // serves the whole loop and playUntil only plays on.
    for (const Stage waiting : {PickTrash, PickWebRemover, PickSpray, PickWiper, PickSponge, PickBook,
                                TapBall, TapDesk, OpenDrawer, PickTableItem, CloseDrawer, PickBroom, TapCup,
                                PickMop, TapTablet, PickSmallSpray, PickNapkin, TapVase, PickWaterSpray}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        ASSERT_TRUE(playUntil(*this, [&] { return level().stage() == waiting && !level().isBusy(); }));
        up();
        ASSERT_TRUE(waitUntil([this] { return pointer().opacity() == kOpaque; }));
        down(fingertip());
        EXPECT_EQ(level().stage(), stageAfter(waiting));
        EXPECT_EQ(pointer().opacity(), 0);
    }
}

TEST_F(StudyRoom, AToolIsTakenAsItSlidesInAndGoesBackToItsPlaceInTheTray) {
    const Sprite& thumb = sprite("SRV_Spray_Thumb.png");
    playTo(Stage::PickSpray);
    up();
    // The thumb must be caught in mid-slide: already left of x 1000 but with its action still
    // running. Taking it cuts the slide short, yet it must later return to its final place and not
    // to where it was caught.
    ASSERT_TRUE(waitUntil([&] { return thumb.position().x < 1000 && !thumb.isIdle(); }));
    down(thumb.position());
    EXPECT_EQ(level().stage(), Stage::SprayingWindow);
    letGo();
    EXPECT_EQ(thumb.position(), (Vec2{933, 91}));
    EXPECT_TRUE(thumb.isVisible());
    EXPECT_TRUE(waitUntil([&] { return pointer().opacity() > 0; }, 3s));
}

TEST_F(StudyRoom, TrashGoesBackIfLetGoAndIntoTheBinOnlyOnceAndTheHandComesBackEachTime) {
    Sprite& item = sprite("SRV_Dust_2.png");
    const Vec2 home = item.position();
    tap(home);
    EXPECT_NEAR(secondsBusy(), 1.6, 4 * kAFrame) << "nothing can be picked until the bin is there";

    down(home);
    move({500, 500});
    EXPECT_EQ(item.position(), (Vec2{500, 550}));
    letGo();
    EXPECT_LT((item.position() - home).length(), 0.001);
    EXPECT_TRUE(item.isVisible());
    EXPECT_EQ(item.globalZ(), 0);
    const auto handShows = [&] { return waitUntil([&] { return pointer().opacity() > 0; }, 3s); };
    EXPECT_TRUE(handShows()) << "after a piece was let go";

    down(home);
    move({900, 100});
    letGo();
    EXPECT_FALSE(item.isVisible());
    EXPECT_TRUE(handShows()) << "after a piece went into the bin";
    // position() still answers for a hidden sprite, so this presses where the binned piece now
    // lies unseen; the unchanged stage shows that it cannot be picked again.
    down(item.position());
    EXPECT_EQ(level().stage(), Stage::PickTrash);
}

TEST_F(StudyRoom, EachSprayTakes245MovesOnTargetTheMopUntilTheStainIsFaintAndAllFallSilent) {
    const struct {
        Stage stage;
        Vec2 finger;
        int moves;
        double secondsToNext;
    } chores[] = {// The next tool may be taken as soon as it comes in sight.
                  {Stage::SprayingWindow, {300, 480}, 245, 1.7},
                  {Stage::Mopping, {540, 200}, 216, 1.7},
                  {Stage::SprayingTablet, {512, 384}, 245, 1.7}};
    for (const auto& chore : chores) {
        SCOPED_TRACE(static_cast<int>(chore.stage));
        playTo(chore.stage);
        rubAt({1015, 760}, 20);
        rubAt(chore.finger, 100);
        letGo();
        EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
        EXPECT_NEAR(panel().percentage(), 40, 0.01);
        down(kTray);
        // The 100 moves made before the tool was let go still count. For the sprays 100 + 144
        // leaves the chore one move short and the next one ends it; for the mop it is 100 + 115 +
        // 1 = 216. The end does not wait for a full panel: at 40 per hundred moves, 216 moves make
        // only about 86.
        rubAt(chore.finger, chore.moves - 101);
        EXPECT_EQ(level().stage(), chore.stage);
        rubAt(chore.finger, 1);
        EXPECT_EQ(level().stage(), stageAfter(chore.stage));
        EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
        EXPECT_NEAR(secondsBusy(), chore.secondsToNext, kAFrame);
        EXPECT_EQ(panel().percentage(), 0);
    }
}

TEST_F(StudyRoom, TheMopWorksWithItsHeadAndNotItsHandleAndTheWaterWhereItsMistFalls) {
    playTo(Stage::Mopping);
    const Vec2 puddle{540, 97};  // the middle of what shows of it
    rubAt(puddle, 30);           // the handle's end over it, the head off the screen
    EXPECT_EQ(sprite("SRV_Coffee_Dust.png").opacity(), kOpaque);
    // 216 is the mop's full count from the test above, so a single move that missed the puddle
    // would leave the stage at Mopping.
    rubAt(toWork("SRV_Mop_Use_1.png", puddle), 216);
    EXPECT_EQ(level().stage(), Stage::TapTablet);

    playTo(Stage::Watering);
    rubAt(toWork("SRV_Water_Spray_Use_1.png", sprite("SRV_F_Vas_1.png").position()), 245);
    EXPECT_EQ(level().stage(), Stage::Finished);
}

TEST_F(StudyRoom, AFinishedWebCountsNoMoreAndLosesItsArrowForGood) {
    playTo(Stage::RemovingWebs);
    EXPECT_EQ(arrowsShowing(), 4);
    recording.clear();
    rubAt(toWork("SRV_Web_Remover_Use.png", sprite("SRV_Web_3.png").position()), 200);
    EXPECT_EQ(sprite("SRV_Web_3.png").opacity(), 0);  // too faint to be seen after 54 moves, it is gone
    // Each move on the web adds 0.3968, so 54 moves make about 21.4. The other 146 of the 200 come
    // after the web is gone and must add nothing.
    EXPECT_NEAR(panel().percentage(), 54 * 0.3968, 0.01);
    EXPECT_EQ(recording.timesPlayed("Web_Clean.mp3"), 3);
    letGo();
    EXPECT_EQ(arrowsShowing(), 0);
    down(kTray);
    EXPECT_EQ(arrowsShowing(), 3);

    playTo(Stage::ScrubbingWalls);
    EXPECT_EQ(arrowsShowing(), 6);
}

TEST_F(StudyRoom, EachArrowPointsAtItsOwnDirtWhereItIsDrawn) {
    const auto pointAtTheirDirt = [this](const char* pattern, int count) {
        const std::vector<Sprite*> arrows = sprites("SRV_aerrow.png");
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(numbered(pattern, k));
            // Arrow k - 1 in the list belongs to dirt number k, so this rests on the order in
            // which sprites() returns the arrows. The tip is taken to be 30 below the arrow's
            // position.
            EXPECT_TRUE(fingerOn(arrows[k - 1]->position() - Vec2{0, 30}, sprite(numbered(pattern, k))));
        }
    };
    playTo(Stage::RemovingWebs);
    pointAtTheirDirt("SRV_Web_%d.png", 4);
    playTo(Stage::ScrubbingWalls);
    pointAtTheirDirt("SRV_Wall_Dust_%d.png", 6);
}

TEST_F(StudyRoom, TheWiperClearsWhereItsBladePassesAndTheRestGoesAtThe61stCheckPoint) {
    const std::string glass = "SRV_Galss_Dust.png";
    playTo(Stage::WipingWindow);
    EXPECT_LT(panel().boundingBox().right, 0);
    const Vec2 blade = toWork("SRV_Wiper_Use.png", {0, 0});
    move(Vec2{100, 580} + blade);  // beside the window: nothing is wiped
    move(Vec2{260, 580} + blade);
    // The wiper has to clear the whole strip between two touch positions and not just the spots
    // where a move ends: 260 to 400 is one step, yet every column from 262 to 396 must come out
    // clear.
    move(Vec2{400, 580} + blade);  // one fast stroke, the blade upright across the middle
    letGo();
    for (int x = 262; x <= 396; ++x) EXPECT_FALSE(showsDirt(glass, x, 580)) << x;
    for (const Vec2 beside : {Vec2{330, 530}, Vec2{330, 630}, Vec2{420, 580}}) {
        EXPECT_TRUE(showsDirt(glass, beside.x, beside.y)) << beside.x << ", " << beside.y;
    }
    EXPECT_LT(wetness(), kOpaque);

    down(kTray);
    // The sweep covers x 255 to 429 and goes from y 632 down to 407 at the lowest, 70 points at
    // most. It stops once the stage changes, since further moves would fall into the next chore.
    for (int row = 0; row < 10 && level().stage() == Stage::WipingWindow; ++row) {
        for (int column = 0; column < 7; ++column) move(Vec2{255.0 + 29 * column, 632.0 - 25 * row} + blade);
    }
    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_FALSE(showsDirt(glass, 430, 395));
    EXPECT_EQ(wetness(), 0);
}

TEST_F(StudyRoom, TheNapkinClearsWhereItsClothPassesTakesUpTheDirtAndEndsOnlyWhenNoneShows) {
    const std::string screen = "SRV_Tab_Dust.png";
    playTo(Stage::WipingTablet);
    const Sprite& dirtOnNapkin = sprite("SRV_Dust_Use.png");
    const Vec2 cloth = toWork("SRV_Napkin_Use.png", {0, 0});
    move(Vec2{60, 450} + cloth);  // beside the screen: nothing is wiped
    move(Vec2{250, 450} + cloth);
    move(Vec2{400, 450} + cloth);
    // The stroke runs along y 450 and ends at x 400, so these points show that the cloth reaches
    // at least 40 above, below and past the end. The three further on, 60 or 70 away, must be out
    // of its reach.
    for (const Vec2 wiped : {Vec2{210, 450}, Vec2{300, 410}, Vec2{440, 490}}) {
        EXPECT_FALSE(showsDirt(screen, wiped.x, wiped.y)) << wiped.x << ", " << wiped.y;
    }
    for (const Vec2 beyond : {Vec2{300, 380}, Vec2{460, 450}, Vec2{300, 520}}) {
        EXPECT_TRUE(showsDirt(screen, beyond.x, beyond.y)) << beyond.x << ", " << beyond.y;
    }
    EXPECT_GT(dirtOnNapkin.opacity(), 0);

    // Ten points a row from x 181 to 838, with row 0 at y 603 and row 6 at y 165. Rows 73 apart
    // overlap, as the cloth reaches 40 each way, so no streak is left between them.
    const auto wipeRow = [&](int row) {
        for (int column = 0; column < 10; ++column) move(Vec2{181.0 + 73 * column, 603.0 - 73 * row} + cloth);
    };
    for (int row = 0; row < 6; ++row) wipeRow(row);
    EXPECT_EQ(level().stage(), Stage::WipingTablet) << "the smears along the bottom still show";
    EXPECT_TRUE(showsDirt(screen, 300, 150));
    wipeRow(6);
    EXPECT_EQ(level().stage(), Stage::TapVase);
    EXPECT_FALSE(showsDirt(screen, 800, 200));
    EXPECT_EQ(dirtOnNapkin.opacity(), kOpaque);
}

TEST_F(StudyRoom, QuickSwipesAcrossTheTabletCountAllTheyWipe) {
    playTo(Stage::WipingTablet);
    const Vec2 cloth = toWork("SRV_Napkin_Use.png", {0, 0});
    // One swipe a row, each from one side of the screen to the other in a single move.
    for (int row = 0; row < 7 && level().stage() == Stage::WipingTablet; ++row) {
        // The first move of a row also drags the cloth back from the right end of the row above,
        // and the second is 680 long. Everything between the two ends has to be wiped and counted,
        // or seven rows would not finish the chore.
        move(Vec2{170, 603.0 - 73 * row} + cloth);
        move(Vec2{850, 603.0 - 73 * row} + cloth);
    }
    EXPECT_EQ(level().stage(), Stage::TapVase);
}

TEST_F(StudyRoom, ASprayWhoseTouchWasCancelledStopsHissing) {
    playTo(Stage::SprayingWindow);
    cancel();
    EXPECT_EQ(level().stage(), Stage::PickSpray);
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
}

TEST_F(StudyRoom, ABookFitsOnlyItsOwnSlot) {
    playTo(Stage::PickBook);
    letGo();
    down(sprite("SRV_Book_In_Floor_2.png").position());
    move({98, 396});
    EXPECT_EQ(level().stage(), Stage::CarryingBook);
    letGo();
    EXPECT_TRUE(sprite("SRV_Book_In_Floor_2.png").isVisible());

    down(sprite("SRV_Book_In_Floor_2.png").position());
    // There is no letGo here: reaching its own slot is enough, and the book is set in place while
    // the finger is still down.
    move({99, 494});
    EXPECT_NEAR(secondsBusy(), 0.6, kAFrame);
    EXPECT_EQ(level().stage(), Stage::PickBook);
    EXPECT_EQ(sprite("SRV_Book_2.png").opacity(), kOpaque);
    EXPECT_LT(sprite("SRV_Book_1.png").opacity(), kOpaque);  // still waiting for its book
}

TEST_F(StudyRoom, EachEmptyPlaceShowsFaintlyWhatGoesThereUntilItIsThere) {
    for (const auto& [waiting, places] : {std::pair{Stage::PickBook, std::string("SRV_Book_%d.png")},
                                          {Stage::PickTableItem, std::string("SRV_In_Table_%d.png")}}) {
        SCOPED_TRACE(places);
        ASSERT_TRUE(
            playUntil(*this, [&, stage = waiting] { return level().stage() == stage && !level().isBusy(); }));
        for (int number = 1; number <= (waiting == Stage::PickBook ? 4 : 8); ++number) {
            const Sprite& place = sprite(numbered(places, number));
            EXPECT_TRUE(place.isShowing());
            EXPECT_GE(place.opacity(), kFaint);
            EXPECT_LT(place.opacity(), kOpaque);
        }
    }
}

TEST_F(StudyRoom, TappingAnyOfTheThingsOnTheDeskOpensItsCloseUp) {
    ASSERT_TRUE(playUntil(*this, [this] { return level().stage() == Stage::TapDesk && !level().isBusy(); }));
    up();
    const Rect things = sprite("SRV_Desk_Things.png").screenBox();
    down({things.right - 20, things.centre().y});  // the far end, away from where the hand points
    EXPECT_EQ(level().stage(), Stage::OpenDrawer);
}

TEST_F(StudyRoom, TheBallsMayBeTappedInAnyOrder) {
    ASSERT_TRUE(playUntil(*this, [this] { return level().stage() == Stage::TapBall && !level().isBusy(); }));
    up();
    down(sprite("SRV_Ball_Floor_3.png").position());
    EXPECT_NEAR(secondsBusy(), 1.6, kAFrame);
    EXPECT_TRUE(sprite("SRV_Ball_3.png").isVisible());
    EXPECT_EQ(level().stage(), Stage::TapBall);
    // With ball 3 put away first, the hand must lead to a ball that still lies on the floor, here
    // number 1.
    EXPECT_LT((fingertip() - sprite("SRV_Ball_Floor_1.png").position()).length(), 3);
}

TEST_F(StudyRoom, TheDeskCloseUpOpensAndClosesWhileTheScreenIsWhiteAndTheRoomsDeskIsTidyAfter) {
    const Node& closeUp = *sprite("SRV_Main_Table.png").parent();
    const Sprite& flash = sprite("white_bg.png");
    const Sprite& thingsOnTheDesk = sprite("SRV_Desk_Things.png");
    EXPECT_TRUE(thingsOnTheDesk.isShowing());
    for (const auto& [waiting, secondsToSwitch] :
         {std::pair{Stage::TapDesk, 0.9}, {Stage::CloseDrawer, 1.9}}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        ASSERT_TRUE(
            playUntil(*this, [&, stage = waiting] { return level().stage() == stage && !level().isBusy(); }));
        up();
        // Remembering the state before the tap lets one check serve both turns: the close-up
        // appears after TapDesk and disappears after CloseDrawer. The wait ends at the switch
        // itself, so the flash below is checked at that very moment.
        const bool wasShown = closeUp.isVisible();
        down(fingertip());
        EXPECT_NEAR(secondsUntil([&] { return closeUp.isVisible() != wasShown; }), secondsToSwitch, kAFrame);
        EXPECT_EQ(flash.opacity(), kOpaque);
        EXPECT_EQ(thingsOnTheDesk.isShowing(), waiting == Stage::TapDesk);
    }
}

TEST_F(StudyRoom, TheSpongeCleansADripFarBelowItsArrow) {
    playTo(Stage::ScrubbingWalls);
    const Sprite& slime = sprite("SRV_Wall_Dust_5.png");
    rubAt(toWork("SRV_Sponge_Use_1.png", {591, 550}), 30);  // the sponge on the long drip
    EXPECT_LT(slime.opacity(), kOpaque);
}

TEST_F(StudyRoom, TheRoomsTabletShowsTheSmearsOfItsCloseUpUntilTheyAreWiped) {
    const Sprite& smears = sprite("SRV_Tablet_Smears.png");
    playTo(Stage::PickNapkin);
    EXPECT_TRUE(smears.isShowing());
    playTo(Stage::TapVase);
    EXPECT_FALSE(smears.isShowing());
}

TEST_F(StudyRoom, TheTabletClosesBeforeTheVaseAndTheGrownFlowerEndsTheLevel) {
    playTo(Stage::TapVase);
    EXPECT_NEAR(secondsBusy(), 2.6, kAFrame);
    EXPECT_EQ(sprite("SRV_Tab.png").parent()->scale(), Scale(0));
    EXPECT_EQ(sprite("SRV_Tab_Bg.png").opacity(), 0);

    playTo(Stage::Watering);
    const Vec2 mistOnTheVase = toWork("SRV_Water_Spray_Use_1.png", sprite("SRV_F_Vas_1.png").position());
    // toWork has already made one move of its own where the finger happened to be. That move must
    // not count, or the watering would end one move early, within these 244.
    rubAt(mistOnTheVase, 244);
    EXPECT_EQ(level().stage(), Stage::Watering);
    rubAt(mistOnTheVase, 1);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 2.1, kAFrame);
}

}  // namespace
}  // namespace sudsworth::test
