#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/progress_panel.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// Level 7. Trash is binned, dust swept up, the table sprayed (which opens its close-up), the floor mopped,
/// stains wetted and wiped, cobwebs brushed down, and everything put back in its place.
///
/// What can be picked up is decided by what is left to do, which tools are free and what has slid into view,
/// not by the stage. The level is busy only while something is in the hand.
///
/// room.cpp builds the scene, handling.cpp picks things up and lets them go, chores.cpp is what they do, and
/// guidance.cpp brings the tools, the hints and the rewards.
class KitchenCleaning final : public Level {
public:
    /// Also the number of the stage's tool. The trash's is the bin; tidying up has none.
    enum class Stage { Trash = 1, Dustpan, Broom, PantrySpray, Mop, WaterSpray, Towel, CobwebBrush, TidyUp };

    /// How a dry drop shows while the water spray is in play: a pale, dashed drop to aim at.
    static constexpr const char* kDryDrop = "QE_Water_drop_dry.png";
    static constexpr const char* kWetDrop = "QE_Water_drop.png";
    /// The towel spots on the tablecloth, by index: the table's close-up wipes them.
    static constexpr std::array<std::size_t, 3> kTowelSpotsOnTable{1, 2, 3};

    static ScenePtr createScene() { return Scene::holding<KitchenCleaning>(); }
    KitchenCleaning();

    /// That of the thing picked up last.
    Stage stage() const { return stage_; }
    /// Whether the tool can be picked up, once it is in view.
    bool canTake(Stage stage) const { return tool(stage).isFree; }
    /// Done once it is in the bin.
    const ToDoList& trash() const { return binned_; }
    /// Dust piles, done once the dustpan lies beside them, and once they are swept into it.
    const ToDoList& pilesLaid() const { return laid_; }
    const ToDoList& pilesSwept() const { return swept_; }
    /// Done once wetted.
    const ToDoList& drops() const { return wetted_; }
    /// Done once in their places; to be put away only once tidying up has begun.
    const ToDoList& items() const { return placed_; }
    bool isTidyingUp() const { return isTidyingUp_; }

private:
    /// The thumb waits at home and the use sprite follows the finger.
    struct Tool {
        Sprite* thumb = nullptr;
        Sprite* use = nullptr;
        Vec2 home;
        /// From the finger to the use sprite.
        Vec2 grip;
        /// Only the two sprays have one.
        ParticleSystem* mist = nullptr;
        /// Whether it can be picked up while it is in view: not while it waits its turn, nor on its way home.
        bool isFree = true;
    };

    /// A piece of trash or an item to tidy away.
    struct Loose {
        Sprite* sprite = nullptr;
        Vec2 home;
        /// An item's place, shown in grey until it is filled.
        Sprite* silhouette = nullptr;
    };

    struct Pile {
        Sprite* sprite = nullptr;
        /// The same dust once it lies in the dustpan.
        Sprite* inPan = nullptr;
        /// Where the dustpan and the broom stand for it, and where it is swept to.
        Vec2 panPoint, broomPoint, sweepPoint;
    };

    /// What one counted move of the mop, the towel or the cobweb brush does.
    struct Scrub {
        RubSound sound;
        const char* logLabel;
        /// Dirt at this opacity is gone.
        int cleanAt;
        double barStep;
    };

    using Sprites = std::span<Sprite* const>;

    static constexpr int kTrashZ = 6;
    /// Items and their places, as they lie in the room.
    static constexpr int kItemZ = 5;
    static constexpr int kHeldToolZ = 20;
    static constexpr Vec2 kPanelOut{-500, 374};

    const Tool& tool(Stage stage) const { return tools_[static_cast<std::size_t>(stage) - 1]; }
    Tool& tool(Stage stage) { return tools_[static_cast<std::size_t>(stage) - 1]; }
    /// From the finger to where the tool works, as its picture marks it.
    static Vec2 reach(const Tool& tool);
    static std::string thumbPicture(Stage stage);
    static std::string usePicture(Stage stage);

    // room.cpp
    void buildTools();
    void buildDirt();
    void buildItems();
    void buildOverlays();

    // handling.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    /// The one still to do of `things`, listed in `toDo`, that the finger is on where it is drawn.
    const Loose* touchedAmong(std::span<const Loose> things, const ToDoList& toDo) const;
    std::optional<Stage> touchedTool() const;
    void takeInHand(Stage stage);
    void pickUpLoose(Stage stage, const Loose& thing, Vec2 destination);
    void pickUpItem(const Loose& item);
    void pickUpTool(Stage stage);
    void carry();
    void ToolEnd();
    void putBackTrash();
    void putBackItem();
    void putBackTool();
    /// For the use sprite of the tool in hand: glides home, gives way to the thumb, and calls `next`.
    Action goHome(Seconds time, std::function<void()> next) const;

    // chores.cpp
    void Tool1_Action();
    void afterBinning();
    void Tool2_Action();
    void Tool3_Action();
    void sweepIntoPan(const Pile& pile);
    void afterSweeping();
    void Tool4_Action();
    void clearTable();
    void Tool5_Action();
    void Tool6_Action();
    void Tool7_Action();
    void Tool8_Action();
    void Tool_Move_Action();
    void settle(const Loose& item);
    /// The tool has met its target: it leaves the hand and does the rest by itself.
    void releaseToScript();
    /// True if the tool's working end met any of the dirt.
    bool scrub(const Sprite& tool, Sprites dirt, const Scrub& stroke);
    void wrapUpScrubbing();
    /// Ends the stage of a tool that works until its last target is done. The tool lingers at home before it
    /// leaves, and the next stage comes a second after that.
    void retireTool(Seconds glide, Seconds linger);

    // guidance.cpp
    void ToolCome(Stage stage, Seconds wait);
    void ToolOut(Stage stage, Seconds wait);
    void beginTidyUp();
    void showDryDrops();
    void ShowHandHint(Stage stage);
    /// Of the first thing still to do in that stage.
    std::optional<Vec2> hintTarget(Stage stage) const;
    void Enter_Progress_Bar();
    void Exit_Progress_Bar();
    void ToolCompleteParticle(Vec2 at);
    void Appriciation_Sound();
    void ViewComplete();

    Stage stage_ = Stage::Trash;
    bool isTidyingUp_ = false;
    /// The trash or the item picked up last.
    const Loose* loose_ = nullptr;
    bool isPanelIn_ = false;
    bool hasMopSwished_ = false;
    int praisesSpoken_ = 0;
    int scrubsLogged_ = 0;
    int touchesLogged_ = 0;

    /// While it runs any action, no praise or rub sound starts.
    Sprite* background_ = nullptr;
    std::array<Tool, 8> tools_;
    std::array<Loose, 8> trash_;
    std::array<Pile, 3> piles_;
    Sprite* pantryDust_ = nullptr;
    std::array<Sprite*, 9> mopSpots_{};
    std::array<Sprite*, 28> drops_{};
    std::array<Sprite*, 9> towelSpots_{};
    std::array<Sprite*, 3> cobwebs_{};
    std::array<Loose, 11> items_;
    ToDoList binned_, laid_, swept_, wetted_, placed_;
    HintHand* hint_hand = nullptr;
    GuideArrow* arrow_ = nullptr;
    ProgressPanel* progress_ = nullptr;
    ParticleSystem* latestBurst_ = nullptr;
};

}  // namespace sudsworth
