#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/nodes/label.h"
#include "levels/common/sight.h"
#include "levels/common/to_do.h"
#include "levels/study_laundry_toys/cleaning_kit.h"

namespace sudsworth {

enum class LaundryStage {
    StopFirstRun = 0,
    /// Before the first tool, it is the left machine's door that waits for a tap.
    PickTool,
    Spraying,
    Wiping,
    BrushingWebs,
    PickBottle,
    CarryingBottle,
    PickFloorCloth,
    CarryingFloorCloth,
    Mopping,
    Sweeping,
    CarryingHammer,
    CarryingWelder,
    PickTorch,
    Welding,
    OpenDrawer,
    CarryingDetergent,
    ShutDrawer,
    StartMachine,
    StopMachine,
    OpenDoor,
    PickClothToLoad,
    Loading,
    ShutDoor,
    OpenDrawerAgain,
    CarryingSecondDetergent,
    ShutDrawerAgain,
    StartWash,
    StopWash,
    PickClothToUnload,
    Unloading,
    PickClothToHang,
    Hanging,
    Scripted = 1000,
};

/// Level 4. A laundry is cleaned and tidied, and its clothes stand mended; both machines get a trial run;
/// then six clothes are washed in the right one and hung up.
class LaundryView final : public KitLevel<LaundryStage> {
public:
    static ScenePtr createScene() { return Scene::holding<LaundryView>(); }
    LaundryView();

private:
    enum ToolNumber {
        NoTool,
        Spray,
        Towel,
        SpiderBrush,
        Mop,
        Broom,
        Hammer,
        Welder,
        Detergent,
        SecondDetergent
    };

    static constexpr std::size_t kWallSpots = 5;
    /// The web on the left machine's door, which shows once that is shut.
    static constexpr std::size_t kWebOnDoor = 2;
    static constexpr std::size_t kClothes = 6;
    static constexpr std::size_t kUpperHangers = 3;
    /// The basket's places for the floor clothes and for the washing.
    static constexpr Vec2 kBasketLeft{233, 82};
    static constexpr Vec2 kBasketRight{889, 90};
    /// Where the welder is put down, under the clothes stand: a ring shows it while the welder is held.
    static constexpr Vec2 kWelderPlace{749, 147};

    /// The thumb lies in the tray, and the use sprite follows the finger.
    struct Tool {
        Sprite* thumb = nullptr;
        Sprite* use = nullptr;
        /// Mist, water or dust, shown once the tool has met dirt.
        ParticleSystem* particles = nullptr;
    };

    /// What one move of a tool does to the dirt under it.
    struct Stroke {
        RubSound sound;
        int opacityStep;
        double barStep;
        const char* burst;
    };

    struct Machine {
        const char* timer;
        /// Where the detergent bottle tips over, and where its stream starts.
        Vec2 pourPoint, streamPoint;
        /// Where a step done on the machine sparkles: over the drawer until both machines are filled, then
        /// over the button.
        Vec2 sparkleAt;
        Sprite* body = nullptr;
        /// Shown while it is pulled out; the shut drawer is part of the body's picture.
        Sprite* drawer = nullptr;
        /// The body's picture has the button too, in its other colour.
        Sprite* button = nullptr;
        Sprite* shutDoor = nullptr;
        Sprite* openDoor = nullptr;
        Label* label = nullptr;
        int runCount = 0;

        std::array<Sprite*, 5> casing() const { return {body, drawer, button, shutDoor, openDoor}; }
        void setDoorOpen(bool open) const;
        void stopShaking() const;
    };

    /// A thing that is carried somewhere: it hides where it lay, its copy follows the finger, and a third
    /// sprite shows it in its new place.
    struct Item {
        Sprite* source = nullptr;
        Sprite* copy = nullptr;
        Sprite* placed = nullptr;
    };

