#include <algorithm>

#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "tests/levels/level_fixture.h"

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
    Vec2 fingertip() { return pointer().position() + Vec2{30, 40}; }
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
    bool showsDirt(const std::string& dust, int x, int y) {
        return (surface(dust).stencil().mask().coverage(x, y) == 0) == surface(dust).isInverted();
    }
};

TEST_F(StudyRoom, ATouchWhereTheHandPointsBeginsEveryChore) {
    using enum StudyRoomView::Stage;
    for (const Stage waiting : {PickTrash, PickWebRemover, PickSpray, PickWiper, PickSponge, PickBook,
                                TapBall, TapDesk, OpenDrawer, PickTableItem, CloseDrawer, PickBroom, TapCup,
                                PickMop, TapTablet, PickSmallSpray, PickNapkin, TapVase, PickWaterSpray}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        ASSERT_TRUE(playUntil(*this, [&] { return level().stage() == waiting && !level().isBusy(); }));
        up();
        ASSERT_EQ(pointer().opacity(), kOpaque);
        down(fingertip());
        EXPECT_EQ(level().stage(), stageAfter(waiting));
        EXPECT_EQ(pointer().opacity(), 0);
    }
}

TEST_F(StudyRoom, TrashGoesBackIfLetGoAndIntoTheBinOnlyOnce) {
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
    EXPECT_EQ(pointer().opacity(), 0) << "the child who let go knows what to pick";

    down(home);
    move({900, 100});
    letGo();
    EXPECT_FALSE(item.isVisible());
    down(item.position());
    EXPECT_EQ(level().stage(), Stage::PickTrash);
}

TEST_F(StudyRoom, EachSprayAndTheMopTake245MovesOnTargetAndFallSilent) {
    const struct {
        Stage stage;
        Vec2 finger;
        double secondsToNext;
    } chores[] = {{Stage::SprayingWindow, {300, 480}, 2.8},
                  {Stage::Mopping, {540, 200}, 1.7},
                  {Stage::SprayingTablet, {512, 384}, 2.8}};
    for (const auto& chore : chores) {
        SCOPED_TRACE(static_cast<int>(chore.stage));
        playTo(chore.stage);
        rubAt({1015, 760}, 20);
        rubAt(chore.finger, 100);
        letGo();
        EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
        EXPECT_NEAR(panel().percentage(), 40, 0.01);
        down(kTray);
        rubAt(chore.finger, 144);
        EXPECT_EQ(level().stage(), chore.stage);
        rubAt(chore.finger, 1);
        EXPECT_EQ(level().stage(), stageAfter(chore.stage));
        EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
        EXPECT_NEAR(secondsBusy(), chore.secondsToNext, kAFrame);
        EXPECT_EQ(panel().percentage(), 0);
    }
}

TEST_F(StudyRoom, TheMopAndTheWaterWorkFromWhereAChildHoldsThem) {
    playTo(Stage::Mopping);
    rubAt(sprite("SRV_Coffee_Dust.png").position(), 245);  // the finger on the puddle, not the mop's head
    EXPECT_EQ(level().stage(), Stage::TapTablet);

    playTo(Stage::Watering);
    rubAt({720, 440}, 245);  // the end of the jet on the flower
    EXPECT_EQ(level().stage(), Stage::Finished);
}

TEST_F(StudyRoom, AFinishedWebCountsNoMoreAndLosesItsArrowForGood) {
    playTo(Stage::RemovingWebs);
    EXPECT_EQ(arrowsShowing(), 4);
    recording.clear();
    rubAt({873, 347}, 200);
    EXPECT_EQ(sprite("SRV_Web_3.png").opacity(), 3);
    EXPECT_NEAR(panel().percentage(), 25, 0.01);
    EXPECT_EQ(recording.timesPlayed("Web_Clean.mp3"), 3);
    letGo();
    EXPECT_EQ(arrowsShowing(), 0);
    down(kTray);
    EXPECT_EQ(arrowsShowing(), 3);

    playTo(Stage::ScrubbingWalls);
    EXPECT_EQ(arrowsShowing(), 6);
}

