#pragma once

#include <array>
#include <optional>
#include <span>

#include "app/quorvel.h"
#include "levels/common/tray_level.h"
#include "levels/living_pet_bike/living_room/design_panel.h"
#include "levels/living_pet_bike/living_room/reward_popup.h"

namespace sudsworth {

/// Level 1. A living room is tidied, painted, mopped, mended, dusted, and given a new curtain and lamp.
///
/// room.cpp builds the scene, and steps.cpp leads from one chore to the next. touches.cpp hands each touch to
/// its chore: in tidying.cpp, chores.cpp (all that takes a tool) or decorating.cpp.
class LeavingRoomCleaning final : public TrayLevel, public QuorvelRewardListener {
public:
    /// What is picked in one stage is in use in the next.
    enum class Stage {
        PickGarbage = 1,
        CarryingGarbage,
        PickToy,
        CarryingToy,
        PickItem,
        CarryingItem,
        PickBrush,
        Painting,
        PickMop,
        Mopping,
        PickCurtainNeedle,
        CarryingCurtainNeedle,
        ChooseCurtain,
        PickCan,
        CarryingCan,
        TapCotton,
        PickSofaNeedle = 18,
        CarryingSofaNeedle,
        PickWebRemover,
        WipingWebs,
        ChooseLamp,
        Finished,
        SwitchingView = 100,
    };

    static ScenePtr createScene() { return Scene::holding<LeavingRoomCleaning>(); }
    LeavingRoomCleaning();
    ~LeavingRoomCleaning() override;

    Stage stage() const { return stage_; }
    /// What is left to put away or wipe off, in the order that the hints go through it.
    const ToDoList& garbage() const { return Garbage; }
    const ToDoList& toys() const { return Toys; }
    const ToDoList& roomItems() const { return Room_Items; }
    const ToDoList& webs() const { return Spider_Webs; }

    void onUserEarnedReward() override;

private:
    /// What comes onto the screen, in order.
    enum class Step {
        Dustbin = 1,
        ToyBox,
        ColourBrush,
        Mop,
        CurtainNeedle,
        CurtainPanel,
        WateringCan,
        SofaNeedle,
        WebRemover,
        LampPanel,
    };

    static constexpr double kHintScale = 0.8;

    struct Path {
        Vec2 from, to;
    };

    struct HandTool : Tool {
        /// What the hand leads its working end to; for the web remover, the first web that is left.
        const Sprite* leadsTo = nullptr;
    };

    /// A tear in a close-up, which the needle sews by itself once its point is put on it.
    struct Seam {
        const Sprite* tear;
        std::span<Sprite* const> stitches;
        /// Of the needle's centre.
        Path path;
        Seconds time;
        int rocks;
    };

    /// A thing that lies about, and the place where it belongs, which its outline shows.
    struct RoomItem {
        Vec2 start, slot;
        /// How it looks in its place, if that differs.
        const char* placedPicture = nullptr;
    };
    static const std::array<RoomItem, 6> kRoomItems;

    // room.cpp
    void buildRoom();
    void buildClutter();
    void buildCleaningTools();
    void buildCurtainCloseUp();
    void buildSofaCloseUp();
    void buildDecorating();
    void buildGuides();

    // steps.cpp
    void ToolCome(Step step);
    void ToolOut(Step step);
    void bringDustbin();
    void bringToyBox();
    void bringTool(const HandTool& tool);
    void showHint(const HandTool& tool, Seconds wait);
    void pointAtWebs();
    void showCurtainCloseUp();
    void leaveCurtainCloseUp();
    void showSofaCloseUp();
    void pointAtCotton(Seconds wait);
    void leaveSofaCloseUp();

    // touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    bool takeTool(const HandTool& tool);
    void takeRubbingTool(const HandTool& tool);
    void takeNeedle(const HandTool& needle);
    void releaseTool(const HandTool& tool);
    /// Puts the held tool or piece under the finger.
    void follow(Sprite& held) const { held.setPosition(touch_point); }

    // tidying.cpp
    /// The rings show once the pieces can be taken.
    void ringAll(const ToDoList& pieces, Seconds wait);
    void ring(std::size_t index, Vec2 spot, Seconds wait);
    void takePiece(const ToDoList& pieces, const Bin& bin);
    void releasePiece(const ToDoList& pieces);
    bool moveOnIfTidy(const ToDoList& pieces);
    void carryInto(const Bin& bin, ToDoList& pieces);
    void carryGarbage();
    void carryToy();
    void takeItem();
    void carryItem();
    void putInPlace(Sprite& sprite, const RoomItem& item);
    void releaseItem();
    void hintAtNextItem(Seconds wait);
    void hintAtItem(std::size_t index, Seconds wait);

    // chores.cpp
    void rubAway(const HandTool& tool, Sprite& dirt, const RubSound& rubSound, Step step);
    void wipeWebs();
    void sewCurtain();
    void sewSofa();
    void sew(const HandTool& needle, const Seam& seam, Step step);
    void waterFlower();
    void tapCotton();
    Action startLoop(const char* file);

    // decorating.cpp
    void openPanel(DesignPanel::Kind kind);
    void touchPanel();
    void chooseDesign(std::size_t index);
    void OnButtonClickVideoAd(Button& sender, Button::Event event);

    Stage stage_ = Stage::PickGarbage;
    /// The index of the piece or item that is held.
    std::size_t Picked_Item = 0;

    // The room
    ToDoList Spider_Webs;
    Sprite* Wall_Dents = nullptr;
    Sprite* Flower = nullptr;
    Sprite* Sofa_Hole = nullptr;
    Sprite* Curtain = nullptr;
    Sprite* Curtain_Tear = nullptr;
    Sprite* Floor_Dust = nullptr;
    Sprite* Lamp = nullptr;
    ToDoList Room_Items, Toys, Garbage;

    // The tray
    Bin Dustbin, ToyBox;
    HandTool Colour_Brush, Mop, Curtain_Needle, Watering_Can, Sofa_Needle, Web_Remover;
    ParticleSystem* Spray_Particle = nullptr;

    // The close-ups
    Sprite* Curtain_Zoom = nullptr;
    Sprite* Curtain_Zoom_Tear = nullptr;
    std::array<Sprite*, 21> Curtain_Stitches{};
    Layer* Sofa_Zoom_View = nullptr;
    Sprite* Sofa_Zoom_Tear = nullptr;
    Sprite* Sofa_Cotton = nullptr;
    std::array<Sprite*, 14> Sofa_Stitches{};

    // Decorating
    DesignPanel* Design_Panel = nullptr;
    RewardPopup* Reward_Popup = nullptr;

    // Targets and guides
    /// The outlines of where the room's things belong.
    std::array<Sprite*, 6> Item_Targets{};
    std::array<GuideRing*, 10> Guide_Rings{};
    std::array<GuideArrow*, 5> Guide_Arrows{};
};

}  // namespace sudsworth