    // room.cpp
    void buildMachines();
    void buildMachine(Machine& machine, Vec2 body, Vec2 drawer);
    Label* addRunLabel(Vec2 position);
    void buildMess();
    void buildDrips();
    void buildBottleBox();
    void buildBasketAndWashing();
    void buildTools();

    // touches.cpp
    void touchBegan() override;
    void moveHeld() override;
    void releaseHeld() override;
    /// Does `step`, with the tap's sound, if the touch is on `target`.
    void onTap(const Drawn& target, void (LaundryView::*step)());

    // tools.cpp
    Tool& tool() { return tools_[toolNumber_ - 1]; }
    const Tool& tool(ToolNumber number) const { return tools_[number - 1]; }
    /// The next tool slides into the tray.
    void ToolCome();
    void takeTool();
    void showRings();
    void showRing(std::size_t index, Vec2 at);
    /// The hand drags the current tool from the tray to where it works first.
    void hintTool(Seconds wait);
    /// Where the finger must end, having taken the tool at `takenAt`, for it to work.
    Vec2 hintEnd(Vec2 takenAt) const;
    /// From the finger to a tool that is held where it was taken at `takenAt`.
    Vec2 heldFrom(ToolNumber number, Vec2 takenAt) const;
    void putToolBack();
    void sendToolHome();
    void Progress_Go();

    // cleaning.cpp
    bool isWet(std::size_t spot) const;
    void spray();
    void wipe();
    void brushWebs();
    void mop();
    void sweep();
    void setDripsOpacity(std::size_t spot, int opacity);
    /// Shows the tool's particles and sets it moving between its own picture and `otherFrame`.
    void animateTool(const char* otherFrame);
    /// True if the stroke has taken the last of the dirt, and with it the ring.
    bool rub(Sprite& dirt, std::size_t ring, const Stroke& stroke);

    // mending.cpp
    void carryHammer();
    void hammerStand();
    void carryWelder();
    /// The hand takes the torch by its grip to where the finger puts the flame on the break.
    void hintTorch(Seconds wait);
    Vec2 fingerForFlameOn(Vec2 target) const;
    void pickTorch();
    void weld();
    /// What the hammer strikes: the buckled part of the rail, as the picture marks it.
    Drawn theBend() const;
    /// What the flame welds: the gap between the rail's two broken ends, as the picture marks it.
    Drawn theGap() const;
    void putTorchBack();

    // carrying.cpp
    void offerBottles();
    /// The hand carries the next bottle to its place in the box.
    void hintBottle(Seconds wait);
    void pickBottle();
    void carryBottle();
    void putBottleBack();
    void bringBasketForFloorClothes();
    void pickFloorCloth();
    void carryFloorCloth();
    /// True if one of the items left on the floor was under the finger, and is now held.
    bool pickFromFloor(std::span<const Item> items, const ToDoList& putAway, Stage carrying);
    /// The held item is put away for good.
    void markPutAway(ToDoList& putAway) const;
    void pickUp(const Item& item, Stage carrying, int z = 1);
    /// Moves the held copy; if it meets `target`, that is a drop and a script begins.
    bool carryTo(const Drawn& target, Vec2 fromFinger = {});
    /// The held copy jumps to the item's place, where the item lands half a second later.
    void jumpIntoPlace(double height);
    static Action landing();
    /// Lets go of a cloth, which flies back to where it was picked; the hand then shows it the way again.
    void flyHome(Stage waiting);
    /// The hand shows the next cloth the way: into the basket, the drum, or onto its hanger.
    void hintAtCloth(Stage waiting, Seconds wait);
    void slideBasket(Vec2 offset, std::span<Sprite* const> contents);
    void wobbleBasket();

    // machines.cpp
    void startRun(Machine& machine, void (LaundryView::*timer)());
    void startRightMachine();
    void stopRun(Machine& machine);
    /// True at the tick that ends the run.
    bool tick(Machine& machine);
    void lebel1_timer();
    void lebel2_timer();
    void stopFirstRun();
    void shutLeftDoor();
    void openDrawer();
    void carryDetergent();
    /// True once the held detergent has met the current machine and begun to pour.
    bool pourOnArrival();
    void shutDrawer();
    void startMachine();
    void stopMachine();

