#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/progress_panel.h"
#include "levels/common/rub_off_surface.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// Level 2. A study is cleared of trash, cobwebs, grime and clutter, with close-ups of its desk and tablet.
///
/// room.cpp builds the scene and touches.cpp routes the touches: to tidying.cpp, for what is tapped or
/// carried, and to tools.cpp and cleaning.cpp, for the tools and their work. guides.cpp shows the way.
class StudyRoomView final : public Level {
public:
    /// The stage moves on as soon as a chore is done; the level then stays busy until the next can begin.
    enum class Stage {
        PickTrash,
        CarryingTrash,
        PickWebRemover,
        RemovingWebs,
        PickSpray,
        SprayingWindow,
        PickWiper,
        WipingWindow,
        PickSponge,
        ScrubbingWalls,
        PickBook,
        CarryingBook,
        TapBall,
        TapDesk,
        OpenDrawer,
        PickTableItem,
        CarryingTableItem,
        CloseDrawer,
        PickBroom,
        Sweeping,
        TapCup,
        PickMop,
        Mopping,
        TapTablet,
        PickSmallSpray,
        SprayingTablet,
        PickNapkin,
        WipingTablet,
        TapVase,
        PickWaterSpray,
        Watering,
        Finished,
    };

    static ScenePtr createScene() { return Scene::holding<StudyRoomView>(); }
    StudyRoomView();

    Stage stage() const { return stage_; }

    /// Whether a piece of trash, a book, a ball or a table item has yet to be put away.
    bool isLyingAbout(const Sprite& thing) const;

private:
    using Sprites = std::span<Sprite* const>;
    using Step = std::function<void()>;

    /// What comes in and goes out is numbered 1 to 10: the dustbin, which stands on the floor, and then the
    /// tools, which are held. They are two types, so that the dustbin is never taken for a tool.
    enum BinNumber { Dustbin = 1 };
    enum HandTool {
        WebRemover = Dustbin + 1,
        Spray,
        Wiper,
        Sponge,
        Broom,
        Mop,
        SmallSpray,
        Napkin,
        WaterSpray
    };
    /// Whether `tool(number)` compiles: for every tool, and not for the dustbin.
    template <auto number, class Room = StudyRoomView>
    static constexpr bool kIsHeld = requires(Room& room) {
        room.tool(number);
    };

    /// The thumb waits in the tray; the use sprite takes its place in the hand.
    struct Tool {
        Sprite* thumb = nullptr;
        Sprite* use = nullptr;
        /// From the finger to the middle of the tool in the hand.
        Vec2 grip{};
        /// Where the thumb waits to be taken, and goes back to.
        Vec2 tray{};
        ParticleSystem* particle = nullptr;
        /// A spray hisses and sprays for as long as it is held.
        const char* hiss = nullptr;
        bool showsProgress = true;
    };

    /// What one move of a scrubbing tool over dirt does.
    struct Stroke {
        RubSound sound;
        double barStep;
        int opacityStep;
    };

    /// From the tray to where a tool waits for its turn.
    static constexpr Vec2 kOffstage{500, 0};
    /// From one tool's leaving to the start of the next chore.
    static constexpr Seconds kToolGap = 1.1s;
    static constexpr double kArrowScale = 0.7;
    /// The flower's size as it sprouts, before it is watered.
    static constexpr double kSprout = 0.15;
    static constexpr double kHandScale = 0.7;
    /// The duster is held by the middle of its handle, so that its feathers reach the webs by the left wall
    /// without turning round.
    static constexpr Vec2 kRemoverGrip{21, 21};
    static constexpr const char* kDrawerOpening = "SRV_Open_Ani_%d.png";
    static constexpr const char* kDrawerClosing = "SRV_Close_Ani_%d.png";

    // room.cpp
    void buildClock();
    void buildProps();
    void buildBooksAndBalls();
    void buildDirt();
    void buildTableView();
    void buildTabletView();
    void buildGuides();
    void buildDustbin();
    void buildTools();
    /// A "%d" in `use` stands for two pictures, which take turns.
    Tool& addTool(HandTool number, const char* thumb, Vec2 traySpot, const std::string& use, Vec2 grip = {});
    static std::vector<std::string> drawerFrames(const std::string& pattern);
    void dripOnTablet();

    // touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    /// The first member of a group that still lies about and is touched.
    std::optional<std::size_t> touchedOneOf(const ToDoList& group) const;
    /// A pick or a tap has been taken: the tap sounds, the level moves on a stage and takes no other touch.
    void lockAndMoveOn();
    /// The level takes a touch again: the end of every script that waits for the child.
    void unlock() { busy_flag = 0; }

    // guides.cpp
    /// The hints only show; the script that shows one unlocks the level itself.
    /// A tap hint.
    void OneWayHand(Vec2 fingertip);
    void inviteTo(const Node& thing);
    /// The hand drags the tool from the tray to where its working end meets the dirt nearest the tray.
    void inviteToWork(HandTool number);
    /// The hand drags from one point to the other.
    void showTheWay(Vec2 from, Vec2 to);
    static bool isLow(Vec2 fingertip);
    /// Where the hand goes for its fingertip to be there, upright or upside down.
    Vec2 handFor(Vec2 fingertip, bool fromAbove) const;
    Vec2 fingerToWork(HandTool number);
    void Tap_Sound();
    void showArrow(std::size_t index, Vec2 at);
    void showArrowsOver(Sprites targets, double height);
    void arrow_indication_method(BinNumber);
    void arrow_indication_method(HandTool number);
    void hide_arrow_method(bool rescale);
    static void tool_effect_method(Sprites group);
    void progressbar_come();
    void progressbar_out();
    void flash_effect_method(bool showTable);
    void ToolEnd(Vec2 at);
    Action burstAt(Vec2 at);
    void ViewCompleteParticle();

