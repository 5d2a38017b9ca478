/*
 * Plays the bike level: the stage decides the gesture, and the helpers above the switch find the
 * target afresh on each call. Tools are pressed to pick them up, then dragged so that their
 * working end, rather than the finger, meets the dirt. No state is kept here, so the level alone
 * decides when a stage is over.
 */
#include "levels/common/sight.h"
#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// A loose leaf that still lies on the bike, or else the heap.
Sprite& nextLeaf(const Hand& hand) {
    // Passes over leaves that are moving or fading.
    const auto liesStill = [](const Sprite& leaf) { return leaf.isIdle() && leaf.opacity() == kOpaque; };
    Sprite& loose = firstOf(hand.sprites("QE_Leaf_0%d.png", 4), liesStill);
    // firstOf() falls back to the first leaf when none fits, so its answer is tested again before
    // it is trusted to be loose.
    return liesStill(loose) ? loose : hand.sprite("QE_Leaf_05.png");
}

/// It flickers between two pictures.
Sprite& polisher(const Hand& hand) {
    // The list may be empty while the other picture is showing, so it is checked before its front
    // is used.
    const std::vector<Sprite*> first = hand.sprites("QE_singing_tool_01.png");
    return first.empty() ? hand.sprite("QE_singing_tool_02.png") : *first.front();
}

/// Drags the held tool so that its working end comes to the middle of `target`.
void work(Hand& hand, const std::string& tool, const Node& target) {
    hand.dragTo(holdFor(hand.sprite(tool), hand.middleOf(target)));
}

/// Where the nozzle's spout goes, in the level's space.
Vec2 tankCap(const Hand& hand) {
    // The spot is found in screen space and turned into the level's space, which dragTo() expects.
    // If the cap can't be placed, the screen's centre stands in.
    const std::optional<Vec2> cap = spotOn(Drawn(hand.sprite("QE_bike.png"), BikeCleaningView::kCap));
    return hand.game().screen<BikeCleaningView>()->fromScreen(cap.value_or(kScreenCentre));
}

}  // namespace

void playBike(Hand& hand) {
    using enum BikeCleaningView::Stage;

    switch (hand.game().screen<BikeCleaningView>()->stage()) {
        case TapCover: return hand.press(hand.sprite("QE_bike_covoer.png"));
        case PickBrush: return hand.press(hand.sprite("QE_brush.png"));
        case Brushing: return work(hand, "QE_brush.png", nextLeaf(hand));
        case PickSponge: return hand.press(hand.sprite("QE_Sponge.png"));
        case PickShower: return hand.press(hand.sprite("QE_shower.png"));
        case PickTowel: return hand.press(hand.sprite("QE_towel.png"));
        case Drying:
            // Uses the level's own test for what is left, so player and level agree on which drop
            // is done.
            return work(hand, "QE_towel.png",
                        firstOf(hand.sprites("QE_Water_drop_use.png"), BikeCleaningView::notRubbedClean));
        case PickTyreBrush: return hand.press(hand.sprite("QE_tire_brush.png"));
        case ScrubbingTyres:
            return work(hand, "QE_tire_brush.png",
                        firstOf(hand.sprites("QE_tire_dust_%d.png", 2), BikeCleaningView::notRubbedClean));
        case PickPolisher: return hand.press(polisher(hand));
        // The target stays the same throughout; once there, dragTo() wiggles, so the sponge keeps
        // moving.
        case Foaming: return work(hand, "QE_Sponge.png", hand.sprite("QE_bike.png"));
        case Rinsing: return work(hand, "QE_shower.png", hand.sprite("QE_bike.png"));
        // Here the finger itself goes to the bike, with no shift for a working end.
        case Polishing: return hand.dragTo(hand.sprite("QE_bike.png"));
        case PickNozzle: return hand.press(hand.sprite("QE_fuel_thumb.png"));
        case CarryingNozzle: return hand.dragTo(holdFor(hand.sprite("QE_fuel_use_1.png"), tankCap(hand)));
        case Fuelling: return hand.rest();
    }
}

}  // namespace sudsworth::test
