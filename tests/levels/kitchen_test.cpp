/*
 * Plays the kitchen level and the table close-up that opens over it, and checks how tools, dirt,
 * hints, sounds and the progress bar answer to touches. The player brings the level to a stage,
 * often with the tool still in its hand, and the test then carries on with that finger or lifts
 * it. The Kitchen fixture works on the room; KitchenTable builds on it for the close-up, which has
 * stages of its own and lies above the paused room on the screen stack. Many expectations count
 * rubs, because dirt fades by a fixed step per move.
 */
#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"
#include "menus/coin_panal.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/ear.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBin{939, 100};
constexpr Vec2 kDustpanHome{861, 107};
/// On every tool from the broom on, while it waits.
constexpr Vec2 kToolHome{950, 100};
constexpr Vec2 kLevelButton{45, 720};
/// From the finger to what it carries.
constexpr Vec2 kLift{0, 110};
constexpr const char* kMusic = "background_music_01.mp3";
/// From the finger to where each tool works, as its picture marks it.
constexpr Vec2 kPanReach{30, -84};
// To work at a point P, the finger goes to P minus the tool's reach; the hint hand is checked
// against the same sum.
constexpr Vec2 kBristlesReach{0, -90};
constexpr Vec2 kMopReach{0, -73};
constexpr Vec2 kMistReach{-80, 105};
constexpr Vec2 kDusterReach{70, 110};

class Kitchen : public LevelTest<KitchenCleaning, 7> {
protected:
    // The stage's number is also the number in the tool's picture name, so renumbering the stages
    // would make this look up the wrong tool.
    Sprite& thumb(Stage stage) { return sprite(numbered("KV_thumbtool_%d.png", static_cast<int>(stage))); }
    // The cast is to a reference, so it throws if the sprite found is not a progress panel.
    float bar() { return dynamic_cast<ProgressPanel&>(sprite("QE_progress_bar_01.png")).percentage(); }

    // Lifts the finger at the end, so what is carried is let go at once.
    void drag(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up();
    }

    /// The player stops in the very frame in which the stage's tool leaves its hand.
    void finish(Stage stage) {
        playTo(stage);
        // The level is busy while the tool is held, so the first free frame is the one in which
        // the work ended. The finger is not lifted here.
        ASSERT_TRUE(playUntil(*this, [this] { return !level().isBusy(); }));
    }

    /// Where a hint leads to on a dirt: where it is drawn and seen, in the level's space.
    Vec2 drawnAt(const Sprite& dirt) { return level().fromScreen(spotOn(dirt).value()); }

    // The hand is fully opaque at the start of its path, and its position is read once it is
    // partly transparent, at the place it leads to.
    Vec2 handTarget(const char* picture = "Rof_hand_indicator_1.png") {
        const Sprite& pointer = sprite(picture);
        EXPECT_TRUE(waitUntil([&] { return pointer.opacity() > 0 && pointer.opacity() < kOpaque; }));
        return pointer.position();
    }

    // The arrow need not sit exactly on the thing; less than 21 units between their positions
    // counts as over it.
    bool arrowIsOver(const Sprite& thing) {
        const Sprite& arrow = sprite("Rof_arrow.png");
        return arrow.isVisible() && arrow.opacity() > 0 &&
               (arrow.position() - thing.position()).length() < 21;
    }
};

TEST_F(Kitchen, TrashGoesInWithTheFingerOnTheBinJustBelowItsRim) {
    // Carried well above the finger, the piece is then drawn above the bin, clear of it.
    const auto trash = hand().sprites("KV_Tool1_Dirt_%d.png", 8);
    wait(2s);
    for (Sprite* piece : trash) drag(piece->position(), {939, 125});
    wait(1s);
    for (const Sprite* piece : trash) EXPECT_FALSE(piece->isVisible()) << piece->pictureName();
}

