#include <cmath>

#include "levels/kitchen_bedroom_room/room/room_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

Sprite& nextDirt(const Hand& hand, const std::string& pattern) {
    return firstOf(hand.sprites(pattern, 4), RoomCleaning::isDirty);
}

/// To and fro over the whole pane, slowly working up and down.
void scribbleOnGlass(Hand& hand) {
    const Rect glass = hand.sprite("window_dust_popup_merin.png").boundingBox();
    const double time = hand.game().now().count();
    hand.dragTo(glass.centre() +
                Vec2{std::sin(3 * time) * glass.width(), std::sin(0.41 * time) * glass.height()} * 0.47);
}

}  // namespace

void playRoom(Hand& hand) {
    using enum RoomCleaning::Stage;
    switch (hand.game().screen<RoomCleaning>()->stage()) {
        case PickGarbage:
            return hand.press(firstOf(hand.sprites("garbage_0%d_merin.png", 10), RoomCleaning::isToDo));
        case CarryingGarbage: {
            const Rect bin = hand.sprite("dustbin_back_merin.png").boundingBox();
            return hand.dragTo({bin.centre().x, bin.top});
        }
        case PickMop: return hand.press(hand.sprite("mop_merin.png"));
        case Mopping: return hand.dragTo(nextDirt(hand, "water_dust_%d_merin.png"));
        case PickBroom: return hand.press(hand.sprite("floor_dust_broom_merin.png"));
        case Sweeping: return hand.dragTo(hand.sprite("Room_floor_dust_merin.png"));
        case PickSpiderTool: return hand.press(hand.sprite("spider_tool_merin.png"));
        case RemovingWebs: return hand.dragTo(nextDirt(hand, "spider_web%d_merin.png"));
        case PickWallDustTool: return hand.press(hand.sprite("wall_dust_tool_merin.png"));
        case DustingWalls: return hand.dragTo(nextDirt(hand, "Room_wall_dust_%d_merin.png"));
        case PickShower: return hand.press(hand.sprite("shower_merin.png"));
        case PickTowel: return hand.press(hand.sprite("roomtowel_merin.png"));
        case SprayingWindow:
        case WipingWindow: return scribbleOnGlass(hand);
        case Locked: return hand.rest();
    }
}

}  // namespace sudsworth::test
