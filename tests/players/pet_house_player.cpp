#include <algorithm>

#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// A long tool is held by its middle: this is from its working end to the finger.
constexpr Vec2 kBelowDusterHead{-10, -50};
constexpr Vec2 kAboveBristles{-20, 150};
constexpr Vec2 kAboveMopHead{0, 90};

/// The one that lies nearest to the dustpan.
Sprite& pooBesideDustpan(const Hand& hand) {
    const Vec2 dustpan = hand.sprite("QE_Dustpan.png").position();
    return *std::ranges::min(hand.sprites("QE_Poo_%d_floor.png", 2), {},
                             [dustpan](const Sprite* poo) { return (poo->position() - dustpan).length(); });
}

}  // namespace

void playPetHouse(Hand& hand) {
    using enum PetHouseCleaning::Stage;
    constexpr auto isUnhandled = PetHouseCleaning::isUnhandled;
    constexpr Vec2 kPuppy{780, 370};
    constexpr Vec2 kAbovePuppy{860, 520};
    const auto firstDirty = [&hand](const char* pattern, int count) {
        return hand.middleOf(firstOf(hand.sprites(pattern, count), PetHouseCleaning::notRubbedClean));
    };

    switch (hand.game().screen<PetHouseCleaning>()->stage()) {
        case PickGarbage: return hand.press(firstOf(hand.sprites("QE_Garbage_0%d.png", 10), isUnhandled));
        case CarryingGarbage: return hand.dragTo(hand.sprite("QE_Dustbin_back.png").position() + Vec2{0, 80});
        case PickBrush: return hand.press(hand.sprite("QE_HouseBrush.png"));
        case Brushing: return hand.dragTo(hand.sprite("QE_House.png"));
        case PickSpiderBroom: return hand.press(hand.sprite("QE_Spider_broom_use.png"));
        case ClearingWebs: return hand.dragTo(firstDirty("QE_Spider_web_%d.png", 2) + kBelowDusterHead);
        case PickDustpan: return hand.press(hand.sprite("QE_Dustpan.png"));
        case CarryingDustpan:
            return hand.dragTo(firstOf(hand.sprites("QE_Poo_%d_floor.png", 2), isUnhandled));
        case PickBroom: return hand.press(hand.sprite("QE_BroomThumb.png"));
        case Sweeping: return hand.dragTo(pooBesideDustpan(hand).position() + kAboveBristles);
        case PickMop: return hand.press(hand.sprite("QE_Mop_thumb.png"));
        case Mopping: return hand.dragTo(firstDirty("QE_Water_%d.png", 4) + kAboveMopHead);
        case PickSoap: return hand.press(hand.sprite("QE_Soap_thumb.png"));
        case Soaping: return hand.dragTo(kPuppy);
        case PickPipe: return hand.press(hand.sprite("QE_Water_pipe_thumb.png"));
        case Rinsing: return hand.dragTo(kAbovePuppy);
        case PickTowel: return hand.press(hand.sprite("QE_Towel_thumb.png"));
        case Drying:
            return hand.dragTo(firstOf(hand.sprites("QE_Water_drop.png"), PetHouseCleaning::notRubbedClean));
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