TEST_F(Kitchen, TheArrowLeadsThroughTheTrashAndTheBinGivesWayToDustpanAndBroom) {
    const auto trash = hand().sprites("KV_Tool1_Dirt_%d.png", 8);
    EXPECT_NEAR(secondsUntil([&] { return arrowIsOver(*trash[0]); }), 1.5, 2 * kAFrame);
    drag(trash[0]->position(), kBin);
    // Let go far from the bin, this piece has to fly back to where it lay, and the arrow must then
    // point to it as the first one left.
    drag(trash[1]->position(), {500, 500});
    wait(1s);
    EXPECT_FALSE(trash[0]->isVisible());
    EXPECT_LT((trash[1]->position() - Vec2{452.295, 215.562}).length(), 0.001);
    EXPECT_TRUE(arrowIsOver(*trash[1]));
    drag(trash[2]->position(), {938.8, 164.86});  // the finger on the arrow's tip, the piece above it
    wait(1s);
    EXPECT_FALSE(trash[2]->isVisible());

    for (int i = 1; i < 8; ++i) drag(trash[i]->position(), kBin);  // all in the air at once
    recording.clear();
    wait(6s);
    EXPECT_EQ(recording.timesPlayed("Entry_SFX.mp3"), 3) << "the bin leaves and two tools come, once each";
    EXPECT_GT(thumb(Stage::Trash).boundingBox().left, kDesignSize.width);
    // The hand must stop where the pan's working point, not the finger, meets the dust: 30 to the
    // left of and 84 above the spot where the dust is drawn.
    EXPECT_LT((handTarget() - (drawnAt(sprite("KV_Dust_1.png")) - kPanReach)).length(), 0.001);
}

TEST_F(Kitchen, ThingsCaughtOnTheirWayBackStillComeToRestWhereTheyLay) {
    for (const auto& [stage, picture] : {std::pair(Stage::Trash, "KV_Tool1_Dirt_7.png"),
                                         std::pair(Stage::TidyUp, "Move_Item_Thumb_9.png")}) {
        playTo(stage);
        up();
        wait(0.5s);
        const Sprite& thing = sprite(picture);
        const Vec2 home = thing.position();
        drag(home, {300, 500});
        // The thing is on its way home now, so this touch meets it in flight. Home must remain the
        // place where it first lay, not the place where it was caught.
        tap(thing.position());
        wait(0.5s);
        EXPECT_LT((thing.position() - home).length(), 0.001) << picture;
    }
}

TEST_F(Kitchen, TheBroomSweepsOnlyThePileThatTheDustpanLiesBeside) {
    playTo(Stage::Dustpan);
    const Sprite& first = sprite("KV_Dust_1.png");
    const Sprite& second = sprite("KV_Dust_2.png");
    // The same picture is used twice: the first sprite is the pile on the floor, the last is the
    // dust lying in the pan.
    const Sprite& inPan = *sprites("KV_Dust_2.png").back();
    up();
    wait(2s);
    down(kToolHome);
    EXPECT_FALSE(level().isBusy()) << "the broom waits for the dustpan";
    up();

    // With the pan's reach of (30, -84) the pan works at (0, -4) from the pile, so it lies beside
    // the second pile and not the first.
    drag(kDustpanHome, second.position() + Vec2{-30, 80});
    EXPECT_LT((handTarget() - (second.position() - kBristlesReach)).length(), 0.001);
    down(kToolHome);
    // The bristles are 90 below the finger, so this puts them 25 above the first pile's position.
    // No pan is there, and the broom stays in the hand.
    move(first.position() + Vec2{0, 115});
    EXPECT_TRUE(level().isBusy());
    move(second.position() + Vec2{0, 115});
    // The waiting dustpan shows again once the sweeping is over. By then the swept pile is gone
    // from the floor and shows in the pan.
    EXPECT_NEAR(secondsUntil([this] { return thumb(Stage::Dustpan).isVisible(); }), 1.8, 2 * kAFrame);
    EXPECT_EQ(recording.timesPlayed("TV_Cream_Sound.mp3"), 4);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(inPan.isVisible());
}

// A tool that rests free takes a touch, whatever was picked up or praised a moment before.
TEST_F(Kitchen, TheBroomTakesATouchTheMomentTheDustpanLiesBesideAPile) {
    playTo(Stage::Dustpan);
    up();
    wait(2s);
    drag(kDustpanHome, sprite("KV_Dust_2.png").position() + Vec2{-30, 80});
    // Stops in the very first frame in which the broom can be taken; the touch below follows
    // without any wait.
    ASSERT_TRUE(waitUntil([this] { return level().canTake(Stage::Broom); }));
    down(kToolHome);
    EXPECT_EQ(level().stage(), Stage::Broom);
    EXPECT_TRUE(level().isBusy());
}

