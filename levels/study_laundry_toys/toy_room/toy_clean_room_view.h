#pragma once

#include <array>
#include <string>

#include "levels/common/to_do.h"
#include "levels/study_laundry_toys/cleaning_kit.h"

namespace sudsworth {

/// Something waits to be picked in one stage, and is held in the next.
enum class ToyRoomStage {
    PickFloorToy = 0,
    CarryingToBox,
    PickBoxedToy,
    CarryingToDrawer,
    PickZoomTool,
    CarryingZoomTool,
    PickCloseUpTool,
    Dusting,
    Spraying,
    PickTowel,
    Drying,
    PickSpiderBroom,
    SweepingWebs,
    PickPainting,
    CarryingPainting,
    PickMop,
    Mopping,
    PickBroom,
    SweepingCrumbs,
    PickDustpan,
    PushingDustpan,
    Scripted = 1000,
};

/// Level 5. The toys are boxed and shelved, the blackboard and two picture frames are cleaned close up, and
/// then the cobwebs, the torn paintings, the stains and the crumbs go.
///
/// room.cpp builds the scene, arrivals.cpp is what happens between chores, and touches.cpp hands each touch
/// to its chore: in toy_chores.cpp, close_up_chores.cpp or room_chores.cpp.
class ToyCleanRoomView final : public KitLevel<ToyRoomStage> {
public:
    static constexpr int kToys = 8;

    static ScenePtr createScene() { return Scene::holding<ToyCleanRoomView>(); }
    ToyCleanRoomView();

    /// Whether a toy (on the floor, or its copy in the drawer), a frame, a painting or a crumb has been dealt
    /// with.
    bool isDone(const Sprite& thing) const;

private:
    using Pair = std::array<Sprite*, 2>;
    using Toys = std::array<Sprite*, kToys>;

    /// The tools that open a close-up when they are carried to their dirt.
    enum ZoomTool { Duster, Spray };
    enum class Arrival {
        ToyBox = 1,
        FullToyBox,
        RoomTool,
        CloseUpTool,
        Towel,
        SpiderBroom,
        Dustbin,
        Mop,
        Broom,
    };
    enum class Departure { FullToyBox = 1, EmptyToyBox, Dustbin };
    enum class Cut {
        ToDrawer = 1,
        FromDrawer,
        ToBlackboard,
        FromBlackboard,
        ToFrame,
        FromFirstFrame,
        FromLastFrame,
    };

    static constexpr Vec2 kRoomToolSpot{941, 117};
    static constexpr Vec2 kCloseUpToolSpot{869, 140};
    static constexpr Vec2 kToyBoxSpot{891, 113};
    static constexpr Vec2 kTraySpot{907, 132};
    static constexpr Vec2 kTowelSpot{845, 168};
    static constexpr Vec2 kDustpanSpot{650, 253};
    /// What a move adds to the bar, in per cent, in a chore with one patch of dirt and in one with two.
    static constexpr double kWholeStep = 0.4048;
    static constexpr double kHalfStep = 0.2024;

    // room.cpp
    void buildRoom();
    void buildToys();
    void buildCloseUps();
    void buildTools();
    void buildEffects();
    Layer* addCloseUp(const std::string& background);
    Sprite* addOffstage(const std::string& picture, Vec2 workingPlace);

    // arrivals.cpp
    void ToolCome(Arrival arrival);
    void bringToyBox();
    void bringFullToyBox();
    void bringRoomTool();
    void bringCloseUpTool();
    void bringDustbin();
    void bringMop();
    void bringBroom();
    void bringIn(Sprite& tool, Stage stage);
    void ToolOut(Departure departure);
    void WhiteFlash_Effect(Cut cut);
    void switchView(Layer& view, const Action& change, Seconds pause, Arrival next);
    Action thenBring(Arrival arrival);
    Action thenCut(Cut cut);

    // touches.cpp
    void touchBegan() override;
    void moveHeld() override;
    void releaseHeld() override;
    bool pick(const Sprite& thing, Stage holding);
    void take(const Sprite& thing, Stage holding);
    /// Takes the first of `things` that is under the finger and not yet dealt with; `number` then says which.
    bool pickOneOf(const ToDoList& things, std::size_t& number, Stage holding);
    bool pickRubbingTool(Sprite& thumb, Sprite& use, Stage holding);
    void putBack(Sprite& thumb, Sprite& use);
    bool wearAway(Sprite& dirt, const RubSound& rubSound, double barStep);
    bool countOff(int total);
    void finishRubbing();
    void dismiss(Sprite& tool, const Action& next);
    void dismiss(Sprite& thumb, Sprite& use, const Action& next);