    // tools.cpp
    Tool& tool(HandTool number) { return tools_[number - WebRemover]; }
    void ToolCome(BinNumber);
    void ToolCome(HandTool number);
    void ToolOut(BinNumber);
    void ToolOut(HandTool number);
    void slideBin(Vec2 offset);
    void pickTool(HandTool number);
    void releaseTool();
    /// The held tool's chore is done: it goes home and leaves, and then `next` runs.
    void finishTool(Vec2 burst, const Action& next);
    void putToolBack(Step atHome);
    void tool_touch_end_method(Sprite& mover, Sprite& shown, Step atHome);
    Action nextTool(HandTool number, Seconds wait = kToolGap);

    // tidying.cpp
    void inviteToPick(const ToDoList& group);
    bool pickOneOf(const ToDoList& group);
    /// Moves a thing with the finger, and says whether it has reached its place.
    bool carryTo(Sprite& carried, const Sprite& place);
    /// The picked thing is in its place. After `wait` the next can be picked, if there is one.
    void deliver(ToDoList& group, Seconds wait, const Action& afterTheLast);
    void releaseItem(const ToDoList& group, Sprite& carried);
    void pickTrash();
    void carryTrash();
    void dropInBin(Sprite& item);
    void pickBook();
    void carryBook();
    void tapBall();
    /// Says how long that takes.
    Seconds bounceHome(std::size_t ball);
    void tapDesk();
    void openDrawer();
    void pickTableItem();
    void carryTableItem();
    void closeDrawer();
    void slideDrawer(const std::string& frames);
    /// Says whether it was touched.
    bool standUp(Sprite& fallen, Sprite& upright, HandTool next);
    void standVaseUp();
    void openTablet();
    void closeTablet();

    // cleaning.cpp
    /// Puts the held tool at the finger, and the tip on its working end.
    Sprite& moveTool();
    /// These two say whether the chore is done.
    bool scrub(Sprites dirt, std::size_t index, const Stroke& stroke);
    bool scrubFloor(Sprites dirt, const Stroke& stroke);
    /// Whether the spray reaches its target.
    bool sprayAt(const Sprite& target, const Sprite* orTarget = nullptr);
    /// How many check points the move has counted.
    int rubOff(RubOffSurface& surface, const RubSound& rubSound);
    void setWetness(int opacity);
    int wetness() const { return water_drops.front()->opacity(); }
    void removeWebs();
    void sprayWindow();
    void wipeWindow();
    void scrubWalls();
    void sweep();
    void mop();
    void sprayTablet();
    void wipeTablet();
    void waterFlower();

    Stage stage_ = Stage::PickTrash;
    /// Which member of its group was picked last.
    std::size_t picked_index = 0;
    std::optional<HandTool> heldTool_;

    // The room
    Sprite* vase_upright = nullptr;
    Sprite* vase_fallen = nullptr;
    Sprite* flower = nullptr;
    /// Unseen: the box that the grown flower will fill, which is what the water has to reach.
    Sprite* flower_full = nullptr;
    /// How far the flower has been watered.
    ProgressTimer* flower_timer = nullptr;
    Sprite* tablet = nullptr;
    /// The close-up's smears, small, as the room shows them until the close-up has wiped them.
    Sprite* tablet_smears = nullptr;
    Sprite* cup_upright = nullptr;
    Sprite* cup_fallen = nullptr;
    /// The eight things of the table close-up, small, as the room shows them until the drawer is shut on
    /// them.
    Sprite* desk_things = nullptr;
    std::array<Sprite*, 8> trash{};
    std::array<Sprite*, 3> floor_balls{};
    std::array<Sprite*, 3> jumping_balls{};
    std::array<Sprite*, 3> resting_balls{};
    std::array<Sprite*, 4> floor_books{};
    std::array<Sprite*, 4> held_books{};
    std::array<Sprite*, 4> book_slot_marks{};
    std::array<Sprite*, 6> shelf_books{};

    // Its dirt
    Sprite* coffee_stain = nullptr;
    std::array<Sprite*, 2> floor_dusts{};
    std::array<Sprite*, 6> wall_dusts{};
    std::array<Sprite*, 4> webs{};
    RubOffSurface* window_clipper = nullptr;
    /// On the window at first, and later on the tablet.
    std::array<Sprite*, 15> water_drops{};

    // The close-ups
    Sprite* white_flash = nullptr;
    Layer* table_view = nullptr;
    Sprite* drawer = nullptr;
    std::array<Sprite*, 8> drawer_places{};
    std::array<Sprite*, 8> table_items{};
    /// Which of the trash, the balls, the books and the table items have been put away.
    ToDoList trashPutAway_, ballsPutAway_, booksPutAway_, tableItemsPutAway_;
    Sprite* tablet_dim = nullptr;
    Layer* tablet_view = nullptr;
    Sprite* tablet_screen = nullptr;
    RubOffSurface* tablet_clipper = nullptr;

    // Tools and guides
    Sprite* dustbin_back = nullptr;
    Sprite* dustbin_front = nullptr;
    std::array<Tool, WaterSpray - WebRemover + 1> tools_;
    Sprite* napkin_dirt = nullptr;
    Node* sound_throttle = nullptr;
    HintHand* hint_hand = nullptr;
    std::array<Sprite*, 6> guide_arrows{};
    ProgressPanel* progress_back = nullptr;
};

}  // namespace sudsworth
