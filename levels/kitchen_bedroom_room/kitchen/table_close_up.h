#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/tray_level.h"

namespace sudsworth {

/// The kitchen's table from close by: it is sprayed, brushed and wiped. The kitchen pushes this scene and
/// carries on when it has popped itself.
class KitchanClean_Popup final : public TrayLevel {
public:
    /// Tool n waits in stage 2n - 1 and is in use in stage 2n.
    enum class Stage { PickSpray = 1, Spraying, PickBrush, Brushing, PickHanky, Wiping, Done };

    /// The opacity of a patch that has been brushed but not yet wiped.
    static constexpr int kBrushed = 126;

    static ScenePtr createScene() { return Scene::holding<KitchanClean_Popup>(); }
    /// Those that take too long to load in the middle of play.
    static std::vector<std::string> largePictures();
    KitchanClean_Popup();

    Stage stage() const { return stage_; }

private:
    enum ToolNumber { Spray = 1, Brush, Hanky };

    /// How the brush or the hanky works a patch: down to the stroke's `clean`, which leaves its dirt at
    /// `leftOver`.
    struct Pass {
        Stroke stroke;
        int leftOver;
    };

    void buildTable();
    void buildTools();

    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    /// The tool that waits or is held in `stage`; none once the table is done.
    static constexpr std::optional<ToolNumber> toolOf(Stage stage) {
        if (stage == Stage::Done) return std::nullopt;
        return static_cast<ToolNumber>((static_cast<int>(stage) + 1) / 2);
    }
    ToolNumber currentTool() const { return toolOf(stage_).value(); }
    /// Only while a tool is in play: see `hasTool`.
    const Tool& tool() const { return tools_[currentTool() - 1]; }
    bool hasTool() const { return toolOf(stage_).has_value(); }
    bool isHoldingTool() const { return hasTool() && static_cast<int>(stage_) % 2 == 0; }

    void ToolCome();
    void ToolOut(std::function<void()> next);
    void showHint(Seconds wait);

    void spray();
    void stopPumping();
    void brush();
    void wipe();
    /// True once every patch is done.
    bool workPatches(const Pass& pass);
    /// Unlike a level's, it offers no Next button.
    void viewComplete_Particle() override;

    Stage stage_ = Stage::PickSpray;
    bool hasSprayPumped_ = false;

    std::array<Tool, Hanky> tools_;
    /// The dirty parts of the table, each drawn by a picture of its own, done once the tool in hand is done
    /// with them.
    ToDoList patches_;
    std::array<Sprite*, 28> drops_{};
    /// Moves of the spray over the tablecloth still to come before the table is wet.
    int sprayMovesLeft_;
};

}  // namespace sudsworth