// A child takes the tool where the hand begins, goes along with it and rubs a little where it ends.
TEST_F(Kitchen, AFingerThatFollowsTheHandPutsEveryToolToWork) {
    struct Chore {
        Stage stage;
        std::vector<Sprite*> dirt;
    };
    // Tools with an empty list do their work in one go, so the end of the busy state shows it. The
    // others list the spots whose change shows that the tool has begun.
    const std::vector<Chore> chores{{Stage::Dustpan, {}},
                                    {Stage::Broom, {}},
                                    {Stage::PantrySpray, {}},
                                    {Stage::Mop, hand().sprites("A_dust_mop_%d.png", 9)},
                                    {Stage::WaterSpray, sprites("QE_Water_drop.png")},
                                    {Stage::Towel, hand().sprites("A_dust_towel_%d.png", 9)},
                                    {Stage::CobwebBrush, hand().sprites("A_dust_spider_%d.png", 3)}};
    const Sprite& pointer = sprite("Rof_hand_indicator_1.png");
    for (const Chore& chore : chores) {
        const Stage stage = chore.stage;
        playTo(stage);
        up();
        // Both opacity and picture are compared, since rubbed spots fade while a sprayed drop
        // changes its picture.
        const auto state = [&chore] {
            std::vector<std::pair<int, std::string>> all;
            for (const Sprite* spot : chore.dirt) all.emplace_back(spot->opacity(), spot->pictureName());
            return all;
        };
        // At full opacity the hand is where the tool is to be taken; the fading that handTarget
        // waits for next marks the other end of the path.
        ASSERT_TRUE(waitUntil([&] { return pointer.opacity() == kOpaque; }));
        const Vec2 from = pointer.position();
        const Vec2 to = handTarget();
        // The tool may still be sliding in while the hand already points, and a touch must find it
        // at rest.
        ASSERT_TRUE(waitUntil([&] { return thumb(stage).isVisible() && thumb(stage).isIdle(); }));
        const auto before = state();
        down(from);
        for (int step = 1; step <= 20; ++step) move(from + (to - from) * (step / 20.0));
        const auto hasGoneOn = [&] { return !level().isBusy() || state() != before; };
        // Goes round the corners of a square of 20 units about the goal, (10, 10), (-10, 10), (10,
        // -10), (-10, -10), and stops as soon as something has changed.
        for (int wiggle = 0; wiggle < 60 && !hasGoneOn(); ++wiggle) {
            move(to + Vec2{wiggle % 2 == 0 ? 10.0 : -10.0, wiggle % 4 < 2 ? 10.0 : -10.0});
        }
        EXPECT_TRUE(hasGoneOn()) << "stage " << static_cast<int>(stage);
    }
}

TEST_F(Kitchen, AToolCaughtOnItsWayHomeStaysInTheHand) {
    for (const Stage stage : {Stage::Dustpan, Stage::Broom, Stage::PantrySpray, Stage::WaterSpray}) {
        playTo(stage);
        const Sprite& waiting = thumb(stage);
        wait(1.1s);
        // The tool in the hand; a spray flickers between its two pictures.
        const Sprite* gliding = nullptr;
        // The tool may be drawn with either picture at this moment, so both are searched, leaving
        // out the sprite that waits at the tool's home.
        for (const char* pattern : {"KV_usetool_%d.png", "KV_thumbtool_%d.png"}) {
            for (const Sprite* each : sprites(numbered(pattern, static_cast<int>(stage)))) {
                if (each != &waiting) gliding = each;
            }
        }
        ASSERT_NE(gliding, nullptr);
        up();
        down(level().fromScreen(spotOn(*gliding).value()));  // where it is drawn on its way
        wait(0.5s);
        ASSERT_TRUE(level().isBusy());
        // The waiting sprite shows once the tool is home. Half a second after the catch it must
        // still be hidden, or the tool has slipped out of the hand.
        EXPECT_FALSE(waiting.isVisible()) << static_cast<int>(stage);
        EXPECT_EQ(sprite("Rof_hand_indicator_1.png").opacity(), 0);
    }
}

TEST_F(Kitchen, AFinishedToolCannotBePickedUpAgain) {
    for (const Stage stage : {Stage::Mop, Stage::WaterSpray, Stage::Towel, Stage::CobwebBrush}) {
        playTo(stage);
        const Sprite& waiting = thumb(stage);
        // Read while the tool is in the hand: the waiting sprite keeps the tool's place, and that
        // is where the second finger will tap.
        const Vec2 rest = waiting.position();
        finish(stage);
        // A second finger taps the tool's place in every frame until the tool has gone.
        recording.clear();
        // Ends when the tool has left on the right or when a pickup is heard, so a wrong pickup
        // cannot keep the loop going.
        while (waiting.position().x < kDesignSize.width && recording.timesPlayed("button_touch.mp3") == 0) {
            down(rest, 1);
            up(1);
        }
        EXPECT_EQ(recording.timesPlayed("button_touch.mp3"), 0) << static_cast<int>(stage);
        up();
    }
}

