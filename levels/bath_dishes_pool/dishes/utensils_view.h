#pragma once

#include <array>
#include <vector>

#include "levels/bath_dishes_pool/scrub_level.h"

namespace sudsworth {

/// Level 6. Two bowls and three dishes are washed one by one, the last of them once it has been mended. Then
/// the sink is drained and its basin washed in the same way, and three dishes go into the drying rack.
///
/// room.cpp builds the scene, tools.cpp hands out the tools, hints and touches, washing.cpp is the work at
/// the sink, and close_ups.cpp the puzzle and the rack.
class Utensils_View final : public ScrubLevel {
public:
    /// A thing waits in a `Pick` stage and is held in the next.
    enum class Stage {
        PickSoap = 1,
        SoapToDish,
        PickSponge,
        ScrubbingDish,
        OpenTapOnDish,
        RinsingDish,
        CloseTapOnDish,
        DishLeaving,

        OpeningPuzzle = 110,
        PickPiece = 11,
        PieceToDish,
        PieceLanding,

        TapPlug = 15,
        PickLiquid,
        LiquidToBasin,
        PickBrush,
        ScrubbingBasin,
        OpenTapOnBasin,
        RinsingBasin,
        CloseTapOnBasin,

        OpeningRack = 2300,
        PickRackDish = 23,
        DishToRack,
        DishLanding,
        Finished,
    };

    static ScenePtr createScene() { return Scene::holding<Utensils_View>(); }
    Utensils_View();

    Stage stage() const { return stage_; }

private:
    /// A piece of crockery in the sink.
    struct SinkItem {
        Sprite* body;
        Sprite* dirt;
        Vec2 washSpot;
    };

    // The crockery and the basin each get a pour, a scrubbing and a rinse.
    struct Pour {
        Tool bottle;
        /// Where the bottle lies while it pours.
        Vec2 spot;
        Sprite* drip = nullptr;
        double fall = 0;
        Burst burst;
    };
    struct Scrubbing {
        Tool scrubber;
        std::vector<Sprite*> bubbles;
        Burst burst;
    };
    struct Rinse {
        ParticleSystem* stream = nullptr;
        Burst burst;
    };
    struct Wash {
        Pour pour;
        Scrubbing scrubbing;
        Rinse rinse;
    };

    /// A missing part of the broken dish: it goes where `inDish` shows it, faintly while it is held.
    struct Piece {
        Sprite* thumb = nullptr;
        Sprite* inDish = nullptr;
        bool placed = false;
    };

    /// A place in the rack, where the dish stands as `inRack` once it has been put anywhere on the rack.
    struct Slot {
        Tool dish;
        Sprite* inRack = nullptr;
        /// Where the hand takes the dish.
        Vec2 spot;
    };

    static constexpr const char* kWholeDish = "Dish_1_uvvum.png";
    static constexpr const char* kTapClosed = "Shower_body_uvvum_2.png";
    static constexpr const char* kTapOpen = "Shower_tap_2_uvvum.png";
    static inline const std::vector<std::string> kDrainingWater{"Water_1_uvvum.png", "Water_2_uvvum.png",
                                                                "Water_3_uvvum.png"};

    // room.cpp
    void buildSink();
    void buildCrockery();
    void buildBubblesAndStreams();
    void buildPuzzle();
    void buildRack();
    void buildTools();

    // tools.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void pickIfTouched(const Tool& tool);
    void pickScrubberIfTouched(const Tool& scrubber);
    void letGoOf(const Tool& tool);
    /// One move of a carried thing, `fromFinger` away from the finger. True if it has arrived on `target`,
    /// which begins the next stage.
    bool deliver(Sprite& thing, const Drawn& target, Vec2 fromFinger = {});
    /// Whether a carried thing has arrived; if so, the next stage begins.
    bool arrive(bool arrived);
    // These two are for whatever the stage is waiting for.
    void ToolCome();
    void OneWayHand();
    void ToolOut(const Tool& tool) { sendOut({tool.sprite}); }
    /// Begins a stage that brings no tool: its hint shows and touches count.
    void waitIn(Stage stage);

    // washing.cpp
    const SinkItem& sinkItem() const { return sinkItems_[itemsWashed_]; }
    /// Where the middle of the dirt of the item being washed lies once the item is at the wash spot.
    Vec2 dirtAtWashSpot() const;
    void moveItemToWashSpot();
    /// One move of a bottle. It pours once its spout is over `into`.
    void pour(const Pour& pour, const Drawn& into);
    void scrubOff(Sprite& dirt, const Scrubbing& scrubbing);
    void openTap(const Wash& wash);
    void closeTap(const Rinse& rinse);
    void rinseItem();
    void finishItem();
    void bringNextItem();
    void drainSink();
    void finishBasin();

    // close_ups.cpp
    void openPuzzle();
    void pickPieceIfTouched();
    /// From the first piece that is still missing to its gap.
    void showPieceHint();
    void carryPiece();
    void letGoOfPiece();
    void closePuzzle();
    void openRack();
    const Slot& nextSlot() const { return slots_[dishesRacked_]; }
    void pickRackDishIfTouched();
    void carryRackDish();
    void closeRack();
    /// A delivered thing jumps onto `place` and vanishes there, as `landed` shows it in its place.
    void jumpIn(Node& thing, Vec2 place, Callback landed);

    Stage stage_ = Stage::PickSoap;

    Sprite* basinDirt_ = nullptr;
    /// Where the cleaner is poured: down the drain, whose plug lies right under the bottle's spout.
    Sprite* plug_ = nullptr;
    Sprite* sinkWater_ = nullptr;
    Sprite* tap_ = nullptr;
    /// In the order of washing; the last is the broken dish.
    std::array<SinkItem, 5> sinkItems_{};
    std::size_t itemsWashed_ = 0;
    Wash crockery_, basin_;

    Node* puzzle_ = nullptr;
    Sprite* puzzleMark_ = nullptr;
    /// The board under the broken plate; its picture marks the plate, inside its dashed outline, as
    /// `plate`.
    const Sprite* board_ = nullptr;
    std::array<Piece, 2> pieces_{};
    std::size_t heldPiece_ = 0;

    /// The rack view without its dishes: its background and the wires that the dishes are put on.
    std::vector<Sprite*> emptyRack_;
    std::vector<const Sprite*> rackWires_;
    std::array<Slot, 3> slots_{};
    std::size_t dishesRacked_ = 0;
    /// The held dish stays where it was taken from the finger: centred on a finger that pressed the stack
    /// low down, it would already reach the rack.
    Vec2 dishFromFinger_{};
};

}  // namespace sudsworth
