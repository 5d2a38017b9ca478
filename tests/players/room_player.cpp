/*
 * Plays the room by stage, pressing garbage and tools and then dragging them to where they are
 * needed. Most tools go to the next dirt that still shows, with the finger set off so that the
 * working end and not the finger lands on it. The window is the exception: spraying and wiping
 * both follow one sweeping path over the glass that depends on game time.
 */
#include <cmath>

#include "levels/kitchen_bedroom_room/room/room_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// Where the finger goes for the held tool's working end, as its picture marks it, to land on `target`.
Vec2 fingerFor(const Hand& hand, const std::string& tool, Vec2 target) {
    const Sprite& held = hand.sprite(tool);
    const std::optional<PlacedMark> end = held.mark();
    // With the tool at {300, 300} and its end at {340, 260}, a target of {500, 200} gives {460,
    // 240}. The offset is taken from the sprite's position, so it holds for a finger at that
    // position. Without a mark the finger goes to the target itself.
    return end ? target - (end->centre() - held.position()) : target;
}

Sprite& nextDirt(const Hand& hand, const std::string& pattern) {
    return firstOf(hand.sprites(pattern, 4), dirtShows);
}

/// To and fro over the whole pane, slowly working up and down.
void scribbleOnGlass(Hand& hand) {
    const Rect glass = hand.sprite("window_dust_popup_merin.png").boundingBox();
    const double time = hand.game().now().count();
    // The factor 0.47 keeps the path inside the pane: a glass 200 wide is swept 94 to either side
    // of its centre. A sweep to and fro takes about 2.1 seconds and one up and down about 15, so
    // the strokes shift a little each time.
    hand.dragTo(glass.centre() +
                Vec2{std::sin(3 * time) * glass.width(), std::sin(0.41 * time) * glass.height()} * 0.47);
}

}  // namespace

void playRoom(Hand& hand) {
    using enum RoomCleaning::Stage;
    // Brings the working end of the tool in hand to the next dirt of a kind.
    const auto work = [&hand](const std::string& tool, const std::string& pattern) {
        hand.dragTo(fingerFor(hand, tool, nextDirt(hand, pattern).position()));
    };
    const RoomCleaning& level = *hand.game().screen<RoomCleaning>();
    switch (level.stage()) {
        case PickGarbage: {
            const ToDoList& garbage = level.garbage();
            return hand.press(garbage[garbage.firstLeft().value_or(0)]);
        }
        case CarryingGarbage: {
            const Rect bin = hand.sprite("dustbin_back_merin.png").boundingBox();
            // The middle of the bin's upper edge.
            return hand.dragTo({bin.centre().x, bin.top});
        }
        case PickMop: return hand.press(hand.sprite("mop_merin.png"));
        case Mopping: return work("mop_merin.png", "water_dust_%d_merin.png");
        case PickBroom: return hand.press(hand.sprite("floor_dust_broom_merin.png"));
        case Sweeping:
            // There is a single patch here and no numbered set, so the target is named directly.
            return hand.dragTo(fingerFor(hand, "floor_dust_broom_merin.png",
                                         hand.sprite("Room_floor_dust_merin.png").position()));
        case PickSpiderTool: return hand.press(hand.sprite("spider_tool_merin.png"));
        case RemovingWebs: return work("spider_tool_merin.png", "spider_web%d_merin.png");
        case PickWallDustTool: return hand.press(hand.sprite("wall_dust_tool_merin.png"));
        case DustingWalls: return work("wall_dust_tool_merin.png", "Room_wall_dust_%d_merin.png");
        case PickShower: return hand.press(hand.sprite("shower_merin.png"));
        case PickTowel: return hand.press(hand.sprite("roomtowel_merin.png"));
        case SprayingWindow:
        case WipingWindow: return scribbleOnGlass(hand);
        case Locked: return hand.rest();
    }
}

}  // namespace sudsworth::test