TEST_F(Kitchen, TheMopWorksEverySpotUnderItAndKeepsItsWorkWhenLetGo) {
    playTo(Stage::Mop);
    const auto spots = hand().sprites("A_dust_mop_%d.png", 9);
    recording.clear();
    // Gives (660, 158): the mop works 73 below the finger, at (660, 85), where spots 1, 3 and 6
    // overlap.
    constexpr Vec2 kOverSpots136 = Vec2{660, 85} - kMopReach;
    rubAt(kOverSpots136, 50);
    EXPECT_EQ(recording.timesPlayed("tooth_brush4.mp3"), 0) << "the first second after a pick is silent";
    rubAt(kOverSpots136, 165);
    // The 50 and 165 rubs make 215, one step each, which takes 255 down to 40. The next rub clears
    // the spot at once instead of going through the last 40 steps.
    EXPECT_EQ(spots[0]->opacity(), 40);
    rubAt(kOverSpots136, 1);
    up();
    for (const int done : {0, 2, 5}) EXPECT_EQ(spots[done]->opacity(), 0);
    EXPECT_EQ(recording.timesPlayed("tool_complete.mp3"), 1) << "three spots done in one move chime once";
    // Spot 2 is the first one not yet clean, so the hand turns to it next.
    EXPECT_LT((handTarget() - (drawnAt(*spots[1]) - kMopReach)).length(), 0.001);
    EXPECT_NEAR(bar(), 29.39, 0.01);
}

TEST_F(Kitchen, WhatTheTableCloseUpWipedIsGoneFromTheRoomAndTheTowelDoesTheRest) {
    const auto towelSpots = hand().sprites("A_dust_towel_%d.png", 9);
    playTo(Stage::Mop);
    EXPECT_EQ(sprite("KV_4_dust_pantry.png").opacity(), 0);
    for (std::size_t spot = 0; spot < towelSpots.size(); ++spot) {
        // Counted from 0, so these are spots 2 to 4, which lie on the table and were wiped in the
        // close-up before the mop came.
        const bool isOnTable = spot >= 1 && spot <= 3;
        EXPECT_EQ(towelSpots[spot]->opacity(), isOnTable ? 0 : kOpaque) << spot + 1;
    }
    finish(Stage::Towel);
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(level().stage(), Stage::Towel) << "the towel is done, though it wiped only six spots";
}

// Until the spray wets them, the dry drops show as pale, dashed drops, so that a child sees where to aim.
TEST_F(Kitchen, DryDropsShowOnlyWhileTheWaterSprayIsInPlay) {
    const auto drops = hand().sprites("QE_Water_drop.png");
    const auto shown = [&] {
        return std::ranges::count_if(drops, [](const Sprite* d) { return d->opacity() > 0; });
    };
    playTo(Stage::Mop);
    EXPECT_EQ(shown(), 0);
    wait(8s);  // the mop has come, and nothing has wetted the drops
    EXPECT_EQ(shown(), 0);
    finish(Stage::Mop);
    wait(4s);
    // All 28 drops are dry when the spray comes, and all of them show.
    EXPECT_EQ(std::ranges::count(drops, KitchenCleaning::kDryDrop, &Sprite::pictureName), 28);
    EXPECT_EQ(shown(), 28);
    finish(Stage::WaterSpray);
    // Once the spray is done the two drops that stayed dry are hidden again, leaving the 26 wet
    // ones.
    EXPECT_EQ(shown(), 26);
}

TEST_F(Kitchen, TwentySixDropsAreEnoughAndTheTowelLeavesNone) {
    // Wet drops are fully opaque, so counting full opacity leaves out both the dry drops and the
    // wiped ones.
    const auto wetDrops = [this] {
        return std::ranges::count(sprites("QE_Water_drop.png"), kOpaque, &Sprite::opacity);
    };
    finish(Stage::WaterSpray);
    EXPECT_EQ(wetDrops(), 26);
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre(kMusic));
    playTo(Stage::Towel);
    // A single rub here reaches two drops at once, which brings 26 down to 24.
    rubAt({315, 335}, 1);  // between the two drops under the stove
    EXPECT_EQ(wetDrops(), 24);
    finish(Stage::Towel);
    EXPECT_EQ(wetDrops(), 0);
    EXPECT_EQ(bar(), 100);
    wait(1.6s);
    EXPECT_EQ(bar(), 0);
}

