#pragma once

#include <array>
#include <vector>

#include "levels/kitchen_bedroom_room/tool_stage_level.h"

namespace sudsworth {

/// Level 8. A child's bedroom is dusted, tidied, mended and mopped, with close-ups of the lamp and the
/// window.
///
/// room.cpp builds the scene, steps.cpp begins each step and hands out the touches, and the chores are in
/// cleaning.cpp, tidying.cpp and mending.cpp.
class BedroomCleaning final : public ToolStageLevel {
public:
    enum Stage : int {
        PickBroom = 1,
        SweepingWebs,
        TapLamp,
        TapBrokenBulb,
        TapNewBulb,
        PickDustHanky,
        DustingWalls,
        PickWindowSpray,
        CarryingSpray,
        PickCloseUpSpray,
        SprayingWindow,
        PickWiper,
        WipingWindow,
        PickToy,
        CarryingToy,
        PickBook,
        CarryingBook,
        PickHammer,
        CarryingHammer,
        PickCushion,
        CarryingCushion,
        TapFrames,
        TapSticker,
        PickStickerSpray,
        SprayingStickerDust,
        PickDropHanky,
        WipingDrops,
        PickMop,
        Mopping,
        Locked = kLocked,
    };

    static ScenePtr createScene() { return Scene::holding<BedroomCleaning>(); }
    BedroomCleaning();

    Stage stage() const { return static_cast<Stage>(stage_); }
    const ToDoList& toys() const { return toys_; }
    const ToDoList& books() const { return floorBooks_; }
    const ToDoList& nails() const { return nails_; }
    const ToDoList& frames() const { return frames_; }

private:
    /// The steps in the order of play.
    enum class Chore {
        Webs = 1,
        Lamp,
        NewBulb,
        WallDust,
        Window,
        WindowDrops,
        Toys,
        Books,
        Bed,
        Cushion,
        Frames,
        Sticker,
        StickerDust,
        StickerDrops,
        Floor,
    };

    /// Drops of water, each at its spot. A drop is invisible until it has been sprayed, and then drips from
    /// its spot over and over.
    struct Drops {
        std::vector<Vec2> spots;
        /// Done once its drip has been started, and once it has been wiped away.
        ToDoList sprayed, wiped;

        std::size_t size() const { return spots.size(); }
        Sprite& operator[](std::size_t index) const { return sprayed[index]; }
        /// Whether it is still to be wiped, and can be seen.
        bool isWet(std::size_t index) const;
    };

    static constexpr Vec2 kSocket{515, 421};
    static constexpr Vec2 kStickerSpot{82, 453};
    /// In the window close-up the bottle waits at the right edge. Its sprayer rests a little higher after
    /// each clean dust, and a little lower when it is let go.
    static constexpr Vec2 kCloseUpBottleSpot{931, 142};
    static constexpr Vec2 kCloseUpSprayerRest{931, 172};
    static constexpr Vec2 kCloseUpSprayerLetGo{931, 127};

    // room.cpp
    void buildFurniture();
    void buildClutter();
    void buildLampCloseUp();
    void buildWindowCloseUp();
    void buildWindowTools();
    void buildHammer();
    void buildCleaningTools();
    Tool addTool(Stage waitingStage, Vec2 home, const std::string& thumb, const std::string& use);
    Drops addDrops(std::span<const Vec2> spots);

    // steps.cpp
    void ToolCome(Chore chore);
    /// What to run when a chore is over.
    Step onTo(Chore chore);
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    /// Waits for a tap on `thing`, which a hand shows once it has come.
    void askForTap(Stage stage, const Sprite& thing, double handScale);
    /// A hand that taps `thing` where it is drawn now.
    void tapHintOn(const Sprite& thing, double handScale);
    /// Rings each nail still to be driven in.
    void ringNails(Seconds wait);
    /// After `wait`, if the hammer is still to be taken.
    void showHammerPath(Seconds wait);
    void showSprayPath(Seconds wait);
    void showWiperPath();
    /// Points the arrow at a drop still to be wiped.
    void pointAtDrop(const Drops& drops);
    void showCushionPath(Seconds wait);
    /// The shelf and the armchair's seat, which the background draws.
    Place shelf() const { return {*background_, "shelf"}; }
    Place seat() const { return {*background_, "seat"}; }

