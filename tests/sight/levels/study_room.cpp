// Level 2: the study.

#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "tests/sight/levels/study_laundry_toys.h"

namespace sudsworth::sight {
namespace {

using Study = StudyRoomView;
using enum Study::Stage;

/// The bin rocks as a piece of trash falls in, and the piece is gone.
std::vector<Watch> intoTheBin() {
    // The bin comes first and is watched for movement, while the pieces added below are watched
    // for fading. Only the upper bin picture is listed, although the trash chore names both the
    // back and the upper one as the place to drop on. The braces build a vector holding this
    // single entry, which the loop then extends.
    std::vector<Watch> watch{{"SRV_Dustbin_Up.png", Shows::Moving}};
    // The pattern and the count of eight are the same as in the trash chore's take and tool, and
    // the three have to stay in step: a ninth piece added only there would be picked up without
    // being watched. The list is a temporary, but a range-based for keeps it alive until the loop
    // ends, so the reference to each piece stays valid.
    for (const std::string& piece : numberedPictures("SRV_Dust_%d.png", 8))
        watch.push_back({piece, Shows::Fading});
    // Holds nine entries by now: the bin, then "SRV_Dust_1.png" to "SRV_Dust_8.png" in order.
    return watch;
}

// Registers level 2 during static initialisation. Its reached functions come from waitingIn, which
// needs the study on screen, in the given stage and no longer busy, so chores with the same dirt
// are kept apart by stage: window spray and wiper share the window's dust, screen spray and napkin
// the tablet's. Chores on a Tap stage, and the drawer, name no take or tool, because the touch
// goes straight to the dirt. Books and table items pair numbered pieces with numbered places, four
// and eight of each, so a piece added to one list needs its place in the other.
const bool
    added =
        addLevel(
            {
                .number = 2,
                .name = "study",
                .chores =
                    {
                        {.name = "trash",
                         .reached = waitingIn<Study>(PickTrash),
                         .take = numberedPictures("SRV_Dust_%d.png", 8),
                         .tool = numberedPictures("SRV_Dust_%d.png", 8),
                         .dirt = {"SRV_Dustbin_Back.png", "SRV_Dustbin_Up.png"},
                         .watch = intoTheBin(),
                         .once = true},
                        {.name = "web remover",
                         .reached = waitingIn<Study>(PickWebRemover),
                         .take = {"SRV_Web_Remover.png"},
                         .tool = {"SRV_Web_Remover_Use.png"},
                         .dirt = numberedPictures("SRV_Web_%d.png", 4)},
                        {.name = "window spray",
                         .reached = waitingIn<Study>(PickSpray),
                         .take = {"SRV_Spray_Thumb.png"},
                         .tool = {"SRV_Spray_Use_1.png", "SRV_Spray_Use_2.png"},
                         .dirt = {"SRV_Galss_Dust.png"},
                         .watch = {{"SRV_Water_Use.png", Shows::Coating}}},
                        {.name = "wiper",
                         .reached = waitingIn<Study>(PickWiper),
                         .take = {"SRV_Wiper_Thumb.png"},
                         .tool = {"SRV_Wiper_Use.png"},
                         .dirt = {"SRV_Galss_Dust.png"}},
                        {.name = "sponge",
                         .reached = waitingIn<Study>(PickSponge),
                         .take = {"SRV_Sponge_Thumb.png"},
                         .tool = {"SRV_Sponge_Use_1.png", "SRV_Sponge_Use_2.png"},
                         .dirt = numberedPictures("SRV_Wall_Dust_%d.png", 6),
                         .reasons = {{Check::FalseReach, "a sponge wipes with all of it"}}},
                        {.name = "books",
                         .reached = waitingIn<Study>(PickBook),
                         .take = numberedPictures("SRV_Book_In_Floor_%d.png", 4),
                         .tool = numberedPictures("SRV_Book_Use_%d.png", 4),
                         .dirt = numberedPictures("SRV_Book_%d.png", 4),
                         .once = true,
                         .carried = true,
                         .ownPlaces = true},
                        {.name = "balls",
                         .reached = waitingIn<Study>(TapBall),
                         .dirt = numberedPictures("SRV_Ball_Floor_%d.png", 3),
                         .once = true},
                        {.name = "desk things",
                         .reached = waitingIn<Study>(TapDesk),
                         .dirt = {"SRV_Desk_Things.png"},
                         .watch = {{"white_bg.png", Shows::Coating},
                                   {"SRV_Main_Table.png", Shows::Appearing}},
                         .once = true},
                        {.name = "drawer",
                         .reached = waitingIn<Study>(OpenDrawer),
                         .dirt = {"SRV_Open_Ani_1.png"},
                         .watch = {{"SRV_Open_Ani_2.png", Shows::Appearing}},
                         .once = true},
                        {.name = "into the drawer",
                         .reached = waitingIn<Study>(PickTableItem),
                         .take = numberedPictures("SRV_Up_Table_%d.png", 8),
                         .tool = numberedPictures("SRV_Up_Table_%d.png", 8),
                         .dirt = numberedPictures("SRV_In_Table_%d.png", 8),
                         .once = true,
                         .carried = true,
                         .ownPlaces = true},
                        {.name = "broom",
                         .reached = waitingIn<Study>(PickBroom),
                         .take = {"SRV_Broom_Thumb.png"},
                         .tool = {"SRV_Broom.png"},
                         .dirt = numberedPictures("SRV_Floor_Dust_%d.png", 2)},
                        {.name = "cup",
                         .reached = waitingIn<Study>(TapCup),
                         .dirt = {"SRV_Cup_2.png"},
                         .watch = {{"SRV_Cup_2.png", Shows::Moving}},
                         .once = true},
                        {.name = "mop",
                         .reached = waitingIn<Study>(PickMop),
                         .take = {"SRV_Mop_Thumb.png"},
                         .tool = {"SRV_Mop_Use_1.png", "SRV_Mop_Use_2.png"},
                         .dirt = {"SRV_Coffee_Dust.png"}},
                        {.name = "tablet",
                         .reached = waitingIn<Study>(TapTablet),
                         .dirt = {"SRV_Tablet.png"},
                         .watch = {{"SRV_Tab_Bg.png", Shows::Coating}},
                         .once = true},
                        {.name = "screen spray",
                         .reached = waitingIn<Study>(PickSmallSpray),
                         .take = {"SRV_S_Spray_Thumb.png"},
                         .tool = {"SRV_S_Spray_Use_1.png", "SRV_S_Spray_Use_2.png"},
                         .dirt = {"SRV_Tab_Dust.png"},
                         .watch = {{"SRV_Water_Use.png", Shows::Coating}}},
                        {.name = "napkin",
                         .reached = waitingIn<Study>(PickNapkin),
                         .take = {"SRV_Napkin_Thumb.png"},
                         .tool = {"SRV_Napkin_Use.png"},
                         .dirt = {"SRV_Tab_Dust.png"},
                         .watch = {{"SRV_Dust_Use.png", Shows::Coating}},
                         .reasons = {{Check::FalseReach, "a napkin wipes with all of it"}}},
                        {.name = "vase",
                         .reached = waitingIn<Study>(TapVase),
                         .dirt = {"SRV_F_Vas_2.png"},
                         .watch = {{"SRV_F_Vas_2.png", Shows::Moving}},
                         .once = true},
                        {.name = "water spray",
                         .reached = waitingIn<Study>(PickWaterSpray),
                         .take = {"SRV_Water_Spray_Thumb.png"},
                         .tool = {"SRV_Water_Spray_Use_1.png", "SRV_Water_Spray_Use_2.png"},
                         .dirt = {"SRV_F_Vas_1.png"},
                         .watch = {{"SRV_Flower.png", Shows::Growing}}},
                    },
                .cues = {"SRV_hand_indicator.png", "SRV_aerrow.png"},
            });

}  // namespace
}  // namespace sudsworth::sight
