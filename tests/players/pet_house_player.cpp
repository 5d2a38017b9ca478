/*
 * Plays the pet house by pressing what a picking stage asks for and by dragging the held tool over
 * the dirt in the working stages. In those, work finds a point where the target can be seen,
 * converts it to the level's coordinates and lets holdFor work out where the finger must be. Dirt
 * that has been rubbed clean is passed over, so repeated calls get through it piece by piece.
 */
#include <algorithm>

#include "levels/common/sight.h"
#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// The one that lies nearest to the dustpan.
Sprite& pooBesideDustpan(const Hand& hand) {
    const Vec2 dustpan = hand.sprite("QE_Dustpan.png").position();
    // The poos are compared by their distance: with one at 120 and the other at 45, the second is
    // returned. The list must not be empty, so this belongs to a stage in which a poo is left.
    return *std::ranges::min(hand.sprites("QE_Poo_%d_floor.png", 2), {},
                             [dustpan](const Sprite* poo) { return (poo->position() - dustpan).length(); });
}

/// Drags the held tool so that its working end comes onto `target` where it is drawn.
void work(Hand& hand, const PetHouseCleaning& level, const Sprite& tool, const Sprite& target) {
    const std::optional<Vec2> spot = spotOn(target);
    // A target with no point in sight cannot be worked on now, so the hand waits and the next call
    // looks again.
    if (!spot) return hand.rest();
    // The spot is a screen point and has to be converted before holdFor shifts it by the way the
    // tool is held.
    hand.dragTo(holdFor(tool, level.fromScreen(*spot)));
}

void work(Hand& hand, const PetHouseCleaning& level, const std::string& tool, const Sprite& target) {
    work(hand, level, hand.sprite(tool), target);
}

/// It swishes between two pictures.
const Sprite& mop(const Hand& hand) {
    const std::vector<Sprite*> first = hand.sprites("QE_Mop_use_1.png");
    // The lookup goes by picture name, so while the mop shows its second picture the first list is
    // empty.
    return first.empty() ? hand.sprite("QE_Mop_use_2.png") : *first.front();
}

}  // namespace

void playPetHouse(Hand& hand) {
    using enum PetHouseCleaning::Stage;
    const PetHouseCleaning& level = *hand.game().screen<PetHouseCleaning>();
    // The return type is spelled out because a lambda would otherwise return a copy of the sprite
    // and not a reference to it.
    const auto firstDirty = [&hand](const std::string& picture) -> const Sprite& {
        return firstOf(hand.sprites(picture), PetHouseCleaning::notRubbedClean);
    };
    const auto firstOfHouseDirt = [&hand]() -> const Sprite& {
        return firstOf(hand.sprites("QE_House_dirt_%d.png", 3), PetHouseCleaning::notRubbedClean);
    };

    switch (level.stage()) {
        // When nothing is left, index 0 stands in, so the list needs at least one entry.
        case PickGarbage: return hand.press(level.garbage()[level.garbage().firstLeft().value_or(0)]);
        case CarryingGarbage: return hand.dragTo(hand.sprite("QE_Dustbin_back.png").position() + Vec2{0, 80});
        case PickBrush: return hand.press(hand.sprite("QE_HouseBrush.png"));
        case Brushing: return work(hand, level, "QE_HouseBrush.png", firstOfHouseDirt());
        case PickSpiderBroom: return hand.press(hand.sprite("QE_Spider_broom_use.png"));
        case ClearingWebs:
            return work(hand, level, "QE_Spider_broom_use.png",
                        firstOf(hand.sprites("QE_Spider_web_%d.png", 2), PetHouseCleaning::notRubbedClean));
        case PickDustpan: return hand.press(hand.sprite("QE_Dustpan.png"));
        case CarryingDustpan:
            return work(hand, level, "QE_Dustpan.png", level.poos()[level.poos().firstLeft().value_or(0)]);
        case PickBroom: return hand.press(hand.sprite("QE_BroomThumb.png"));
        // The dustpan has been carried to one of the poos, so the broom goes for the one beside it
        // and not for the first in the list.
        case Sweeping: return work(hand, level, "QE_BroomThumb.png", pooBesideDustpan(hand));
        case PickMop: return hand.press(hand.sprite("QE_Mop_thumb.png"));
        case Mopping:
            return work(hand, level, mop(hand),
                        firstOf(hand.sprites("QE_Water_%d.png", 4), PetHouseCleaning::notRubbedClean));
        case PickSoap: return hand.press(hand.sprite("QE_Soap_thumb.png"));
        case Soaping: return work(hand, level, "QE_Soap_use.png", hand.sprite("QE_Soap_bubble.png"));
        case PickPipe: return hand.press(hand.sprite("QE_Water_pipe_thumb.png"));
        case Rinsing: return work(hand, level, "QE_Water_pipe_use.png", hand.sprite("QE_Soap_bubble.png"));
        case PickTowel: return hand.press(hand.sprite("QE_Towel_thumb.png"));
        case Drying: return work(hand, level, "QE_Towel_use.png", firstDirty("QE_Water_drop.png"));
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
