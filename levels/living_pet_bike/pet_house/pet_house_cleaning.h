#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/nodes/skeleton.h"
#include "levels/common/tray_level.h"

namespace sudsworth {

/// Level 11. The garden is cleared of garbage, the pet house is scrubbed outside and cleaned inside, and the
/// puppy is soaped, rinsed and dried.
///
/// room.cpp builds the two views, tools.cpp brings the tools and takes them away, chores.cpp is what they do.
class PetHouseCleaning final : public TrayLevel {
public:
    /// Tool n waits in stage 2n - 1 and is in use in stage 2n. The dustpan and the broom come once a poo.
    enum class Stage {
        PickGarbage = 1,
        CarryingGarbage,
        PickBrush,
        Brushing,
        PickSpiderBroom,
        ClearingWebs,
        PickDustpan,
        CarryingDustpan,
        PickBroom,
        Sweeping,
        PickMop,
        Mopping,
        PickSoap,
        Soaping,
        PickPipe,
        Rinsing,
        PickTowel,
        Drying,
        Finished,
    };

    static ScenePtr createScene() { return Scene::holding<PetHouseCleaning>(); }
    PetHouseCleaning();

    Stage stage() const { return stage_; }
    /// What is left to put in the bin, and the poos that the dustpan has yet to be put beside.
    const ToDoList& garbage() const { return garbage_; }
    const ToDoList& poos() const { return poos_; }

private:
    enum ToolNumber { Dustbin = 1, Brush, SpiderBroom, Dustpan, Broom, Mop, Soap, Pipe, Towel };
    enum class View { Outside, Inside };

    /// The dustpan's place in the tray.
    static constexpr Vec2 kDustpanSpot{894.443, 153};

    // room.cpp
    void buildOutside();
    void buildInside();
    void buildBath();
    Sprite* addToTray(const std::string& picture, Vec2 spot);
    void showView(View view);

    // tools.cpp
    void touchBegan() override;
    void touchEnded() override;
    /// The bin is never held, and so has no entry.
    Tool& tool(ToolNumber number) { return tools_.at(number - Brush); }
    ToolNumber currentTool() const { return static_cast<ToolNumber>((static_cast<int>(stage_) + 1) / 2); }
    bool isHolding() const { return static_cast<int>(stage_) % 2 == 0; }
    void takeGarbage();
    void takeTool(ToolNumber number);
    void showHint(ToolNumber number, Seconds wait);
    const Sprite* hintTarget(ToolNumber number) const;
    void bringDustbin();
    void ToolCome(ToolNumber number);
    void ToolOut(ToolNumber number);
    void carryPooOut();

    // chores.cpp
    void touchMoved() override;
    void carryGarbage();
    void scrubHouse();
    void clearWebs();
    void seekPoo();
    void sweepPoo();
    void mopPuddles();
    void soapPuppy();
    void rinsePuppy();
    void dryPuppy();
    /// Rubs each of `dirt` that the held tool's working end meets where it is drawn, and tells `onClean` of
    /// each that this finishes. True once all of them are clean.
    bool rubEach(ToDoList& dirt, const Stroke& stroke,
                 const std::function<void(const Sprite&)>& onClean = {});
    void finishWith(ToolNumber number);

    Stage stage_ = Stage::PickGarbage;
    /// The index of the garbage that is held, or of the poo that the dustpan waits beside.
    std::size_t currentItem_ = 0;
    bool mopSwishes_ = false;

    std::array<Tool, Towel - Dustbin> tools_;
    Bin dustbin_;
    Sprite* soapStand_ = nullptr;
    std::array<GuideArrow*, 10> arrows_{};

    Skeleton* puppy_ = nullptr;
    Sprite* house_ = nullptr;
    ToDoList houseDirt_;
    /// A poo and a puddle at the door, which are gone when the child comes out again.
    std::array<Sprite*, 2> doorstepMess_{};
    ToDoList garbage_;
    Sprite* foam_ = nullptr;
    ToDoList drops_;

    Sprite* inside_ = nullptr;
    ToDoList webs_;
    ToDoList puddles_;
    /// Done once the dustpan waits beside a poo, and once the broom has swept it in.
    ToDoList poos_, sweptPoos_;
};

}  // namespace sudsworth
