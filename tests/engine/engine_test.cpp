/*
 * Runs the engine as a game would and checks what comes out: notes left by callbacks, sounds at
 * the speaker, items painted and files reported as missing. The fixture's tests set something up,
 * let time pass with wait, frames or step, and then look, because scene changes, actions and
 * posted functions take effect only as frames run. Saved keys, picture counts and placed marks are
 * tested on their own, without a running scene.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/skeleton.h"
#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Scenes = EngineTest;

TEST_F(Scenes, ChangeAtTheFramesEndAndStartTheirActionsWhenEntered) {
    ScenePtr last = Scene::holding<Layer>();
    // This half second belongs to a scene not yet entered, so the wait below must not use it up.
    last->screen()->run(after(0.5s, noting("entered")));
    wait(1s);
    // Both replacements are asked for within one frame, and the later one wins. The old scene
    // lives to the end of that frame, so the next action in the sequence still leaves its note.
    layer->run(sequence(call([&] {
                            director().replace(Scene::holding<Layer>());
                            director().replace(std::move(last));
                        }),
                        note("outlived")));
    wait(0.5s);
    EXPECT_THAT(notes, ElementsAre("outlived"));
    // The old scene took the first frame of the half second, so the new one needs one frame more
    // to complete its own.
    frames(1);
    EXPECT_THAT(notes, ElementsAre("outlived", "entered"));
    EXPECT_EQ(stackDepth(), 1);
}

TEST_F(Scenes, APushPausesWhatIsBelowAndReplacingAllFreesItsPictures) {
    addSquare(*layer)->run(after(1s, noting("action")));
    layer->scheduleOnce("once", 1s, noting("selector"));
    audio().loop("background_music_01.mp3");
    director().push(Scene::holding<Layer>());
    director().push(Scene::holding<Layer>());
    // Five times what the action and the selector need: a scene still running under the others
    // would have left its notes.
    wait(5s);
    EXPECT_EQ(stackDepth(), 3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3")) << "the music plays on";
    // Two pops undo the two pushes. The third finds only the bottom scene, which has to stay, as
    // the notes expected next come from its action and selector.
    for (int i = 0; i < 3; ++i) director().pop();
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("action", "selector"));

    director().push(Scene::holding<Layer>());
    // Asked for before the push has taken effect, so it must do away with that waiting scene as
    // well as the shown one.
    director().replaceAll(Scene::holding<Layer>());
    step();
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_THAT(assets().livePictures(), IsEmpty());
}

using Time = EngineTest;

TEST_F(Time, CatchesUpALittleAfterAStallAndNotAtAllAfterTheBackground) {
    // advance returns how many frames it ran. The first 0.01 s is less than a frame but is kept,
    // and with the second makes 0.02 s, enough for one. A stall of 60 s is cut to 5 frames, and
    // the same 60 s after the background to none.
    EXPECT_EQ(engine.advance(0.01s), 0);
    EXPECT_EQ(engine.advance(0.01s), 1);
    EXPECT_EQ(engine.advance(60s), 5);
    engine.enterBackground();
    EXPECT_TRUE(speaker.suspended);
    engine.enterForeground();
    EXPECT_FALSE(speaker.suspended);
    EXPECT_EQ(engine.advance(60s), 0);
}

TEST_F(Time, AFunctionPostedFromAnotherThreadRunsInTheNextFrame) {
    // Joining first makes sure that the function has been posted when notes is read, and that no
    // two threads touch the list at once.
    std::thread([this] { postToEngineThread(noting("posted")); }).join();
    EXPECT_THAT(notes, IsEmpty());
    frames(2);
    EXPECT_THAT(notes, ElementsAre("posted"));
}

using Sounds = EngineTest;

TEST_F(Sounds, PauseAllTouchesOnlyWhatIsPlayingAndStaleIdsAreHarmless) {
    const SoundId music = audio().loop("background_music_01.mp3", 0.3);
    const SoundId over = audio().play("touch_.mp3");
    audio().stop(over);
    audio().pauseAll();
    // Started after pauseAll, so it must be heard: the pause holds for the sounds of that moment,
    // not for later ones.
    const SoundId later = audio().play("cheer.mp3");
    for (const SoundId stale : {kNoSound, over, -1, 999}) audio().stop(stale);

    // A paused loop still counts as looping, although the speaker is silent.
    EXPECT_TRUE(audio().isLooping(music));
    EXPECT_FALSE(audio().isLooping(later));
    EXPECT_THAT(speaker.audibleLoops(), IsEmpty());
    EXPECT_TRUE(speaker.isAudible("cheer.mp3"));
    audio().resumeAll();
    EXPECT_THAT(speaker.audibleLoops(), ElementsAre("background_music_01.mp3"));
    audio().stopAll();
    EXPECT_FALSE(audio().isLooping(music));
    // No frame has passed since the first touch_.mp3, yet this one gets a new id: a stopped sound
    // is not handed back, and ids keep growing.
    EXPECT_GT(audio().play("touch_.mp3"), later);
}

TEST_F(Sounds, AnEffectStartedTwiceInOneFrameIsHeardOnce) {
    const SoundId first = audio().play("tool_complete.mp3");
    EXPECT_EQ(audio().play("tool_complete.mp3"), first);
    EXPECT_NE(audio().play("magical_sound_1.mp3"), first);
    const SoundId loop = audio().loop("drop.mp3");
    EXPECT_NE(audio().loop("drop.mp3"), loop) << "a loop is its caller's own";
    EXPECT_EQ(recording.timesPlayed("tool_complete.mp3"), 1);

    frames(1);
    // Merging lasts for one frame. After it the same file is a new sound with a larger id.
    EXPECT_GT(audio().play("tool_complete.mp3"), first);
    EXPECT_EQ(recording.timesPlayed("tool_complete.mp3"), 2);
}

TEST(SavedKeys, LastAcrossRunsAndOutliveAFailedWriteInMemory) {
    MemoryStorage storage;
    UserDefaults keys(storage);
    keys.setInt("plays", 3);
    keys.setBool("rated", true);
    storage.writable = false;
    // This write fails, so 4 is held in memory alone while the storage keeps the text with 3. keys
    // goes on answering 4, and nextRun, which starts from the storage, answers 3.
    keys.setInt("plays", 4);
    EXPECT_EQ(keys.getInt("plays"), 4);

    const UserDefaults nextRun(storage);
    EXPECT_EQ(nextRun.getInt("plays"), 3);
    EXPECT_TRUE(nextRun.getBool("rated"));
    EXPECT_EQ(nextRun.getInt("absent"), 0);
}

TEST(SavedKeys, ADamagedTextIsSetAside) {
    // In the fourth text a is a proper number, yet 0 is read: one value of a wrong kind discards
    // the whole text. 99999999999 is past 2147483647, the most a 32-bit int can hold.
    for (const char* damaged : {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": "x"})", R"({"a": 99999999999})"}) {
        MemoryStorage storage;
        storage.text = damaged;
        EXPECT_EQ(UserDefaults(storage).getInt("a"), 0);
        EXPECT_EQ(storage.setAsideText, damaged);
    }
}

TEST_F(OwnAssets, FaultyFilesAreReportedOnceAndStandInAsEmpty) {
    writeArm();
    for (const char* name : {"bad.png", "bad.plist", "bad.json"}) write(name, "<plist>{ nonsense");
    // Well-formed JSON, but the parent b is not among the bones.
    write("orphan.json", R"({"bones": [{"name": "a", "parent": "b"}], "slots": [], "animations": {}})");
    // The second round asks for the same names, and the list at the end still holds each once, in
    // the order of first use.
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* name : {"gone.png", "bad.png"})
            EXPECT_EQ(layer->addSprite(name, {})->size(), Size{});
        // A faulty file still yields a node, so the calls chained here and below need no check for
        // null.
        for (const char* name : {"gone.plist", "bad.plist"}) layer->addParticles(name, {})->setDuration(1s);
        for (const char* name : {"bad.json", "orphan.json"}) {
            layer->add<Skeleton>(name, "arm.atlas")->play("wave", Skeleton::Playback::Loop);
        }
        EXPECT_TRUE(audio().isLooping(audio().loop("gone.mp3")));
    }
    wait(1s);
    EXPECT_THAT(engine.paint().items, IsEmpty());
    EXPECT_THAT(recording.missing(), ElementsAre("gone.png", "bad.png", "gone.plist", "bad.plist", "bad.json",
                                                 "orphan.json", "gone.mp3"));
}

// A window's renderer outlives the engine it draws and loads ahead only when the count of pictures opened is
// new to it: the next engine's, had it started again from 0, would reach a count it had seen and leave its
// pictures to be decoded one by one as they are first drawn, in play.
TEST(Pictures, EachEnginesOpeningsAreNewToARendererThatDrewAnother) {
    std::vector<PictureRef> held;
    std::vector<int> counts;
    for (int engines = 0; engines < 2; ++engines) {
        // Each engine opens a single picture, so counts kept per engine would be 1 and 1.
        engine::Assets assets(builtAssets());
        held.push_back(assets.picture("CloseNormal.png"));
        counts.push_back(assets.picturesOpened());
    }
    EXPECT_NE(counts[0], counts[1]);
}

TEST_F(OwnAssets, AMarkGoesWhereItsSpriteIsPutTurnedAndFlipped) {
    // The 48 x 48 picture's right-hand quarter, below its middle.
    write("marks.json", R"({"CloseNormal.png": {"shape": "box", "box": [36, 12, 48, 24]}})");
    struct Case {
        engine::Setup setup;
        bool flipped;
        Vec2 centre;
        Rect hull;
    };
    // In the first case the picture's corner is at 200 - 24 = 176, so the box runs from 176 + 36 =
    // 212 to 224 across and from 188 to 200 up. Rotation is clockwise: by 90 the centre's offset
    // (18, -6) becomes (-6, -18), which gives (194, 182).
    const auto cases = std::to_array<Case>({
        {{}, false, {218, 194}, {212, 188, 224, 200}},
        {{.anchor = Vec2{0, 0}}, false, {242, 218}, {236, 212, 248, 224}},
        {{.scale = {2, 1}}, false, {236, 194}, {224, 188, 248, 200}},
        {{.scale = {-1, 1}}, false, {182, 194}, {176, 188, 188, 200}},
        {{}, true, {182, 194}, {176, 188, 188, 200}},
        {{.rotation = 90}, false, {194, 182}, {188, 176, 200, 188}},
    });
    for (const Case& each : cases) {
        Sprite* sprite = addSquare(*layer, {200, 200}, each.setup);
        sprite->setFlippedX(each.flipped);
        const std::optional<PlacedMark> mark = sprite->mark();
        ASSERT_TRUE(mark.has_value());
        EXPECT_LT((mark->centre() - each.centre).length(), 1e-9);
        const Rect hull = mark->hull();
        for (const auto& [got, wanted] : {std::pair{hull.left, each.hull.left},
                                          {hull.bottom, each.hull.bottom},
                                          {hull.right, each.hull.right},
                                          {hull.top, each.hull.top}}) {
            EXPECT_NEAR(got, wanted, 1e-9);
        }
        EXPECT_TRUE(mark->contains(each.centre));
        EXPECT_FALSE(mark->contains({200, 200}));
    }
    EXPECT_THAT(recording.missing(), IsEmpty());
}

TEST(PlacedMarks, AnEllipseOrATurnedBoxMeetsOnlyTheBoxesItReaches) {
    // Half axes of 10 and 5, turned by 90, reach 5 across and 10 up from (100, 100). The corner
    // (102, 106) gives 0.16 + 0.36 = 0.52, under 1 and so inside. (104, 108) gives 0.64 + 0.64 =
    // 1.28, outside, although the hull reaches 105 and 110.
    const PlacedMark round{{Mark::Shape::Ellipse, {-10, -5, 10, 5}}, Affine::placing({100, 100}, 1, 90)};
    EXPECT_TRUE(round.meets({102, 106, 120, 120})) << "within the turned ellipse";
    EXPECT_FALSE(round.meets({104, 108, 120, 120})) << "in its hull's corner only";
    EXPECT_FALSE(round.meets({106, 80, 120, 120})) << "beside it";
    EXPECT_TRUE(round.meets({0, 0, 200, 200})) << "around it";
    // Turned by 45, the square holds the points whose distances across and up add up to at most
    // 14.14: (110, 110) has 20, (100, 110) has 10.
    const PlacedMark box{{Mark::Shape::Box, {-10, -10, 10, 10}}, Affine::placing({100, 100}, 1, 45)};
    EXPECT_FALSE(box.meets({110, 110, 120, 120})) << "in the hull's corner, off the turned box";
    EXPECT_TRUE(box.meets({100, 110, 101, 120}));
}

TEST_F(OwnAssets, ADamagedFileOfMarksIsReportedAndMarksNothing) {
    // star is no shape the reader accepts. The sprite is still made, but without a mark.
    write("marks.json", R"({"CloseNormal.png": {"shape": "star", "box": [0, 0, 1, 1]}})");
    EXPECT_FALSE(addSquare(*layer)->mark().has_value());
    EXPECT_THAT(recording.missing(), ElementsAre("marks.json"));
}

TEST_F(OwnAssets, ASkeletonsBonesCarryItsSlotsThroughAnAnimation) {
    writeArm();
    auto* arm = layer->add<Skeleton>("arm.json", "arm.atlas");
    arm->setPosition({300, 300});
    // Takes the first item painted, which is the hand as long as the arm is alone on the layer.
    const auto distanceOfHandFrom = [this](Vec2 point) {
        const DrawItem& hand = engine.paint().items.at(0);
        return (hand.toScreen(std::get<PictureDraw>(hand.content).part.centre()) - point).length();
    };
    EXPECT_LT(distanceOfHandFrom({300, 400}), 0.01);

    arm->setTimeScale(2);
    arm->play("wave", Skeleton::Playback::Once);
    // At double speed 1.5 s play 3 s of a 2 s animation. Once holds the last pose, 90 degrees
    // clockwise, with the hand to the right of the root. Loop is 1 s into its second round, at 45
    // degrees: 300 + 100 x 0.7071 = 370.71 both ways.
    wait(1.5s);
    EXPECT_LT(distanceOfHandFrom({400, 300}), 0.01);
    arm->play("wave", Skeleton::Playback::Loop);
    wait(1.5s);
    EXPECT_LT(distanceOfHandFrom({370.71, 370.71}), 0.01);

    // A slot the skeleton does not have is passed over.
    arm->setSlotAlpha("no such slot", 0);
    arm->setSlotAlpha("hand", 0);
    EXPECT_THAT(engine.paint().items, IsEmpty());
}

}  // namespace
}  // namespace sudsworth::test
