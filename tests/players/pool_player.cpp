/*
 * Plays the pool by stage, pressing or picking up what is wanted and then moving it. Single spots
 * are found by the ring around them and get a straight drag, while brushing, foaming and rinsing
 * rub across the middle of the pool. The toys are told apart by which of their pictures are
 * already in the level.
 */
#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

// Where the hints lead.
constexpr std::array<Vec2, 3> kToyPlaces{{{355, 459}, {631, 325}, {438, 312}}};

}  // namespace

void playPool(Hand& hand) {
    using enum PoolCleaning_View::Stage;
    const auto isThere = [](const Sprite& thing) { return thing.isVisible() && thing.opacity() > 0; };
    // A lambda, so that rings are searched for just in the stages that need one.
    const auto ringed = [&] { return hand.middleOf(firstOf(hand.sprites("round.png"), isThere)); };
    // Where the finger goes for the held tool to work on `spot`.
    const auto with = [&hand](const char* tool, Vec2 spot) { return aimFor(hand.sprite(tool), spot); };
    const Vec2 pool = hand.middleOf(hand.sprite("dirty_water_pvvum.png"));
    // Skips the toys whose own picture is already found. With the first there and the second not,
    // toy is 2: toy_thumb_02_pvvum.png is picked and goes to {631, 325}. It stops at 3, which
    // keeps the index into kToyPlaces within range.
    int toy = 1;
    while (toy < 3 && !hand.sprites(numbered("toy_0%d_pvvum.png", toy)).empty()) ++toy;

    switch (hand.game().screen<PoolCleaning_View>()->stage()) {
        case PickGarbage: return hand.press(ringed());
        case GarbageToDustbin: return hand.dragTo(hand.sprite("dustbin_up_pvvum.png"));
        case Netting: return hand.dragTo(with("garbeg_cleaner_thumb_pvvum_1.png", ringed()));
        case PipeToDirtyWater:
        case PipeToSoapyWater: return hand.dragTo(with("pipekkk.png", pool));
        case BottleToSpot: return hand.dragTo(with("cleaner_bottle_shadow_pvvum_2.png", ringed()));
        case Brushing: return hand.rubAcross(with("brush_pvvum.png", pool));
        case Foaming: return hand.rubAcross(with("liquid_brush_use_pvvum.png", pool));
        case Rinsing:
        case Refilling: return hand.rubAcross(with("shower_pipe_use_pvvum.png", pool));
        case ToyToWater: return hand.dragTo(kToyPlaces.at(toy - 1));
        case PickBrush: return hand.pick("brush_pvvum.png");
        case PickNet: return hand.pick("garbeg_cleaner_thumb_pvvum_1.png");
        case PickPipe:
        case PickPipeAgain: return hand.pick("cleaning_pipe_thumb_pvvum_1.png");
        case PickBottle: return hand.pick("cleaner_bottle_shadow_pvvum_2.png");
        case PickLiquidBrush: return hand.pick("liquid_brush_thumb_pvvum.png");
        case PickShower:
        case PickShowerAgain: return hand.pick("shower_pipe_thumb_pvvum.png");
        case PickToy: return hand.pick(numbered("toy_thumb_0%d_pvvum.png", toy));
        // In these stages the level moves on by itself or is over, so the hand stays still.
        case GarbageFlying:
        case Pouring:
        case ToyJumping:
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