    // washing.cpp
    Sprite& basketCloth() const { return *basketClothes_[clothesLeft_ - 1]; }
    Sprite& drumCloth() const { return *drumClothes_[clothesLeft_ - 1]; }
    /// The basket and the clothes in it, which it hands out in turn: a press anywhere on them takes the next.
    std::array<const Sprite*, 2 + kClothes> basketWithClothes() const;
    void bringWashing();
    void openDoor();
    void pickClothToLoad();
    void load();
    void shutDoor();
    void openDrawerAgain();
    void hintAtSecondDetergent(Seconds wait);
    void carrySecondDetergent();
    void shutDrawerAgain();
    void startWash();
    void endWash();
    void stopWash();
    void hintAtUnloading(Seconds wait);
    void pickClothToUnload();
    void unload();
    void showHangers();
    void pickClothToHang();
    void hang();
    void returnClothToBasket();
    /// After `wait` the next cloth may be picked; after the last, the basket leaves and `next` runs.
    void nextCloth(Seconds wait, Stage pick, std::function<void()> next);
    /// The basket leaves to the right, with whatever is in it.
    void ToolOut();
    void askToShutDoor(Vec2 hint, Seconds wait);
    /// For taps that leave the level open to more taps: the step that a second tap sets off comes too late.
    void advanceOnce(Seconds wait, Stage next);

    ToolNumber toolNumber_ = NoTool;
    /// From the finger to the hammer or the welder, as it was taken. They lie right by where they go, so
    /// each is held where it was pressed: it does not jump to the finger and land there at once.
    Vec2 heldAt_{};
    /// Moves of the current tool on each wall spot.
    std::array<int, kWallSpots> strokes_{};
    Item held_;
    /// Counts down through each of loading, unloading and hanging.
    std::size_t clothesLeft_ = kClothes;
    /// From the moment their wash starts.
    bool clothesAreWashed_ = false;
    /// Only the first run that counts to its end does.
    bool hasBeeped_ = false;
    SoundId machineSound_ = kNoSound;

    Machine right_{
        .timer = "lebel1_timer", .pourPoint = {311, 457}, .streamPoint = {373, 466}, .sparkleAt = {386, 398}};
    Machine left_{
        .timer = "lebel2_timer", .pourPoint = {79, 460}, .streamPoint = {140, 473}, .sparkleAt = {152, 396}};
    /// The one that is being filled, started or stopped.
    Machine* machine_ = &right_;

    std::array<Sprite*, kWallSpots> wallSpots_{};
    std::array<Sprite*, 25> drips_{};
    std::array<Sprite*, 5> webs_{};
    std::array<Sprite*, 2> stains_{};
    Sprite* floorDust_ = nullptr;
    std::array<Sprite*, 5> rings_{};
    Sprite* brokenRail_ = nullptr;

    std::array<Item, 5> bottles_;
    std::array<Item, 3> floorClothes_;
    /// Which bottles and floor clothes have been put away, by their sprites on the floor.
    ToDoList bottlesPutAway_, floorClothesPutAway_;
    Sprite* basketBack_ = nullptr;
    Sprite* basketFront_ = nullptr;
    std::array<Sprite*, 3> gatheredClothes_{};
    std::array<Sprite*, kClothes> hangers_{}, hungClothes_{}, basketClothes_{}, carriedClothes_{};
    /// In the order of loading, which is the reverse of the others'.
    std::array<Sprite*, kClothes> drumClothes_{};

    std::array<Tool, SecondDetergent> tools_;
    Sprite* torch_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    ParticleSystem* stream_ = nullptr;
};

}  // namespace sudsworth
