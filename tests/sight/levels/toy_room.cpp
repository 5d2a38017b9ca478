// Level 5: the toy room.

#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"
#include "tests/sight/levels/study_laundry_toys.h"

namespace sudsworth::sight {
namespace {

using Toys = ToyCleanRoomView;
using enum ToyRoomStage;

/// The level waits in `stage` while `picture` shows: which of the two frames is close up, say.
std::function<bool(Game&)> whileShowing(ToyRoomStage stage, const std::string& picture) {
    return [stage, picture](Game& game) {
        const Toys* toys = game.screen<Toys>();
        return toys != nullptr && toys->stage() == stage && !toys->isBusy() &&
               game.sprite(picture).isShowing();
    };
}

/// Each of the eight toys moves as it goes to its place.
std::vector<Watch> toysMoving() {
    std::vector<Watch> watch;
    for (const std::string& toy : numberedPictures("Toy_Use_0%d.png", 8))
        watch.push_back({toy, Shows::Moving});
    return watch;
}

/// The toys in the box, and the box, which hands them out at a press anywhere on it.
std::vector<std::string> boxedToys() {
    std::vector<std::string> take = numberedPictures("Toy_Use_0%d.png", 8);
    take.insert(take.end(), {"Tc_Toy_box_up.png", "Tc_Toy_box_down.png"});
    return take;
}

const bool added = addLevel({
    .number = 5,
    .name = "toy room",
    .chores =
        {
            {.name = "toys in the box",
             .reached = waitingIn<Toys>(PickFloorToy),
             .take = numberedPictures("Tc_Toy_f_0%d.png", 8),
             .tool = numberedPictures("Toy_Use_0%d.png", 8),
             .dirt = {"Tc_Toy_box_down.png", "Tc_Toy_box_up.png"},
             .watch = toysMoving(),
             .once = true},
            {.name = "toys on the shelves",
             .reached = waitingIn<Toys>(PickBoxedToy),
             .take = boxedToys(),
             .tool = numberedPictures("Toy_Use_0%d.png", 8),
             .dirt = {"Tc_Toy_cupboard.png"},
             .watch = toysMoving(),
             .once = true,
             .carried = true},
            {.name = "duster to the board",
             .reached = whileShowing(PickZoomTool, "Tc_Blackboard_dirt_s.png"),
             .take = {"Tc_thumb_tool_1.png"},
             .tool = {"Tc_thumb_tool_1.png"},
             .dirt = {"Tc_Blackboard_dirt_s.png"},
             // The board's close-up opens behind the white flash. The duster itself is not watched: it moves
             // with the finger too.
             .watch = {{"White_Screen_lunt_1024.png", Shows::Coating}},
             .once = true},
            {.name = "duster",
             .reached = waitingIn<Toys>(PickCloseUpTool),
             .take = {"Tc_thumb_tool_1.png"},
             .tool = {"Tc_zoom_use_tool_1.png"},
             .dirt = {"Tc_Blackboard_dust_b.png"},
             // Its handle, on the right; the felt along its left side is what rubs.
             .inert = {{66, 81}, {66, 30}, {66, 132}}},
            {.name = "frame spray",
             .reached = whileShowing(PickCloseUpTool, "Tc_Frame_d_1_b.png"),
             .take = {"Tc_thumb_tool_2.png"},
             .tool = {"Tc_zoom_use_tool_2.png", "Tc_zoom_use_tool_21.png"},
             .dirt = {"Tc_Frame_d_1_b.png"},
             .watch = {{"Tc_Water_drop.png", Shows::Coating}}},
            {.name = "towel",
             .reached = waitingIn<Toys>(PickTowel),
             .take = {"Tc_Towel_thumb.png"},
             .tool = {"Tc_Towel_use.png"},
             .dirt = {"Tc_Water_drop.png"},
             .reasons = {{Check::FalseReach, "a towel dries with all of it"}}},
            {.name = "cobweb broom",
             .reached = waitingIn<Toys>(PickSpiderBroom),
             .take = {"Tc_Spider_broom.png"},
             .tool = {"Tc_Spider_broom.png"},
             .dirt = numberedPictures("Tc_Spider_web_%d.png", 2)},
            {.name = "paintings",
             .reached = waitingIn<Toys>(PickPainting),
             .take = numberedPictures("Tc_Painting_%d.png", 2),
             .tool = numberedPictures("Tc_Painting_%d.png", 2),
             .dirt = {"Tc_Dustbin_back.png", "Tc_Dustbin_up.png"},
             .watch = {{"Tc_Painting_1.png", Shows::Moving}},
             .once = true},
            {.name = "mop",
             .reached = waitingIn<Toys>(PickMop),
             .take = {"Tc_Mop_thumb.png"},
             .tool = {"Tc_Mop_use_1.png", "Tc_Mop_use_2.png"},
             .dirt = numberedPictures("Tc_Mop_dirt_%d.png", 2)},
            {.name = "broom",
             .reached = waitingIn<Toys>(PickBroom),
             .take = {"Tc_Broom.png"},
             .tool = {"Tc_Broom.png"},
             .dirt = numberedPictures("Tc_Cookie_%d.png", 3),
             // Each crumb that is swept slides to the pile by the dustpan.
             .watch = {{"Tc_Cookie_1.png", Shows::Moving},
                       {"Tc_Cookie_2.png", Shows::Moving},
                       {"Tc_Cookie_3.png", Shows::Moving}}},
        },
});

}  // namespace
}  // namespace sudsworth::sight