TEST_F(Kitchen, AnItemFitsOnlyItsOwnPlaceWhichThenShowsInColour) {
    playTo(Stage::TidyUp);
    const Sprite& hook = sprite("Move_Item_Use_1.png");
    const Sprite& shelf = sprite("Move_Item_Use_2.png");
    letGo();
    wait(0.3s);
    EXPECT_TRUE(hook.isVisible());

    down(sprite("Move_Item_Thumb_2.png").position());
    // Holds item 2 over the place of item 1. It must not fit, and its own place on the shelf is
    // the one that shows, tinted, with the arrow over it.
    move(hook.position() - kLift);
    EXPECT_TRUE(shelf.isVisible() && shelf.color() != kWhite && arrowIsOver(shelf));
    up();
    EXPECT_FALSE(shelf.isVisible());

    // The second is picked up while the first is still in the air.
    wait(0.3s);
    drag(sprite("Move_Item_Thumb_1.png").position(), hook.position() - kLift);
    drag(sprite("Move_Item_Thumb_2.png").position(), shelf.position() - kLift);
    wait(0.5s);
    // The hook changes to a picture of its own once its item hangs there; places that are filled
    // are drawn in plain white, without the tint.
    EXPECT_EQ(hook.pictureName(), "Move_Item_Use_1_1.png");
    for (const Sprite* place : {&hook, &shelf}) EXPECT_TRUE(place->isVisible() && place->color() == kWhite);
    EXPECT_TRUE(arrowIsOver(sprite("Move_Item_Thumb_3.png")));
}

// The bananas go beside the apple on the fruit plate. Put away after it, their place shows over it while they
// are held, under the bananas themselves.
TEST_F(Kitchen, AHeldItemsPlaceShowsOverItemsPutAwayBeforeIt) {
    // Gives the place of a picture in the order of painting; a larger number is painted later and
    // so lies on top.
    const auto drawnAt = [this](const std::string& name) {
        // Kept as one local list, so that the iterators compared and subtracted below belong to
        // the same container.
        const std::vector<DrawItem> items = engine.paint().items;
        const auto drawn = std::ranges::find_if(items, [&name](const DrawItem& item) {
            const auto* picture = std::get_if<PictureDraw>(&item.content);
            return picture != nullptr && picture->picture->name == name;
        });
        EXPECT_NE(drawn, items.end()) << name;
        return drawn - items.begin();
    };
    playTo(Stage::TidyUp);
    letGo();
    wait(0.3s);
    const Sprite& applesPlace = sprite("Move_Item_Use_8.png");
    drag(sprite("Move_Item_Thumb_8.png").position(), applesPlace.position() - kLift);
    wait(0.5s);
    ASSERT_EQ(applesPlace.color(), kWhite);

    const Vec2 bananas = sprite("Move_Item_Thumb_6.png").position();
    down(bananas);
    // A small move is enough to have the item held and its place shown, without bringing it near
    // that place.
    move(bananas + Vec2{1, 1});
    EXPECT_GT(drawnAt("Move_Item_Use_6.png"), drawnAt("Move_Item_Use_8.png"));
    EXPECT_GT(drawnAt("Move_Item_Thumb_6.png"), drawnAt("Move_Item_Use_6.png"));
}

// The dry drops show where they are; the mist that meets one wets it.
TEST_F(Kitchen, SprayingEachDryDropWhereItShowsWetsIt) {
    const auto drops = hand().sprites("QE_Water_drop.png");
    playTo(Stage::WaterSpray);
    for (const Sprite* drop : drops) {
        // The spray is done before every drop is wet, and from then on there is no tool in the
        // hand to aim with.
        if (!level().isBusy()) break;
        if (drop->pictureName() == KitchenCleaning::kWetDrop) continue;  // wetted on the way to another
        ASSERT_EQ(drop->pictureName(), KitchenCleaning::kDryDrop);
        ASSERT_TRUE(waitUntil([&] { return drop->isShowing(); }));  // not between two drips
        // The mist falls 80 to the left of and 105 above the finger, so the finger goes 80 to the
        // right of and 105 below the drop.
        move(drop->position() - kMistReach);
        EXPECT_EQ(drop->pictureName(), KitchenCleaning::kWetDrop);
        EXPECT_EQ(drop->opacity(), kOpaque);
    }
    EXPECT_FALSE(level().isBusy());
}

