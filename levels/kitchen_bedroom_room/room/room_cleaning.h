#pragma once

#include <array>

#include "levels/common/rub_off_surface.h"
#include "levels/kitchen_bedroom_room/tool_stage_level.h"

namespace sudsworth {

/// Level 9. A cottage room is cleared of garbage, mopped, swept and dusted, and then its window is sprayed
/// and rubbed clean in a close-up.
///
/// room.cpp builds the scene, steps.cpp begins each step and hands out the touches, and chores.cpp holds what
/// the tools do.
class RoomCleaning final : public ToolStageLevel {
public:
    enum Stage : int {
        PickGarbage = 1,
        CarryingGarbage,
        PickMop,
        Mopping,
        PickBroom,
        Sweeping,
        PickSpiderTool,
        RemovingWebs,
        PickWallDustTool,
        DustingWalls,
        PickShower,
        SprayingWindow,
        PickTowel,
        WipingWindow,
        Locked = kLocked,
    };

    static ScenePtr createScene() { return Scene::holding<RoomCleaning>(); }
    RoomCleaning();

    Stage stage() const { return static_cast<Stage>(stage_); }
    const ToDoList& garbage() const { return garbage_; }

private:
    /// The steps in the order of play.
    enum class Chore { Garbage = 1, WaterStains, FloorDust, Webs, WallDust, WetWindow, DryWindow };

    // room.cpp
    void buildDirt();
    void buildGarbage();
    void buildRoomTools();
    void buildCloseUp();
    Tool addTool(Stage waitingStage, const std::string& picture, const Setup& setup = {});

    // steps.cpp
    void ToolCome(Chore chore);
    /// What to run when a chore is over.
    Step onTo(Chore chore);
    void openCloseUp();
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void pickUpShower();
    void showGarbagePath(Seconds wait);
    void showBroomPath(Seconds wait);
    void showWindowPath(Seconds wait);
    void showTowelPath(Seconds wait);

    // chores.cpp
    void Tool1_Action();  // a piece of garbage to the bin
    void Tool2_Action();  // the mop on the water stains
    void Tool3_Action();  // the broom on the floor dust
    void Tool4_Action();  // the spider tool on the webs
    void Tool5_Action();  // the wall-dust tool on the wall dust
    void Tool6_Action();
    /// The drop that the shower's mist wets.
    Sprite* dropUnderMist() const;  // the shower on the window
    void Tool7_Action();            // the towel on the window
    void scrubSpots(const Tool& tool, Sprites spots, Chore next);
    void wipeDrops();
    void finishWindow();

    Tool mop_, broom_, spiderTool_, wallDustTool_, shower_, towel_;

    Container bin_;
    ToDoList garbage_;
    std::array<Sprite*, 4> waterStains_{};
    Sprite* floorDust_ = nullptr;
    std::array<Sprite*, 4> webs_{};
    std::array<Sprite*, 4> wallDust_{};
    Sprite* windowDust_ = nullptr;

    Sprite* closeUp_ = nullptr;
    RubOffSurface* glass_ = nullptr;
    /// They drip from the start, unseen until they are sprayed.
    std::array<Sprite*, 24> drops_{};
};

}  // namespace sudsworth
