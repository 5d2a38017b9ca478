// Level 1: the living room.

#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using LivingRoom = LeavingRoomCleaning;
using enum LivingRoom::Stage;

/// Why it does not matter which part of a needle is put on a tear.
constexpr const char* kNeedleSewsByItself = "put anywhere on the tear, the needle sews by itself";

// Registers level 1 with its ten chores as this file's static data is set up, so the list is in
// place by the time main walks levels(). Main finds the level by its number, and --chore compares
// with a chore's name exactly, so "sofa needle" has to be typed as it stands here. Both needle
// chores use the same picture and are told apart by stage and dirt alone. The sofa cotton is
// tapped where it lies, so it names no take or tool. Designated initialisers have to follow the
// order in which the fields are declared, so a new field cannot go just anywhere.
const bool added = addLevel({
    .number = 1,
    .name = "living room",
    .chores =
        {
            {.name = "garbage",
             .reached = waitingAt<LivingRoom>(PickGarbage),
             .take = numberedPictures("QE_OnFloor_garbage_%d.png", 10),
             .tool = numberedPictures("QE_OnFloor_garbage_%d.png", 10),
             .dirt = {"QE_dustbin.png", "QE_top_dustbin.png"},
             .once = true,
             .carried = true},
            {.name = "toys",
             .reached = waitingAt<LivingRoom>(PickToy),
             .take = numberedPictures("QE_OnFloor_toy_%d.png", 5),
             .tool = numberedPictures("QE_OnFloor_toy_%d.png", 5),
             .dirt = {"QE_toy_box_back.png", "QE_toy_box_top.png"},
             .once = true,
             .carried = true},
            {.name = "room items",
             .reached = waitingAt<LivingRoom>(PickItem),
             .take = numberedPictures("QE_LeavingRoomItems_%d.png", 6),
             .tool = numberedPictures("QE_LeavingRoomItems_%d.png", 6),
             .dirt = numberedPictures("QE_item_place_%d.png", 6),
             .once = true,
             .carried = true,
             .ownPlaces = true},
            {.name = "colour brush",
             .reached = waitingAt<LivingRoom>(PickBrush),
             .take = {"QE_Color_BrushThumb.png"},
             .tool = {"QE_Color_BrushThumb.png"},
             .dirt = {"QE_wall_dents.png"}},
            {.name = "mop",
             .reached = waitingAt<LivingRoom>(PickMop),
             .take = {"QE_mopThumb.png"},
             .tool = {"QE_mopThumb.png"},
             .dirt = {"QE_dustOnFloor.png"}},
            {.name = "curtain needle",
             .reached = waitingAt<LivingRoom>(PickCurtainNeedle),
             .take = {"QE_needl.png"},
             .tool = {"QE_needl.png"},
             .dirt = {"QE_curtain_crack.png"},
             .watch = {{"QE_stich_rope.png", Shows::Appearing}},
             .once = true,
             .reasons = {{Check::FalseReach, kNeedleSewsByItself}}},
            {.name = "watering can",
             .reached = waitingAt<LivingRoom>(PickCan),
             .take = {"QE_wateringTool.png"},
             .tool = {"QE_wateringTool.png"},
             .dirt = {"QE_bed_flower.png"},
             .watch = {{"QE_Good_flower.png", Shows::Appearing}},
             .once = true},
            {.name = "sofa cotton",
             .reached = waitingAt<LivingRoom>(TapCotton),
             .dirt = numberedPictures("QE_Sofa_zoom_cotton_%d.png", 3),
             .watch = {{"QE_Sofa_zoom_cotton_2.png", Shows::Appearing}},
             .once = true},
            {.name = "sofa needle",
             .reached = waitingAt<LivingRoom>(PickSofaNeedle),
             .take = {"QE_needl.png"},
             .tool = {"QE_needl.png"},
             .dirt = {"QE_sofa_cut.png"},
             .watch = {{"QE_Sofa_rope.png", Shows::Appearing}},
             .once = true,
             .reasons = {{Check::FalseReach, kNeedleSewsByItself}}},
            {.name = "web remover",
             .reached = waitingAt<LivingRoom>(PickWebRemover),
             .take = {"QE_web_remover.png"},
             .tool = {"QE_web_remover.png"},
             .dirt = numberedPictures("QE_spider_web1_%d.png", 5)},
        },
    .cues = {"round.png"},
});

}  // namespace
}  // namespace sudsworth::sight