TEST_F(Kitchen, PraisesInTurnButNeverOverItself) {
    const auto trash = hand().sprites("KV_Tool1_Dirt_%d.png", 8);
    for (const Sprite* piece : trash) {
        drag(piece->position(), kBin);
        // The second piece follows after one second, the later ones after two, so that the second
        // can arrive while the first word of praise is still being spoken.
        wait(piece == trash.front() ? 1s : 2s);
    }
    playTo(Stage::PantrySpray);

    constexpr std::string_view kPraise = "appreciation_sound_";
    std::string spoken;
    for (const std::string& sound : recording.sounds()) {
        // Takes the one character after the prefix, so a number of two digits would appear by its
        // first digit.
        if (sound.starts_with(kPraise)) spoken += sound.at(kPraise.size());
    }
    // Eleven chimes but ten words: one chime passes without praise, and the numbering does not
    // skip a word for it.
    EXPECT_EQ(recording.timesPlayed("tool_complete.mp3"), 11);
    EXPECT_EQ(spoken, "1234567891");
}

TEST_F(Kitchen, LogsTouchesAndWork) {
    std::vector<std::string> lines;
    const LogSink before = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    tap({10, 20.5});
    playTo(Stage::CobwebBrush);
    // The sink holds a reference to the local list, so the earlier sink must be back in place
    // before the test ends.
    setLogSink(before);
    for (const char* line : {"WaterDrop[1]->setPosition(Vec2(POSX*10.00,POSY*20.50));", "tmp_cnt 1944",
                             "counter 26", "tmp cnt 1945"}) {
        EXPECT_EQ(std::ranges::count(lines, line), 1) << line;
    }
}

class KitchenTable : public Kitchen {
protected:
    using TableStage = KitchanClean_Popup::Stage;
    /// Where each patch of the table is worked.
    static constexpr std::array<Vec2, 8> kPatchZones{{{473.621, 446.67},
                                                      {435.424, 60.209},
                                                      {585.964, 374.77},
                                                      {869.069, 132.108},
                                                      {864.575, 545.531},
                                                      {179.281, 242.204},
                                                      {160, 556},
                                                      {947.709, 266.919}}};

    // Hides the inherited playTo inside this class, while finish, defined in Kitchen, still calls
    // the inherited one. Until the close-up is open there is no such screen, so the pointer is
    // tested first.
    void playTo(TableStage stage) {
        ASSERT_TRUE(playUntil(*this, [&] {
            const auto* table = screen<KitchanClean_Popup>();
            return table != nullptr && table->stage() == stage;
        }));
    }

    // Uses a second finger, because the player may still be holding a tool with the first. The
    // stack is then three deep: kitchen, table and popup.
    void openPopup(Vec2 button) {
        tap(button, 1);
        wait(0.5s);
        ASSERT_EQ(stackDepth(), 3);
    }
    void tapOn(const std::string& picture) {
        tap(sprite(picture).screenBox().centre(), 1);
        wait(0.6s);
    }
};

TEST_F(KitchenTable, OpensOverThePausedKitchenWhichCarriesOnOnceItIsClean) {
    finish(Stage::PantrySpray);
    // The kitchen stays on the stack under the close-up, so this reference remains good until the
    // table is closed again.
    const Sprite& dust = sprite("KV_4_dust_pantry.png");
    EXPECT_NEAR(secondsUntil([this] { return stackDepth() == 2; }), 1.2, kAFrame);
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre(kMusic));

    playTo(TableStage::Done);
    // A Hand is made for the screen now on top, because the dirt to be looked at belongs to the
    // close-up and not to the kitchen.
    for (const Sprite* dirt : Hand(*this, *screen<Level>()).sprites("QE_TableItemsDust_%d.png", 8)) {
        EXPECT_EQ(dirt->opacity(), 0);
    }
    EXPECT_NEAR(secondsUntil([this] { return stackDepth() == 1; }), 3.4, 2 * kAFrame);
    EXPECT_THAT(recording.screens(), ElementsAre("KitchenCleaningView", "KitchanCleanPopupViewProcess"));
    // The pantry dust is still there when the kitchen comes back and vanishes before the child's
    // eyes, within 0.15 s.
    EXPECT_EQ(dust.opacity(), kOpaque);
    wait(0.15s);
    EXPECT_EQ(dust.opacity(), 0);
    EXPECT_LT((handTarget() - (drawnAt(sprite("A_dust_mop_1.png")) - kMopReach)).length(), 0.001);
}

