/*
 * Plays the dishes level, one gesture a call, chosen by the stage that the level reports. Fixed
 * points serve for the washing place, basin, tap and rack, while pieces and stacked dishes are
 * looked up by picture because which one is next changes. Stages in which the level moves things
 * by itself just let time pass.
 */
#include <algorithm>

#include "levels/bath_dishes_pool/dishes/utensils_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

// These points are in the level's space, as the hand's gestures expect.
constexpr Vec2 kWashSpot{520, 390};
constexpr Vec2 kBasin{470, 265};
constexpr Vec2 kTapHandle{653, 540};
constexpr Vec2 kRack{350, 420};

bool isThere(const Sprite& thing) {
    return thing.isVisible() && thing.opacity() > 0;
}

/// The gap in the dish is where the held piece shows faintly.
void carryPiece(Hand& hand) {
    // Faint means opacity above 0 but below kOpaque, which leaves out both hidden pieces and fully
    // drawn ones.
    const auto isFaint = [](const Sprite& piece) { return isThere(piece) && piece.opacity() < kOpaque; };
    hand.dragTo(firstOf(hand.sprites("Dish_piece_%d_uvvum.png", 3), isFaint));
}

/// The top of the stack is the highest of the dishes that lie in the tray.
void pickTopDish(Hand& hand) {
    std::vector<Sprite*> stack;
    for (const char* dish : {"Dish_dirty_3_uvvum.png", "Dish_dirty_2_uvvum.png", "Dish_1_uvvum.png"}) {
        for (Sprite* each : hand.sprites(dish)) {
            // A dish whose right edge is still past the screen's has not arrived in the tray and
            // must not be pressed.
            if (isThere(*each) && each->boundingBox().right < kDesignSize.width) stack.push_back(each);
        }
    }
    if (stack.empty()) return hand.rest();  // still sliding in
    // Larger y is higher up: of dishes at 200 and 260, the one at 260 is pressed. max() needs a
    // stack that is not empty, hence the check before it.
    hand.press(*std::ranges::max(stack, {}, [](const Sprite* each) { return each->position().y; }));
}

}  // namespace

void playDishes(Hand& hand) {
    using enum Utensils_View::Stage;
    switch (hand.game().screen<Utensils_View>()->stage()) {
        case PickSoap: return hand.pick("Dish_b_thumb_uvvum_1.png");
        case SoapToDish: return hand.dragTo(aimFor(hand.sprite("Dish_b_use_uvvum.png"), kWashSpot));
        case PickSponge: return hand.pick("Sponge_thumb_uvvum.png");
        // The strokes run between (430, 360) and (610, 420).
        case ScrubbingDish: return hand.rubAcross(kWashSpot, {90, 30});
        case OpenTapOnDish:
        case CloseTapOnDish:
        case OpenTapOnBasin:
        // press() lifts a finger that is still down before it touches again, so opening and
        // closing are separate taps.
        case CloseTapOnBasin: return hand.press(kTapHandle);
        case PickPiece: return hand.press(firstOf(hand.sprites("Dish_piece_%d_thumb_uvvum.png", 2), isThere));
        case PieceToDish: return carryPiece(hand);
        case TapPlug: return hand.pick("Flush_uvvum.png");
        case PickLiquid: return hand.pick("Liquid_b_thumb_uvvum_1.png");
        case LiquidToBasin:
            return hand.dragTo(
                aimFor(hand.sprite("Liquid_b_use_uvvum.png"), hand.middleOf(hand.sprite("Flush_uvvum.png"))));
        case PickBrush: return hand.pick("Brush_thumb_uvvum.png");
        case ScrubbingBasin:
            // A wider rub than on the dish: the brush's end is aimed from (270, 175) to (670,
            // 355).
            return hand.rubAcross(aimFor(hand.sprite("Brush_use_uvvum.png"), kBasin), {200, 90});
        case PickRackDish: return pickTopDish(hand);
        case DishToRack: return hand.dragTo(kRack);
        case RinsingDish:
        case DishLeaving:
        case OpeningPuzzle:
        case PieceLanding:
        case RinsingBasin:
        case OpeningRack:
        case DishLanding:
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
