// Level 4: the laundry.

#include "levels/study_laundry_toys/laundry/laundry_view.h"
#include "tests/sight/levels/study_laundry_toys.h"

namespace sudsworth::sight {
namespace {

using Laundry = LaundryView;
using enum LaundryStage;

/// The level waits in `stage`, with `thumb` come into the tray.
std::function<bool(Game&)> withThumb(LaundryStage stage, const std::string& thumb) {
    return [stage, thumb](Game& game) {
        const Laundry* laundry = game.screen<Laundry>();
        if (laundry == nullptr || laundry->stage() != stage || laundry->isBusy()) return false;
        const Sprite& tool = game.sprite(thumb);
        return tool.isShowing() && tool.screenBox().right <= 1024;
    };
}

/// A tool dragged from the tray, and the dirt it works on.
Chore rubbing(const std::string& name, int number, std::vector<std::string> tool,
              std::vector<std::string> dirt) {
    Chore chore{.name = name, .take = {numbered("Ld_thumb_tool_%d.png", number)}};
    chore.reached = withThumb(PickTool, chore.take.front());
    chore.tool = std::move(tool);
    chore.dirt = std::move(dirt);
    return chore;
}

const bool added = addLevel({
    .number = 4,
    .name = "laundry",
    .chores =
        {
            {.name = "first run",
             .reached = waitingIn<Laundry>(StopFirstRun),
             .dirt = {"Ld_Button_W_Machine.png"},
             .spot = Spot{{468, 410}, 10},
             .watch = {{"Ld_Button_W_Machine.png", Shows::Fading}},
             .once = true},
            rubbing("spray", 1, {"Ld_usetool_1.png", "Ld_usetool_12.png"},
                    numberedPictures("Ld_Dust_Use_%d.png", 5)),
            rubbing("towel", 2, {"Ld_usetool_2.png"}, numberedPictures("Ld_Dust_Use_%d.png", 5)),
            rubbing("cobweb brush", 3, {"Ld_usetool_3.png"}, numberedPictures("Ld_Web_%d.png", 5)),
            {.name = "floor clothes",
             .reached = waitingIn<Laundry>(PickFloorCloth),
             .take = numberedPictures("Ld_Cloth_In_floor_%d.png", 3),
             .tool = numberedPictures("Ld_Cloth_In_floor_%d.png", 3),
             .dirt = {"Ld_Basket_Use_2.png"},
             .spot = Spot{{233, 82}, 40},
             .watch = {{"Ld_Cloth_In_Basklet_1.png", Shows::Appearing}},
             .once = true},
            rubbing("mop", 4, {"Ld_usetool_4.png", "Ld_usetool_41.png"},
                    numberedPictures("water_dirt_%d.png", 2)),
            rubbing("broom", 5, {"Ld_usetool_5.png", "Ld_usetool_51.png"}, {"Ld_Floor_Dust.png"}),
            {.name = "hammer",
             .reached = withThumb(PickTool, "Ld_thumb_tool_6.png"),
             .take = {"Ld_thumb_tool_6.png"},
             .tool = {"Ld_usetool_6.png"},
             .dirt = {"Ld_Cloth_Stand_2.png"},
             .spot = Spot{{913, 343}, 10},
             .watch = {{"Ld_usetool_6.png", Shows::Moving}},
             .once = true},
            {.name = "torch",
             .reached = waitingIn<Laundry>(PickTorch),
             .take = {"Ld_usetool_71.png"},
             .tool = {"Ld_usetool_71.png"},
             .dirt = {"Ld_Cloth_Stand_4.png"},
             .spot = Spot{{894, 344}, 20}},
            {.name = "unloading",
             .reached = waitingIn<Laundry>(PickClothToUnload),
             .take = numberedPictures("in_Machine_%d.png", 6),
             .tool = numberedPictures("Ld_Cloth_Use_%d.png", 6),
             .dirt = {"Ld_Basket_Use_2.png"},
             .spot = Spot{{889, 90}, 40},
             .watch = {{"Ld_ClothInBasklet_1.png", Shows::Appearing}},
             .once = true},
        },
});

}  // namespace
}  // namespace sudsworth::sight
