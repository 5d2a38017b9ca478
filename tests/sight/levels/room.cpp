// Level 9: the room, and the close-up of its window.

#include "levels/kitchen_bedroom_room/room/room_cleaning.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Room = RoomCleaning;

/// The garbage goes in once the bin has slid in: it has come before the arrows and the hand show.
bool binHasCome(Game& game) {
    // The stage begins before the bin is in place, so the stage alone would report the chore too
    // early. The position is the bin's resting place: if the level ever parks it elsewhere, this
    // has to change with it, or the garbage chore is never reached. The stage is tested first, so
    // the bin is looked up only while garbage is due, and the front picture stands for both halves
    // of the bin.
    return atStage<Room>(Room::PickGarbage)(game) &&
           game.sprite("dustbin_up_merin.png").position() == Vec2{105, 136};
}

// Registers level 9 during static initialisation. Each chore here takes and works with the same
// picture, so take and tool have to be changed together. The shower and the towel also share their
// dirt, the window's close-up dust, and are told apart by stage; only the shower is watched, for
// the drops it leaves. In the garbage pattern the zero is literal, so the tenth piece is
// "garbage_010_merin.png".
const bool added = addLevel({
    .number = 9,
    .name = "room",
    .chores =
        {
            {.name = "garbage",
             .reached = binHasCome,
             .take = numberedPictures("garbage_0%d_merin.png", 10),
             .tool = numberedPictures("garbage_0%d_merin.png", 10),
             .dirt = {"dustbin_back_merin.png", "dustbin_up_merin.png"},
             .once = true,
             .carried = true},
            {.name = "mop",
             .reached = atStage<Room>(Room::PickMop),
             .take = {"mop_merin.png"},
             .tool = {"mop_merin.png"},
             .dirt = numberedPictures("water_dust_%d_merin.png", 4)},
            {.name = "broom",
             .reached = atStage<Room>(Room::PickBroom),
             .take = {"floor_dust_broom_merin.png"},
             .tool = {"floor_dust_broom_merin.png"},
             .dirt = {"Room_floor_dust_merin.png"}},
            {.name = "spider tool",
             .reached = atStage<Room>(Room::PickSpiderTool),
             .take = {"spider_tool_merin.png"},
             .tool = {"spider_tool_merin.png"},
             .dirt = numberedPictures("spider_web%d_merin.png", 4)},
            {.name = "wall brush",
             .reached = atStage<Room>(Room::PickWallDustTool),
             .take = {"wall_dust_tool_merin.png"},
             .tool = {"wall_dust_tool_merin.png"},
             .dirt = numberedPictures("Room_wall_dust_%d_merin.png", 4)},
            {.name = "shower",
             .reached = atStage<Room>(Room::PickShower),
             .take = {"shower_merin.png"},
             .tool = {"shower_merin.png"},
             .dirt = {"window_dust_popup_merin.png"},
             .watch = {{"water_drop_merin.png", Shows::Coating}}},
            {.name = "towel",
             .reached = atStage<Room>(Room::PickTowel),
             .take = {"roomtowel_merin.png"},
             .tool = {"roomtowel_merin.png"},
             .dirt = {"window_dust_popup_merin.png"}},
        },
});

}  // namespace
}  // namespace sudsworth::sight
