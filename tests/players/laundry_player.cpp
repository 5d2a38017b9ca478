/*
 * Turns the current stage of the laundry level into one press, drag or rest. Nothing is remembered
 * between calls: the stage, the sprites and the held tool are looked up afresh, so a call carries
 * on from whatever the level shows by then. Button-like steps follow the level's own pointing
 * hand, while picking and carrying find their sprites by picture name. Tools with a marked working
 * end are steered by that mark and not by the finger.
 */
#include "levels/study_laundry_toys/laundry/laundry_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kBottleBox{294, 550};
constexpr Vec2 kWelderPlace{675, 119};
constexpr Vec2 kDrum{468, 288};
/// The break in the rail that the torch's flame mends.
constexpr Vec2 kWeld{894, 344};

bool isSeen(const Sprite& sprite) {
    // A sprite can be visible and yet lie outside the design area, so its box must also overlap
    // that area.
    return sprite.isVisible() && !sprite.screenBox().overlap(Rect::of(kDesignSize)).isEmpty();
}

Sprite& firstSeen(const std::vector<Sprite*>& sprites) {
    return firstOf(sprites, isSeen);
}

Sprite& topOfPile(const std::vector<Sprite*>& pile) {
    // Searches from the back of the list: when the last two of six are out of sight, the fourth is
    // returned.
    return firstSeen({pile.rbegin(), pile.rend()});
}

/// Each has a copy of the same picture, for carrying.
std::vector<Sprite*> floorClothes(const Hand& hand) {
    std::vector<Sprite*> clothes;
    for (const int number : {1, 2, 3}) {
        // The copies share a picture name, so the one in sight is chosen for each number. The list
        // keeps the order 1, 2, 3.
        clothes.push_back(&firstSeen(hand.sprites(numbered("Ld_Cloth_In_floor_%d.png", number))));
    }
    return clothes;
}

/// Drags so that the working end of `tool`, which the finger holds, comes to `target`.
void bringWorkingEnd(Hand& hand, const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.markOnScreen();
    // Without a mark or a finger that is down there is no offset to measure, so the finger itself
    // goes to the target.
    if (!end || !hand.isDown()) return hand.dragTo(target);
    // With the finger at {500, 300} and the mark at {460, 350}, the offset is {-40, 50}. For a
    // target of {200, 200} the finger goes to {240, 150}, which puts the mark on the target.
    hand.dragTo(target - (end->centre() - hand.game().fingers().at(0)));
}

/// The tool that is held: the first of them that shows.
const Sprite& heldTool(const Hand& hand) {
    for (const char* picture :
         {"Ld_usetool_1.png", "Ld_usetool_12.png", "Ld_usetool_2.png", "Ld_usetool_3.png", "Ld_usetool_4.png",
          "Ld_usetool_41.png", "Ld_usetool_5.png", "Ld_usetool_51.png", "Ld_usetool_6.png",
          "Ld_usetool_8.png", "Ld_usetool_9.png"}) {
        for (const Sprite* tool : hand.sprites(picture)) {
            if (tool->isShowing()) return *tool;
        }
    }
    // A reference has to be returned even when none of the tools shows, so the first picture
    // stands in.
    return hand.sprite("Ld_usetool_1.png");
}

/// Taps where the hand's finger points.
void tapAsHinted(Hand& hand) {
    const Sprite& pointer = hand.sprite("hand_indicator_1.png");
    // A faded pointer still has a position, so its opacity tells whether there is a hint to
    // follow.
    if (pointer.opacity() == 0) return hand.rest();
    hand.press(pointer.position() + Vec2{20, 42});
}

/// The tool in the tray; before there is one, the open door.
Sprite& toolOrDoor(const Hand& hand) {
    Sprite& door = hand.sprite("Ld_Top_Door_1.png");
    return door.isVisible() ? door : firstSeen(hand.sprites("Ld_thumb_tool_%d.png", 9));
}

}  // namespace

void playLaundry(Hand& hand) {
    using enum LaundryStage;

    switch (hand.game().screen<LaundryView>()->stage()) {
        case StopFirstRun:
        case OpenDrawer:
        case ShutDrawer:
        case StartMachine:
        case StopMachine:
        case OpenDoor:
        case ShutDoor:
        case ShutDrawerAgain:
        case StartWash:
        case StopWash: return tapAsHinted(hand);
        case OpenDrawerAgain:
            return hand.sprites("Ld_Liqwid_Box.png").back()->isVisible() ? hand.rest() : tapAsHinted(hand);
        case PickTool: return hand.press(toolOrDoor(hand));
        case Spraying:
        case Wiping:
        case BrushingWebs:
        case Mopping:
        case CarryingHammer:
            // The ring is looked up on each call, so when one goes out of sight the tool moves on
            // to the next that is seen.
            return bringWorkingEnd(hand, heldTool(hand), firstSeen(hand.sprites("round.png")).position());
        case Welding: return bringWorkingEnd(hand, hand.sprite("Ld_usetool_71.png"), kWeld);
        case PickBottle: return hand.press(firstSeen(hand.sprites("Ld_Bottle_in_floor_%d.png", 5)));
        case CarryingBottle: return hand.dragTo(kBottleBox);
        case PickFloorCloth:  // as a child waits for the basket to come to rest
            return hand.sprite("Ld_Basket_Use_1.png").isIdle() ? hand.press(firstSeen(floorClothes(hand)))
                                                               : hand.rest();
        case CarryingFloorCloth:
        case Unloading: return hand.dragTo(hand.sprite("Ld_Basket_Use_1.png"));
        case Sweeping:
            return bringWorkingEnd(hand, heldTool(hand), hand.middleOf(hand.sprite("Ld_Floor_Dust.png")));
        case CarryingWelder: return hand.dragTo(kWelderPlace);
        case PickTorch: return hand.press(hand.sprite("Ld_usetool_71.png"));  // anywhere on it, its hose too
        case CarryingDetergent:
        case CarryingSecondDetergent:
            return bringWorkingEnd(hand, heldTool(hand),
                                   firstSeen(hand.sprites("Ld_Liqwid_Box.png")).position());
        case PickClothToLoad:
        case PickClothToHang: return hand.press(topOfPile(hand.sprites("Ld_ClothInBasklet_%d.png", 6)));
        case Loading: return hand.dragTo(kDrum);
        case PickClothToUnload: return hand.press(topOfPile(hand.sprites("in_Machine_%d.png", 6)));
        // The search from the back serves here to pick the last of these sprites that is in sight.
        case Hanging: return hand.dragTo(topOfPile(hand.sprites("Handing.png")));
        case Scripted: return hand.rest();
    }
}

}  // namespace sudsworth::test
