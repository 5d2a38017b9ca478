#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// Rubs to and fro across the middle of the dirt, where the hint leads.
void rubAcross(Hand& hand, Vec2 middle) {
    const bool backStroke = static_cast<int>(hand.game().now() / 0.4s) % 2 == 1;
    hand.dragTo(middle + Vec2{150, 90} * (backStroke ? -1 : 1));
}

/// A tool on its way home may not have its tray picture yet.
void pick(Hand& hand, const std::string& picture) {
    if (hand.sprites(picture).empty()) return hand.rest();
    hand.press(hand.sprite(picture));
}

}  // namespace

void playBathroom(Hand& hand) {
    using enum Bathroom_Cleaning::Stage;
    const auto middleOf = [&hand](const char* picture) { return hand.middleOf(hand.sprite(picture)); };
    const auto isThere = [](const Sprite& thing) { return thing.isVisible() && thing.opacity() > 0; };
    constexpr Vec2 kFloor{479, 117};

    switch (hand.game().screen<Bathroom_Cleaning>()->stage()) {
        case BottleToToilet: return hand.dragTo(middleOf("out_toilet_dust_bcvum.png"));
        case BottleToBowl: return hand.dragTo(middleOf("toilet_zoom_dust_bcvum.png"));
        case ScrubbingToilet: return rubAcross(hand, middleOf("toilet_liquid_bcvum.png"));
        case TapFlush: return hand.press(middleOf("flush_cock_bcvum.png"));
        case SpongeToBathtub: return hand.dragTo(middleOf("out_bathtub_dust_bcvum.png"));
        case ScrubbingBathtub: return rubAcross(hand, middleOf("bath_dust_bcvum.png"));
        case PlungerToBasin: return hand.dragTo(middleOf("out_besing_dust_bcvum.png"));
        case PlungerToDrain: return hand.dragTo(middleOf("besing_dust_bcvum_2.png"));
        case ScrubbingBasin: return rubAcross(hand, middleOf("besing_dust_bcvum_1.png"));
        case Sweeping: return rubAcross(hand, kFloor);
        case WipingWalls: return hand.dragTo(firstOf(hand.sprites("wall_dust_%d_bcvumr.png", 6), isThere));
        case ChasingFlies: return hand.dragTo(firstOf(hand.sprites("round.png"), isThere));
        case Spraying:
        case Finished: return hand.rest();
        case PickBottle:
        case PickBottleAgain: return pick(hand, "toilet_liquid_bt_bcvum.png");
        case PickBigBrush: return pick(hand, "big_brush_bcvum.png");
        case PickSponge:
        case PickSpongeAgain: return pick(hand, "Sponge_bcvum.png");
        case PickPlunger:
        case PickPlungerAgain: return pick(hand, "plunger1_bcvum.png");
        case PickBrush: return pick(hand, "brush_bcvum.png");
        case PickBroom: return pick(hand, "broom_bcvum.png");
        case PickTowel: return pick(hand, "Towel_thumb_bcvum.png");
        case PickSpray: return pick(hand, "spray_bcvum.png");
    }
}

}  // namespace sudsworth::test