    // toy_chores.cpp
    void object_scalling();
    void beckonAfter(Seconds wait);
    /// The hand drags the next toy on the floor into the box.
    void hintFloorToy(Seconds wait);
    void pickFloorToy();
    void ToyPutInBox();
    void releaseFloorToy();
    void pickBoxedToy();
    /// The box hands out the next toy at a press anywhere on it.
    bool takeFromBox();
    void ToyPutInDrawer();
    /// The carried toy goes to its own place.
    void shelveToy();
    void releaseBoxedToy();
    /// The hand drags the next toy from the box onto its outline.
    void hintBoxedToy(Seconds wait);

    // close_up_chores.cpp
    void hintZoomTool(Seconds wait);
    /// The hand drags the close-up's tool onto the dirt that is left there.
    void hintCloseUpTool(Seconds wait);
    void ZoomLayer();
    void openBlackboard();
    void openFrame(std::size_t frame);
    void releaseZoomTool();
    void pickCloseUpTool();
    void Black_BordTool();
    void FrameDust_Remove();
    void finishCloseUpTool(const Action& next);
    void releaseCloseUpTool();
    void hintTowel(Seconds wait);
    void Towel_Tool();
    void releaseTowel();

    // room_chores.cpp
    void showRingsOn(const Pair& spots);
    void hideRings();
    /// The tool's working end is on dirt that still shows, where it is drawn.
    static bool isWorkedOn(const Sprite& tool, const Sprite& dirt);
    /// One move's work on each spot that the tool is on. True once both are clean.
    bool rubSpots(const Pair& spots, const Sprite& tool, const RubSound& rubSound, const std::string& burst);
    void pickSpiderBroom();
    void Spider_DustRemove();
    void hintSpiderBroom(Seconds wait);
    void releaseSpiderBroom();
    void pickMop();
    void hintMop(Seconds wait);
    void Mop_Tool();
    void releaseMop();
    void pickPainting();
    /// The hand drags the painting that is left into the dustbin.
    void hintPainting(Seconds wait);
    void Painting_Tool();
    void releasePainting();
    void pickBroom();
    void hintBroom(Seconds wait);
    void Broom_Tool();
    bool bristlesOn(const Sprite& crumb) const;
    void sweepUp(std::size_t crumb);
    void releaseBroom();
    void hintDustpan(Seconds wait);
    void DustPan_Tool();
    void releaseDustpan();

    ZoomTool zoom_tool = Duster;
    // The one being handled, counted from 0.
    std::size_t toy_number = 0;
    std::size_t zoomed_frame = 0;
    std::size_t painting_number = 0;

    // The room.
    Sprite* small_drawer = nullptr;
    Sprite* small_blackboard_dirt = nullptr;
    Pair small_frames{};
    Pair small_frame_dirt{};
    Pair cobwebs{};
    Pair floor_stains{};
    Pair paintings{};
    std::array<Sprite*, 3> crumbs{};
    /// Which toys are in the box and in the drawer, which frames have been sprayed, which paintings thrown
    /// away and which crumbs swept up.
    ToDoList toysBoxed_, toysShelved_, framesSprayed_, paintingsBinned_, crumbsSwept_;

    // The toys. A copy is what follows the finger, lies in the box and stands in the drawer.
    Toys floor_toys{};
    Toys toy_copies{};
    Toys toy_silhouettes{};
    std::array<ParticleSystem*, kToys> toy_sparkles{};
    Sprite* toy_box_back = nullptr;
    Sprite* toy_box_front = nullptr;

    // The close-ups, which cover the room.
    Layer* drawer_view = nullptr;
    /// A toy let go anywhere on its shelves goes to its own place there.
    Sprite* toy_cupboard = nullptr;
    Layer* blackboard_view = nullptr;
    Layer* frame_view = nullptr;
    Sprite* big_blackboard_dust = nullptr;
    Pair big_frames{};
    Pair big_frame_dirt{};
    /// Its opacity is the frame's wetness.
    Sprite* water_drops = nullptr;

    // The tools. A thumb waits to be picked; where there is a use sprite, that does the work.
    Pair zoom_tool_thumbs{};
    Pair closeup_tool_thumbs{};
    Pair zoom_use_sprites{};
    Sprite* towel_thumb = nullptr;
    Sprite* towel_use = nullptr;
    Sprite* spider_broom = nullptr;
    Sprite* dustbin_back = nullptr;
    Sprite* dustbin_front = nullptr;
    Sprite* mop_thumb = nullptr;
    Sprite* mop_use = nullptr;
    Sprite* broom = nullptr;
    Sprite* dustpan = nullptr;
    std::array<Sprite*, 3> pan_crumbs{};

    ParticleSystem* dust_particle = nullptr;
    ParticleSystem* spray_particle = nullptr;
    ParticleSystem* thumb_spray_particle = nullptr;
    ParticleSystem* mop_particle = nullptr;
    /// Over the cobwebs, and later over the stains.
    Pair web_rings{};
};

}  // namespace sudsworth
