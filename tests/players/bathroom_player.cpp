/*
 * Plays the bathroom level by asking for its stage and answering with one small gesture. Nothing
 * is remembered between calls, so the caller repeats the call and the level's own progress picks
 * the next gesture. Targets are mostly found by picture, which keeps them right when things move;
 * where a tool's marked end does the work, the finger is shifted to bring that end to the spot.
 */
#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {

void playBathroom(Hand& hand) {
    using enum Bathroom_Cleaning::Stage;
    const auto middleOf = [&hand](const char* picture) { return hand.middleOf(hand.sprite(picture)); };
    // Where the finger goes for the held tool to work on `spot`.
    const auto with = [&hand](const char* tool, Vec2 spot) { return aimFor(hand.sprite(tool), spot); };
    // A sprite can be visible and yet faded to nothing, so both are checked.
    const auto isThere = [](const Sprite& thing) { return thing.isVisible() && thing.opacity() > 0; };
    constexpr Vec2 kFloor{479, 117};

    // Without a default case, compilers that check enum switches can point out a stage that has no
    // gesture.
    switch (hand.game().screen<Bathroom_Cleaning>()->stage()) {
        case BottleToToilet: return hand.dragTo(middleOf("out_toilet_dust_bcvum.png"));
        case BottleToBowl: return hand.dragTo(middleOf("toilet_zoom_dust_bcvum.png"));
        case ScrubbingToilet:
            return hand.rubAcross(with("big_brush_bcvum.png", middleOf("toilet_liquid_bcvum.png")));
        case TapFlush: return hand.press(middleOf("flush_cock_bcvum.png"));
        case SpongeToBathtub: return hand.dragTo(middleOf("out_bathtub_dust_bcvum.png"));
        case ScrubbingBathtub: return hand.rubAcross(middleOf("bath_dust_bcvum.png"));
        case PlungerToBasin: return hand.dragTo(middleOf("out_besing_dust_bcvum.png"));
        case PlungerToDrain: return hand.dragTo(middleOf("besing_dust_bcvum_2.png"));
        // Across the ring of dirt around the drain.
        case ScrubbingBasin:
            return hand.rubAcross(with("brush_bcvum.png", middleOf("besing_dust_bcvum_1.png")), {220, 120});
        // With the default reach of 150 by 90, the strokes aim the broom's end from (329, 27) to
        // (629, 207).
        case Sweeping: return hand.rubAcross(with("broom_bcvum.png", kFloor));
        // Goes for the lowest-numbered patch that still shows; the next one follows once that is
        // gone.
        case WipingWalls: return hand.dragTo(firstOf(hand.sprites("wall_dust_%d_bcvumr.png", 6), isThere));
        case ChasingFlies:
            return hand.dragTo(
                with("spray_bcvum.png", hand.middleOf(firstOf(hand.sprites("round.png"), isThere))));
        // The finger has no work here, but frames must still pass for the level to move on.
        case Spraying:
        case Finished: return hand.rest();
        case PickBottle:
        case PickBottleAgain: return hand.pick("toilet_liquid_bt_bcvum.png");
        case PickBigBrush: return hand.pick("big_brush_bcvum.png");
        case PickSponge:
        case PickSpongeAgain: return hand.pick("Sponge_bcvum.png");
        case PickPlunger:
        case PickPlungerAgain: return hand.pick("plunger1_bcvum.png");
        case PickBrush: return hand.pick("brush_bcvum.png");
        case PickBroom: return hand.pick("broom_bcvum.png");
        case PickTowel: return hand.pick("Towel_thumb_bcvum.png");
        case PickSpray: return hand.pick("spray_bcvum.png");
    }
}

}  // namespace sudsworth::test
