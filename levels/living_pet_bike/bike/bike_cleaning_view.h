#pragma once

#include <array>
#include <string_view>

#include "levels/common/tray_level.h"

namespace sudsworth {

/// Level 12. A motorbike is uncovered, brushed, foamed, rinsed, dried, scrubbed, polished and fuelled.
///
/// room.cpp builds the scene, tools.cpp brings the tools and takes them away, chores.cpp is what they do.
class BikeCleaningView final : public TrayLevel {
public:
    /// Tool n waits in stage 2n and is in use in stage 2n + 1.
    enum class Stage {
        TapCover = 1,
        PickBrush,
        Brushing,
        PickSponge,
        Foaming,
        PickShower,
        Rinsing,
        PickTowel,
        Drying,
        PickTyreBrush,
        ScrubbingTyres,
        PickPolisher,
        Polishing,
        PickNozzle,
        CarryingNozzle,
        Fuelling,
    };

    static ScenePtr createScene() { return Scene::holding<BikeCleaningView>(); }
    BikeCleaningView();

    Stage stage() const { return stage_; }

    /// The part of the bike's picture where the nozzle's spout goes: the tank's filler cap.
    static constexpr std::string_view kCap = "cap";

private:
    enum ToolNumber { Brush = 1, Sponge, Shower, Towel, TyreBrush, Polisher, Nozzle };

    // room.cpp
    void buildBike();
    void buildTools();
    Sprite* addToTray(const std::string& picture, const Setup& setup = {});

    // tools.cpp
    void touchBegan() override;
    void touchEnded() override;
    const Tool& tool(ToolNumber number) const { return tools_[number - 1]; }
    Tool& tool(ToolNumber number) { return tools_[number - 1]; }
    ToolNumber currentTool() const { return static_cast<ToolNumber>(static_cast<int>(stage_) / 2); }
    bool isHoldingTool() const { return stage_ != Stage::TapCover && static_cast<int>(stage_) % 2 == 1; }
    /// Once the tank is being filled, no tool waits any more.
    bool isWaitingForTool() const { return stage_ != Stage::Fuelling && static_cast<int>(stage_) % 2 == 0; }
    void throwOffCover();
    void takeTool(ToolNumber number);
    void showHint(ToolNumber number, Seconds wait);
    std::optional<Vec2> hintTarget(ToolNumber number) const;
    void ToolCome(ToolNumber number);
    void ToolOut(ToolNumber number);

    // chores.cpp
    void touchMoved() override;
    void brushLeaves();
    void knockOff(std::size_t leaf);
    void spreadFoam();
    void rinse();
    void dryDrops();
    void scrubTyres();
    void polish();
    void seekTank();
    void finishWith(ToolNumber number);

    Stage stage_ = Stage::TapCover;
    bool polisherSpins_ = false;

    std::array<Tool, Nozzle> tools_;
    Sprite* bike_ = nullptr;
    Sprite* cover_ = nullptr;
    /// Done once knocked off.
    ToDoList looseLeaves_;
    Sprite* leafHeap_ = nullptr;
    Sprite* mud_ = nullptr;
    Sprite* foam_ = nullptr;
    ToDoList drops_;
    ToDoList tyreDust_;
    Sprite* shine_ = nullptr;
};

}  // namespace sudsworth