TEST_F(KitchenTable, IsSprayedThenBrushedHalfCleanThenWiped) {
    constexpr Vec2 kTray{915, 178};
    constexpr Vec2 kFirstPatch{400, 520};
    playTo(TableStage::Spraying);
    rubAt(kScreenCentre, 244);
    EXPECT_THAT(speaker.audibleLoops(), Contains("A_cleaningSpray.mp3"));
    up();
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre(kMusic));
    wait(0.6s);
    // Takes the spray up again after it was let go: the 244 rubs made before still count, and one
    // more move brings the wetness to 245 and ends the spraying.
    drag(kTray, kScreenCentre);
    EXPECT_EQ(screen<KitchanClean_Popup>()->stage(), TableStage::PickBrush);
    EXPECT_EQ(sprite("QE_Water_drop.png").opacity(), 245);

    const Sprite& dirt = sprite("QE_TableItemsDust_1.png");
    playTo(TableStage::Brushing);
    rubAt(kFirstPatch, 127);
    EXPECT_EQ(dirt.opacity(), 128);
    // Brushing stops at 126 however long it goes on; the rest is left for the cloth.
    rubAt(kFirstPatch, 50);
    EXPECT_EQ(dirt.opacity(), 126);
    EXPECT_NEAR(bar(), 12.595, 0.01);
    up();
    // The hand leads from the brush to where, held there, it meets the next patch as drawn.
    const Level& table = *screen<Level>();
    const Sprite& pointer = sprite("hand_indicator_1.png");
    // Called for its wait alone: the hand is now at its goal, and the fingertip, not the sprite's
    // position, is what the test needs.
    handTarget("hand_indicator_1.png");
    const Vec2 end = table.fromScreen(pointer.markOnScreen().value().centre());
    const Sprite& next = sprite("QE_TableItemsDust_2.png");
    down(table.fromScreen(spotOn(sprite("QE_K_brush_panel.png")).value()));
    move(end);
    rubAt(end, 2);
    EXPECT_LT(next.opacity(), kOpaque);
    up();

    playTo(TableStage::Wiping);
    // From 126, 86 rubs leave 40, and the next one clears the patch.
    rubAt(kFirstPatch, 86);
    EXPECT_EQ(dirt.opacity(), 40) << "the faintest that still shows";
    rubAt(kFirstPatch, 1);
    EXPECT_EQ(dirt.opacity(), 0);
}

TEST_F(KitchenTable, TheSprayWetsTheClothWhereItsMistFallsAndTheBrushWhereItCanBeSeen) {
    playTo(TableStage::Spraying);
    const Sprite& spray = sprite("QE_K_SprayThumb.png");
    for (const Vec2 edge : {Vec2{1020, 6}, Vec2{6, 6}, Vec2{1020, 660}}) {
        const float before = bar();
        rubAt(edge, 2);
        ASSERT_TRUE(spray.markOnScreen());
        // In the close-up the spray is drawn so that its mist lies right at the finger, even at
        // the corners of the cloth.
        EXPECT_LT((spray.markOnScreen()->centre() - fingers().at(0)).length(), 0.001)
            << "its mist, at the finger";
        EXPECT_GT(bar(), before) << edge.x << ", " << edge.y;
    }
    const float before = bar();
    rubAt({512, 720}, 4);
    EXPECT_EQ(bar(), before) << "over the top strip";
    up();
    wait(0.6s);
    EXPECT_EQ(spray.pictureName(), "QE_K_SprayThumb.png") << "it rests with its trigger let go";

    playTo(TableStage::Brushing);
    const Sprite& patch = sprite("QE_TableItemsDust_2.png");
    // The bristles are drawn below the finger, so at y = 12 they are off the screen and must not
    // clean what the child cannot see being cleaned. At y = 90 they are in view.
    rubAt({435, 12}, 10);
    EXPECT_EQ(patch.opacity(), kOpaque) << "its bristles below the screen";
    rubAt({435, 90}, 10);
    EXPECT_LT(patch.opacity(), kOpaque);
}