TEST_F(StudyRoom, TheWiperClearsItsPathAndTheRestGoesAtThe61stCheckPoint) {
    const std::string glass = "SRV_Galss_Dust.png";
    playTo(Stage::WipingWindow);
    EXPECT_LT(panel().boundingBox().right, 0);
    move({100, 520});
    move({340, 520});  // one fast stroke
    letGo();
    for (int x = 240; x <= 340; ++x) EXPECT_FALSE(showsDirt(glass, x, 580)) << x;
    EXPECT_TRUE(showsDirt(glass, 345, 580));
    EXPECT_TRUE(showsDirt(glass, 300, 535));
    EXPECT_EQ(wetness(), 255 - 4 * 9);

    down(kTray);
    for (const int y : {520, 440, 370}) {  // all but the bottom row and two points of the one above
        for (const int x : {280, 345, 410}) {
            if (y != 370 || x != 410) move({x, y});
        }
    }
    EXPECT_EQ(wetness(), 255 - 4 * 57);
    move({360, 370});
    EXPECT_EQ(wetness(), 255 - 4 * 60);
    EXPECT_EQ(level().stage(), Stage::WipingWindow);
    move({410, 370});
    EXPECT_EQ(level().stage(), Stage::PickSponge);
    EXPECT_FALSE(showsDirt(glass, 430, 395));
    EXPECT_EQ(wetness(), 0);
}

TEST_F(StudyRoom, TheNapkinClearsWhereItsClothPassesAndTakesUpTheDirt) {
    const std::string screen = "SRV_Tab_Dust.png";
    playTo(Stage::WipingTablet);
    const Sprite& dirtOnNapkin = sprite("SRV_Dust_Use.png");
    move({100, 450});  // beside the screen: nothing is wiped, but two check points are met
    move({300, 450});
    for (const int y : {503, 525, 548}) {  // the cloth reaches 50 to 100 above the finger, and 50 to its left
        for (int x = 150; x <= 298; ++x) EXPECT_FALSE(showsDirt(screen, x, y)) << x << ", " << y;
    }
    for (const Vec2 beyond : {Vec2{305, 525}, Vec2{200, 496}, Vec2{200, 554}}) {
        EXPECT_TRUE(showsDirt(screen, beyond.x, beyond.y)) << beyond.x << ", " << beyond.y;
    }
    EXPECT_EQ(dirtOnNapkin.opacity(), 4 * 6);

    for (int row = 0; row < 7 && level().stage() == Stage::WipingTablet; ++row) {
        for (int column = 0; column < 10; ++column) move({181.0 + 73 * column, 553.0 - 73 * row});
    }
    EXPECT_EQ(level().stage(), Stage::TapVase);
    EXPECT_FALSE(showsDirt(screen, 800, 200));
    EXPECT_EQ(dirtOnNapkin.opacity(), kOpaque);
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
    move({99, 494});
    EXPECT_NEAR(secondsBusy(), 0.6, kAFrame);
    EXPECT_EQ(level().stage(), Stage::PickBook);
    EXPECT_TRUE(sprite("SRV_Book_2.png").isVisible());
    EXPECT_FALSE(sprite("SRV_Book_1.png").isVisible());
}

TEST_F(StudyRoom, TheBallsMayBeTappedInAnyOrder) {
    ASSERT_TRUE(playUntil(*this, [this] { return level().stage() == Stage::TapBall && !level().isBusy(); }));
    up();
    down(sprite("SRV_Ball_Floor_3.png").position());
    EXPECT_NEAR(secondsBusy(), 1.6, kAFrame);
    EXPECT_TRUE(sprite("SRV_Ball_3.png").isVisible());
    EXPECT_EQ(level().stage(), Stage::TapBall);
    EXPECT_EQ(fingertip(), sprite("SRV_Ball_Floor_1.png").position());
}

TEST_F(StudyRoom, TheDeskCloseUpOpensAndClosesWhileTheScreenIsWhite) {
    const Node& closeUp = *sprite("SRV_Main_Table.png").parent();
    const Sprite& flash = sprite("white_bg.png");
    for (const auto& [waiting, secondsToSwitch] :
         {std::pair{Stage::TapDesk, 0.9}, {Stage::CloseDrawer, 1.9}}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        ASSERT_TRUE(
            playUntil(*this, [&, stage = waiting] { return level().stage() == stage && !level().isBusy(); }));
        up();
        const bool wasShown = closeUp.isVisible();
        down(fingertip());
        EXPECT_NEAR(secondsUntil([&] { return closeUp.isVisible() != wasShown; }), secondsToSwitch, kAFrame);
        EXPECT_EQ(flash.opacity(), kOpaque);
    }
}

TEST_F(StudyRoom, TheTabletClosesBeforeTheVaseAndTheGrownFlowerEndsTheLevel) {
    playTo(Stage::TapVase);
    EXPECT_NEAR(secondsBusy(), 2.6, kAFrame);
    EXPECT_EQ(sprite("SRV_Tab.png").parent()->scale(), Scale(0));
    EXPECT_EQ(sprite("SRV_Tab_Bg.png").opacity(), 0);

    playTo(Stage::Watering);
    rubAt({640, 420}, 244);
    EXPECT_EQ(level().stage(), Stage::Watering);
    rubAt({640, 420}, 1);
    EXPECT_NEAR(secondsUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; }), 2.1, kAFrame);
}

}  // namespace
}  // namespace sudsworth::test
