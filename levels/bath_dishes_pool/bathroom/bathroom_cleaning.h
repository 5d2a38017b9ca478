#pragma once

#include <array>
#include <vector>

#include "levels/bath_dishes_pool/scrub_level.h"

namespace sudsworth {

/// Level 3. The toilet, the bathtub and the basin are cleaned in close-ups; then the floor is swept, the
/// walls are wiped and the flies are sprayed.
///
/// room.cpp builds the scene, tools.cpp brings the tools and switches the views, chores.cpp is what they do.
class Bathroom_Cleaning final : public ScrubLevel {
public:
    /// A tool waits in a `Pick` stage and is held in the next.
    enum class Stage {
        PickBottle = 1,
        BottleToToilet,
        PickBottleAgain,
        BottleToBowl,
        PickBigBrush,
        ScrubbingToilet,
        TapFlush,
        PickSponge,
        SpongeToBathtub,
        PickSpongeAgain,
        ScrubbingBathtub,
        PickPlunger,
        PlungerToBasin,
        PickPlungerAgain,
        PlungerToDrain,
        PickBrush,
        ScrubbingBasin,
        PickBroom,
        Sweeping,
        PickTowel,
        WipingWalls,
        PickSpray,
        ChasingFlies,
        Spraying,
        Finished,
    };

    static ScenePtr createScene() { return Scene::holding<Bathroom_Cleaning>(); }
    Bathroom_Cleaning();

    Stage stage() const { return stage_; }

private:
    /// What a tool is for: carried onto a place, poured into it, rubbed until the bar is full, or aimed.
    enum class Use { Carry, Pour, Scrub, Aim };

    /// One arrival of a tool in the tray.
    struct Step {
        Stage waitsIn;
        Tool tool;
        /// Where the hint takes the tool's working end.
        Vec2 target;
        Use use;
        /// For a tool that is carried or poured: the place as the child sees it, where it is taken in.
        Sprite* over = nullptr;
    };

    struct CloseUp {
        std::vector<Sprite*> sprites;
        /// The same dirt as it is seen from the room.
        Sprite* dirtInRoom = nullptr;
    };
    enum class Zoom { In, Out };

    struct Fly {
        Sprite* body;
        Sprite* ring;
        /// Halfway along its patrol, which it crosses on every leg: where the hand takes the spray.
        Vec2 wayMiddle;
    };

    // room.cpp
    void buildFlies();
    void Bees_Animation();
    void buildRoomDirt();
    void buildToilet();
    void buildBathtubAndBasin();
    void buildTools();
    void planSteps();
    Sprite* addToCloseUp(CloseUp& closeUp, const std::string& picture, Vec2 position);

    // tools.cpp
    void touchBegan() override;
    void touchEnded() override;
    /// Null if no tool waits in that stage.
    const Step* stepWaitingIn(Stage stage) const;
    const Step* heldStep() const { return stepWaitingIn(stageBefore(stage_)); }
    void take(const Step& step);
    // These two are for the tool that the stage is waiting for.
    void ToolCome();
    /// The tool's hint and, for the towel and the spray, the arrows and rings on what is left to do.
    void OneWayHand();
    /// The hand alone, from the tool to the first thing left to do.
    void showWay();
    void ToolOut(const Tool& tool) { sendOut({tool.sprite}); }
    /// From wherever it has worked: home, out of view, and the next tool in.
    Action makeWay(const Tool& tool);
    void flash_effect_method(const CloseUp& closeUp, Zoom zoom);

    // chores.cpp
    void touchMoved() override;
    /// One move of a tool that is carried or poured. True if it has arrived, which begins the next stage.
    bool deliver(const Tool& tool);
    void carryInto(const CloseUp& closeUp, const Tool& tool);
    /// The bar is full: the tool leaves, and `next` runs once it has gone.
    void finishWith(const Tool& tool, const Burst& burst, Callback next);
    void pour();
    void scrubToilet();
    void flush();
    void scrubInCloseUp(const Tool& tool, const CloseUp& closeUp, const Scrub& dirt, Vec2 burstAt);
    void plunge();
    void sweep();
    void wipeWalls();
    void wipe(std::size_t index);
    void finishWalls();
    void chaseFlies();
    void sprayAt(const Fly& fly);

    Stage stage_ = Stage::PickBottle;
    std::vector<Step> steps_;

    Tool bottle_, bigBrush_, sponge_, plunger_, brush_, broom_, towel_, spray_;
    ParticleSystem* sprayMist_ = nullptr;

    /// Those not yet sprayed.
    std::vector<Fly> flies_;
    /// Done once wiped too faint to be seen.
    ToDoList wallDust_;
    std::array<GuideArrow*, 6> wallArrows_{};
    Scrub floorDust_;

    CloseUp toilet_, bathtub_, basin_;
    Sprite* flushLever_ = nullptr;
    Sprite* flushWater_ = nullptr;
    ProgressTimer* toiletLiquid_ = nullptr;
    /// The bowl's dirt and its foam.
    Scrub bowl_;
    Scrub bathtubDirt_, basinDirt_;
    Sprite* clog_ = nullptr;
};

}  // namespace sudsworth
