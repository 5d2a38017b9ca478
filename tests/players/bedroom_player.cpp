#include <cmath>

#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

constexpr Rect kGlass{235, 200, 790, 600};
constexpr Rect kWardrobeDoor{16, 318, 141, 536};

Sprite& nextDirt(const Hand& hand, const std::string& pattern, int count) {
    return firstOf(hand.sprites(pattern, count), BedroomCleaning::isDirty);
}

Sprite& nextToDo(const Hand& hand, const std::string& pattern, int count) {
    return firstOf(hand.sprites(pattern, count), BedroomCleaning::isToDo);
}

/// Goes for a drop that can be seen, and while there is none scribbles over the wet area.
void wipe(Hand& hand, const Rect& wetArea) {
    for (const Sprite* drop : hand.sprites("Sv_WaterDrop.png")) {
        if (drop->opacity() > 50 && drop->position().y > 0) return hand.dragTo(*drop);
    }
    const double time = hand.game().now().count();
    hand.dragTo(wetArea.centre() +
                Vec2{std::sin(3 * time) * wetArea.width(), std::sin(time) * wetArea.height()} * 0.5);
}

}  // namespace

void playBedroom(Hand& hand) {
    using enum BedroomCleaning::Stage;
    constexpr Vec2 kShelf{194, 700};
    constexpr Vec2 kSofa{595, 326};
    // From the finger to the tool's working end.
    constexpr Vec2 kNozzle{-40, 70};
    constexpr Vec2 kMopHead{-10, -60};

    switch (hand.game().screen<BedroomCleaning>()->stage()) {
        case PickBroom: return hand.press(hand.sprite("broom_pamnel_shadow_merin.png"));
        case SweepingWebs: return hand.dragTo(nextDirt(hand, "spider_%d_merin.png", 3));
        case TapLamp: return hand.press(hand.sprite("NightLamp_merin.png"));
        case TapBrokenBulb: return hand.press(hand.sprite("bulb_break_merin.png"));
        case TapNewBulb: return hand.press(hand.sprite("NewBulb_merin.png"));
        case PickDustHanky:
        case PickDropHanky: return hand.press(hand.sprite("hanky_panel_merin.png"));
        case DustingWalls: return hand.dragTo(nextDirt(hand, "dust_wall_%d_merin.png", 4));
        case PickWindowSpray:
        case PickCloseUpSpray: return hand.press(hand.sprite("SprayThumb_merin.png"));
        case CarryingSpray: return hand.dragTo(hand.sprite("window_merin.png"));
        case SprayingWindow:
            return hand.dragTo(nextDirt(hand, "ZoomDustWindow_%d_merin.png", 3).position() - kNozzle);
        case PickWiper: return hand.press(hand.sprite("wiper_merin.png"));
        case WipingWindow: return wipe(hand, kGlass);
        case PickToy: return hand.press(nextToDo(hand, "toys_%d_merin.png", 7));
        case CarryingToy: return hand.dragTo(hand.sprite("box_down_merin.png"));
        case PickBook: return hand.press(nextToDo(hand, "book_floor_%d_merin.png", 6));
        case CarryingBook: return hand.dragTo(kShelf);
        case PickHammer: return hand.press(hand.sprite("hammer_panel_merin.png"));
        case CarryingHammer:
            return hand.dragTo(firstOf(hand.sprites("nail_merin.png"), BedroomCleaning::isToDo));
        case PickCushion: return hand.press(hand.sprite("orange_small_cushion_merin.png"));
        case CarryingCushion: return hand.dragTo(kSofa);
        case TapFrames: return hand.press(nextToDo(hand, "frame_%d_merin.png", 2));
        case TapSticker: return hand.press(hand.sprite("sticker_merin.png"));
        case PickStickerSpray: return hand.press(hand.sprite("spray_panel_shadow_merin.png"));
        case SprayingStickerDust: return hand.dragTo(hand.sprite("sticker_dust_merin.png"));
        case WipingDrops: return wipe(hand, kWardrobeDoor);
        case PickMop: return hand.press(hand.sprite("mop_panel_merin.png"));
        case Mopping: return hand.dragTo(nextDirt(hand, "florr_dust_%d_merin.png", 5).position() - kMopHead);
        case Locked: return hand.rest();
    }
}

}  // namespace sudsworth::test