// Patches 1 and 3 overlap: a tool between them works both, and they are done in the same move. Done last with
// the hanky, they burst together with the table's own burst.
TEST_F(KitchenTable, PatchesDoneTogetherAreHeardInTurn) {
    // About halfway between the zones of patches 1 and 3, (473.621, 446.67) and (585.964, 374.77).
    constexpr Vec2 kBetweenOneAndThree{529, 410};
    const Ear ear(*this, soundLength);
    const auto spoken = [this] {
        return std::ranges::count_if(recording.sounds(), [](const std::string& sound) {
            return sound.starts_with("appreciation_sound_");
        });
    };

    playTo(TableStage::Brushing);
    const auto dirt = Hand(*this, *screen<Level>()).sprites("QE_TableItemsDust_%d.png", 8);
    // 127 rubs leave both patches at 128, one rub short of brushed, so that the next move finishes
    // the two together.
    rubAt(kBetweenOneAndThree, 127);
    ASSERT_EQ(dirt[0]->opacity(), 128);
    ASSERT_EQ(dirt[2]->opacity(), 128);
    recording.clear();
    rubAt(kBetweenOneAndThree, 1);
    ASSERT_EQ(dirt[0]->opacity(), KitchanClean_Popup::kBrushed);
    ASSERT_EQ(dirt[2]->opacity(), KitchanClean_Popup::kBrushed);
    EXPECT_EQ(spoken(), 1);

    playTo(TableStage::Wiping);
    // 87 rubs clear a brushed patch, so 90 finish each of these; patches 1 and 3, at indices 0 and
    // 2, are kept for last.
    for (const std::size_t patch : {1, 3, 4, 5, 6, 7}) rubAt(kPatchZones[patch], 90);
    rubAt(kBetweenOneAndThree, 86);
    ASSERT_GT(dirt[0]->opacity(), 0);
    wait(1s);  // past any word of praise
    recording.clear();
    // This one rub clears the last two patches and so the whole table, which sets off all three
    // bursts in the same move.
    rubAt(kBetweenOneAndThree, 1);
    ASSERT_EQ(screen<KitchanClean_Popup>()->stage(), TableStage::Done);
    EXPECT_EQ(spoken(), 1) << "three bursts at once, one word of praise";
    // Gives the sounds time to play out before the ear is asked about faults.
    wait(4s);
    EXPECT_THAT(ear.faults(), IsEmpty());
}

TEST_F(KitchenTable, NoAndCloseLeadBackToTheTable) {
    playTo(TableStage::Spraying);
    for (const auto& [button, exit] :
         {std::pair(kLevelButton, "New_No.png"), std::pair(coin_panal::kPlayMoreSlot, "QE_Newcancel.png")}) {
        openPopup(button);
        tapOn(exit);
        EXPECT_EQ(screenName(), "KitchanClean_Popup");
        EXPECT_EQ(stackDepth(), 2);
        EXPECT_TRUE(speaker.isAudible(kMusic));
        // Lets the close-up settle before the next button is tried.
        wait(1s);
    }
    EXPECT_TRUE(solve(*this));
}

TEST_F(KitchenTable, YesOrAChosenLevelReleasesTheKitchenToo) {
    struct Way {
        Vec2 button;
        const char* choice;
        const char* screen;
    };
    for (const Way& way : {Way{kLevelButton, "New_Yes.png", "LevelScreenScrollNew"},
                           Way{coin_panal::kPlayMoreSlot, "Exit_Level_12.png", "BikeCleaningView"}}) {
        // The choice made in the turn before has left the level, so each way starts from a newly
        // opened one.
        openLevel(7);
        playTo(TableStage::Spraying);
        openPopup(way.button);
        tapOn(way.choice);
        EXPECT_EQ(screenName(), way.screen);
        // A single screen is left, so the kitchen that lay under the table has gone as well as the
        // table and the popup.
        EXPECT_EQ(stackDepth(), 1);
        EXPECT_THAT(speaker.audibleLoops(), ElementsAre(kMusic));
    }
}

TEST_F(KitchenTable, ItsButtonsCannotRaceItsClosing) {
    // In frames before the pop. The level button silences the game at once, but opens its popup 24 later.
    for (const auto& [button, lead] : {std::pair(kLevelButton, 24), std::pair(kLevelButton, 12),
                                       std::pair(coin_panal::kPlayMoreSlot, 1)}) {
        openLevel(7);
        playTo(TableStage::Done);
        recording.clear();
        waitUntil([this] { return recording.timesPlayed("cheer.mp3") > 0; });
        // The table closes 120 frames after the cheer, so leads of 24, 12 and 1 tap after 96, 108
        // and 119 frames. With 24 the popup falls due just as the table closes, with 12 shortly
        // after.
        for (int frames = 120 - lead; frames > 0; --frames) step();
        ASSERT_EQ(stackDepth(), 2);
        tap(button, 1);
        wait(1s);
        // The closing wins: the kitchen is on top, no popup has opened over it, and the music
        // silenced by the level button is playing again.
        EXPECT_EQ(screenName(), "KitchenCleaning") << lead;
        EXPECT_TRUE(speaker.isAudible(kMusic)) << lead;
    }
}

}  // namespace
}  // namespace sudsworth::test