    // cleaning.cpp
    void Tool1_Action();  // the broom on the webs
    void Tool2_Action();  // the hanky on the wall dust
    void Tool3_Action();  // the spray to the window
    void openWindowCloseUp();
    void Tool4_Action();  // the spray in the close-up
    void Tool5_Action();  // the wiper
    void peelSticker();
    void Tool10_Action();  // the spray on what the sticker left
    void Tool11_Action();  // the hanky on the drops
    void Tool12_Action();  // the mop
    /// Starts the drip of each drop that the spray's mist meets, once.
    void startDrips(const Tool& spray, Drops& drops, Action (*drip)(Vec2 spot));
    /// Wipes the first sprayed drop under the tool. Once the bar is full, or no sprayed drop shows, all the
    /// drops are gone and `dry` runs. True if a drop was met.
    bool wipe(const Tool& tool, Drops& drops, const Step& dry);
    /// The first drop still dripping, if any.
    static std::optional<std::size_t> nextDrop(const Drops& drops);
    /// Shows every sprayed drop at its spot until it is wiped, so that the child sees what to wipe.
    void showDrops(const Drops& drops);

    // tidying.cpp
    void Tool6_Action();  // a toy to the box
    void dropToy();
    void showToyPath(Seconds wait);
    void liftBook();
    void showBookPath(Seconds wait);
    void Tool7_Action();  // a book to the shelf
    void dropBook();
    void Tool9_Action();  // the cushion to the sofa
    /// Moves what is dragged to the touch. True if it has landed on `target` as drawn: then the stage is
    /// locked and the landing is heard.
    bool dragOnto(Sprite& thing, const Drawn& target);
    void straightenFrame();

    // mending.cpp
    void openLampCloseUp();
    void BulbAniEffect();
    void NewBulbAniEffect();
    /// A first tap holds the bulb above the socket. True on the second.
    bool tapBulb(Sprite& bulb, double handScale);
    void Tool8_Action();  // the hammer to a nail
    void driveIn(std::size_t index);
    void mendBed();

    Tool broom_, dustHanky_, windowSpray_, closeUpSpray_, wiper_, hammer_, cushion_, stickerSpray_,
        dropHanky_, mop_;
    ParticleSystem* hammerShot_ = nullptr;
    std::array<GuideRing*, 2> rings_{};

    std::array<Sprite*, 3> webs_{};
    std::array<Sprite*, 4> wallDust_{};
    std::array<Sprite*, 5> floorDust_{};
    Sprite* windowDust_ = nullptr;
    Sprite* sticker_ = nullptr;
    Sprite* stickerDust_ = nullptr;
    Drops stickerDrops_;

    Container toyBox_;
    ToDoList toys_;
    ToDoList floorBooks_;
    std::array<Sprite*, 6> shelfBooks_{};
    Sprite* placedCushion_ = nullptr;
    ToDoList frames_;

    Sprite* nightLamp_ = nullptr;
    Sprite* repairedBed_ = nullptr;
    Sprite* damagedBed_ = nullptr;
    Sprite* crack_ = nullptr;
    ToDoList nails_;

    /// Frames both close-ups.
    Sprite* closeUpFrame_ = nullptr;
    Sprite* standBack_ = nullptr;
    Sprite* standFront_ = nullptr;
    Sprite* brokenBulb_ = nullptr;
    Sprite* newBulb_ = nullptr;
    Sprite* lampLight_ = nullptr;
    Sprite* closeUpWindow_ = nullptr;
    std::array<Sprite*, 3> closeUpDust_{};
    Drops windowDrops_;
};

}  // namespace sudsworth
