#pragma once

#include <array>
#include <cassert>
#include <vector>

#include "levels/bath_dishes_pool/scrub_level.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// Level 10. The pool is cleared of garbage, scum and leaves; drained, soaped, scrubbed and rinsed; drained
/// again and refilled; and then the toys go in.
///
/// room.cpp builds the scene, tools.cpp brings, hands over and takes back the tools, chores.cpp is what they
/// do.
class PoolCleaning_View final : public ScrubLevel {
public:
    /// A tool waits in a `Pick` stage and is held in the next.
    enum class Stage {
        PickGarbage = 1,
        GarbageToDustbin,
        GarbageFlying,
        PickBrush,
        Brushing,
        PickNet,
        Netting,
        PickPipe,
        PipeToDirtyWater,
        PickBottle,
        BottleToSpot,
        Pouring,
        PickLiquidBrush,
        Foaming,
        PickShower,
        Rinsing,
        PickPipeAgain,
        PipeToSoapyWater,
        PickShowerAgain,
        Refilling,
        PickToy,
        ToyToWater,
        ToyJumping,
        Finished,
    };

    static ScenePtr createScene() { return Scene::holding<PoolCleaning_View>(); }
    PoolCleaning_View();

    Stage stage() const { return stage_; }

private:
    /// Of floating dirt and of pour spots, which use the same guide rings in turn.
    static constexpr std::size_t kSpots = 8;
    static constexpr Vec2 kSprayHome{72.2, 157.7};
    static constexpr Vec2 kDustbinSpot{109.8, 124.9};
    static constexpr const char* kPipeCoiled = "cleaning_pipe_thumb_pvvum_1.png";
    static constexpr const char* kPipeAtWork = "cleaning_pipe_use_pvvum.png";
    static constexpr const char* kCleanSlide = "pool_bg_01_pvvum.png";
    static constexpr const char* kToyAfloat = "toy_0%d_pvvum.png";

    /// One arrival of a tool in the tray.
    struct Step {
        Stage waitsIn;
        Tool tool;
        /// A second sprite that comes and goes with it.
        Sprite* companion = nullptr;
        /// For a tool that is carried: where the hand takes it, and where a toy swims to.
        Vec2 place{};
        bool scrubs = false;
        /// The first arrival of a chore that counts its items (garbage, catches, pours, toys): the count
        /// starts afresh as it comes. The three toys are one chore of three arrivals.
        bool countsAfresh = false;

        std::vector<Node*> sprites() const;
    };

    // room.cpp
    void buildPool();
    void buildLitter();
    void buildTools();
    void planSteps();

    // tools.cpp
    /// The tool that came last. Only `ToolCome` moves on to the next, so from the first arrival on there is
    /// one.
    const Step& step() const {
        assert(toolsBrought_ >= 1 && toolsBrought_ <= steps_.size());
        return steps_[toolsBrought_ - 1];
    }
    bool isToolHeld() const { return stage_ == stageAfter(step().waitsIn); }
    /// Brings the next tool.
    void ToolCome();
    /// Sends `leaving` out: it names the tool, so that it does not matter whether the next has come yet.
    void ToolOut(const Step& leaving);
    void OneWayHand();
    /// The hand alone, to the first piece of garbage, dirt or spot that is left.
    void showWay();
    /// Sends the tool that came last out after `wait`, and 1 s later the next one in.
    Action makeWay(Seconds wait);
    void touchBegan() override;
    void pickGarbage();
    void pickTool();
    void showHose(bool inPlaceOfPipe);
    void startShower();
    void stopShower();
    void touchEnded() override;
    void releaseGarbage();
    void releaseNet();
    void releasePipe();

    // chores.cpp
    void touchMoved() override;
    /// Counts a finished item of the chore, which has `total`. True for the last. The count starts afresh
    /// only as the next counting chore's tool comes.
    bool countItem(std::size_t total);
    /// One of `total` items plays out for `time`, and the tool that brought it is busy for `untilFree`.
    /// Then comes another pick or, after the last, the next tool.
    void finishItem(std::size_t total, Seconds time, Seconds untilFree);
    void carryGarbage();
    void squashDustbin();
    void scrubPool(const Scrub& effect);
    void shower(const std::vector<Sprite*>& washedAway);
    void sweepNet();
    void catchDirt(std::size_t index);
    void carryPipe(const std::vector<Sprite*>& drained, const Sprite& water);
    void startDraining(const std::vector<Sprite*>& drained);
    void endDraining();
    void carryBottle();
    /// The spot left whose ring lies right under the spout, the first that the cleaner falls on if there are
    /// more.
    std::optional<std::size_t> spotUnderSpout() const;
    void pourOn(std::size_t spot);
    void carryToy();
    static void Toy_Movement(Sprite& toy);

    Stage stage_ = Stage::PickGarbage;
    std::vector<Step> steps_;
    std::size_t toolsBrought_ = 0;

    /// The slide, which is muddy until the dirty water has gone.
    Sprite* backgroundOverlay_ = nullptr;
    /// Where the pipe goes in first.
    Sprite* dirtyWater_ = nullptr;
    /// Where the pipe goes in again, the toys go in and the shower refills: in the pool, shown or not.
    Sprite* clearWater_ = nullptr;
    Scrub brushDust_;
    std::array<Sprite*, kSpots> puddles_{};
    /// Done once poured; each has its guide ring, and a puddle that fades in.
    ToDoList pourSpots_;
    /// The stains and the puddles that turn into bubbles.
    Scrub lather_;
    /// The bubbles that the shower washes away, and the soapy water that it leaves: the rest of them, and
    /// the clear water.
    std::vector<Sprite*> rinsedFoam_, soapyWater_;

    /// Done once thrown, on its way into the bin or in it. Each has its ring.
    ToDoList garbage_;
    std::array<Sprite*, 12> garbageRings_{};
    std::size_t heldGarbage_ = 0;
    /// Done once caught.
    ToDoList floatingDirt_;
    std::array<Sprite*, kSpots> caughtDirt_{};
    std::array<GuideRing*, kSpots> guideRings_{};

    Sprite* dustbinBack_ = nullptr;
    Sprite* dustbinFront_ = nullptr;
    Tool brush_, net_, pipe_, bottle_, liquidBrush_, shower_;
    std::array<Sprite*, 3> toys_{};
    Sprite* netFront_ = nullptr;
    /// Shown in place of the pipe while that is on the move.
    Sprite* hose_ = nullptr;
    /// A gulp of water travelling down the pipe.
    Sprite* pipeOutlet_ = nullptr;
    Sprite* bottleShadow_ = nullptr;
    ParticleSystem* showerSpray_ = nullptr;
};

}  // namespace sudsworth
