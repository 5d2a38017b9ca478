#include <cmath>

#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

constexpr Rect kGlass{235, 200, 790, 600};
constexpr Rect kWardrobeDoor{16, 318, 141, 536};

/// Where the finger goes for the held tool's working end, as its picture marks it, to land on `target`.
Vec2 fingerFor(const Hand& hand, const std::string& tool, Vec2 target) {
    const Sprite& held = hand.sprite(tool);
    const std::optional<PlacedMark> end = held.mark();
    return end ? target - (end->centre() - held.position()) : target;
}

Sprite& nextDirt(const Hand& hand, const std::string& pattern, int count) {
    return firstOf(hand.sprites(pattern, count), dirtShows);
}

/// The first of them still to do, or else the first of all.
Sprite& nextToDo(const ToDoList& things) {
    return things[things.firstLeft().value_or(0)];
}

/// Goes for a drop that can be seen, and while there is none scribbles over the wet area.
void wipe(Hand& hand, const std::string& tool, const Rect& wetArea) {
    for (const Sprite* drop : hand.sprites("Sv_WaterDrop.png")) {
        if (drop->opacity() > 50 && drop->position().y > 0)
            return hand.dragTo(fingerFor(hand, tool, drop->position()));
    }
    const double time = hand.game().now().count();
    hand.dragTo(
        fingerFor(hand, tool,
                  wetArea.centre() +
                      Vec2{std::sin(3 * time) * wetArea.width(), std::sin(time) * wetArea.height()} * 0.5));
}

}  // namespace

void playBedroom(Hand& hand) {
    using enum BedroomCleaning::Stage;
    // Where the background draws the shelf and the armchair's seat.
    const auto onBackground = [&hand](const char* part) {
        return hand.game().screen()->fromScreen(spotOn({hand.sprite("BedroomBg_merin.png"), part}).value());
    };

    // Brings the working end of the tool in hand to the next dirt of a kind.
    const auto work = [&hand](const std::string& tool, const std::string& pattern, int count) {
        hand.dragTo(fingerFor(hand, tool, nextDirt(hand, pattern, count).position()));
    };
    const BedroomCleaning& level = *hand.game().screen<BedroomCleaning>();
    switch (level.stage()) {
        case PickBroom: return hand.press(hand.sprite("broom_pamnel_shadow_merin.png"));
        case SweepingWebs: return work("broom_use_merin.png", "spider_%d_merin.png", 3);
        case TapLamp: return hand.press(hand.sprite("NightLamp_merin.png"));
        case TapBrokenBulb: return hand.press(hand.sprite("bulb_break_merin.png"));
        case TapNewBulb: return hand.press(hand.sprite("NewBulb_merin.png"));
        case PickDustHanky:
        case PickDropHanky: return hand.press(hand.sprite("hanky_panel_merin.png"));
        case DustingWalls: return work("hanky_use_merin.png", "dust_wall_%d_merin.png", 4);
        case PickWindowSpray:
        case PickCloseUpSpray: return hand.press(hand.sprite("SprayThumb_merin.png"));
        case CarryingSpray: return hand.dragTo(hand.sprite("window_merin.png"));
        case SprayingWindow: return work("SprayUse_merin.png", "ZoomDustWindow_%d_merin.png", 3);
        case PickWiper: return hand.press(hand.sprite("wiper_merin.png"));
        case WipingWindow: return wipe(hand, "wiper_merin.png", kGlass);
        case PickToy:
            // The toys go in once the box has come to rest.
            if (!hand.sprite("box_down_merin.png").isIdle() && level.toys().doneCount() == 0)
                return hand.rest();
            return hand.press(nextToDo(level.toys()));
        case CarryingToy: return hand.dragTo(hand.sprite("box_down_merin.png"));
        case PickBook: return hand.press(nextToDo(level.books()));
        case CarryingBook: return hand.dragTo(onBackground("shelf"));
        case PickHammer: return hand.press(hand.sprite("hammer_panel_merin.png"));
        case CarryingHammer:
            return hand.dragTo(fingerFor(hand, "hammer_use_merin.png", nextToDo(level.nails()).position()));
        case PickCushion: return hand.press(hand.sprite("orange_small_cushion_merin.png"));
        case CarryingCushion: return hand.dragTo(onBackground("seat"));
        case TapFrames: return hand.press(nextToDo(level.frames()));
        case TapSticker: return hand.press(hand.sprite("sticker_merin.png"));
        case PickStickerSpray: return hand.press(hand.sprite("spray_panel_shadow_merin.png"));
        case SprayingStickerDust:
            return hand.dragTo(
                fingerFor(hand, "spray_use_merin.png", hand.sprite("sticker_dust_merin.png").position()));
        case WipingDrops: return wipe(hand, "hanky_use_merin.png", kWardrobeDoor);
        case PickMop: return hand.press(hand.sprite("mop_panel_merin.png"));
        case Mopping: return work("mop_use_1_merin.png", "florr_dust_%d_merin.png", 5);
        case Locked: return hand.rest();
    }
}

}  // namespace sudsworth::test
