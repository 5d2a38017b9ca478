// Level 7: the kitchen, and the close-up of its table.

#include <algorithm>

#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Table = KitchanClean_Popup;

/// The kitchen keeps no stage: it waits for tool n once the tool's thumb rests in view, free to be taken,
/// and nothing is in the hand.
std::function<bool(Game&)> toolWaits(int tool) {
    return [tool](Game& game) {
        const KitchenCleaning* kitchen = game.screen<KitchenCleaning>();
        if (kitchen == nullptr || kitchen->isBusy()) return false;
        if (!kitchen->canTake(static_cast<KitchenCleaning::Stage>(tool))) return false;
        const std::vector<Sprite*> thumbs = game.sprites(numbered("KV_thumbtool_%d.png", tool));
        return std::ranges::any_of(thumbs, [](const Sprite* thumb) {
            return thumb->isVisible() && thumb->isIdle() && thumb->position().x < kDesignSize.width;
        });
    };
}

std::vector<std::string> withPictures(std::vector<std::string> pictures,
                                      const std::vector<std::string>& more) {
    pictures.insert(pictures.end(), more.begin(), more.end());
    return pictures;
}

/// Tidying up waits once the items can be picked up, with nothing in the hand, until all are in place.
bool itemsWait(Game& game) {
    const KitchenCleaning* kitchen = game.screen<KitchenCleaning>();
    return kitchen != nullptr && !kitchen->isBusy() && kitchen->isTidyingUp() && !kitchen->items().allDone();
}

const bool added = addLevel({
    .number = 7,
    .name = "kitchen",
    .chores =
        {
            {.name = "trash",
             .reached = toolWaits(1),
             .take = numberedPictures("KV_Tool1_Dirt_%d.png", 8),
             .tool = numberedPictures("KV_Tool1_Dirt_%d.png", 8),
             .dirt = {"KV_thumbtool_1.png"},
             .once = true,
             .carried = true},
            {.name = "dustpan",
             .reached = toolWaits(2),
             .take = {"KV_thumbtool_2.png"},
             .tool = {"KV_usetool_2.png"},
             .dirt = numberedPictures("KV_Dust_%d.png", 3),
             // Put beside a pile at the first touch, it leaves the finger and stays there.
             .watch = {{"KV_usetool_2.png", Shows::Moving}},
             .once = true},
            {.name = "broom",
             .reached = toolWaits(3),
             .take = {"KV_thumbtool_3.png"},
             .tool = {"KV_usetool_3.png"},
             // The pile that the dustpan lies beside, the first, which it sweeps into the pan.
             .dirt = {"KV_Dust_1.png"},
             .watch = {{"KV_Dust_1.png", Shows::Moving}},
             .once = true},
            {.name = "pantry spray",
             .reached = toolWaits(4),
             .take = {"KV_thumbtool_4.png"},
             .tool = {"KV_usetool_4.png", "KV_thumbtool_4.png"},
             // Sprayed at the first touch, which opens the table's close-up.
             .dirt = {"KV_4_dust_pantry.png"},
             .once = true},
            {.name = "table spray",
             .reached = atStage<Table>(Table::Stage::PickSpray),
             .take = {"QE_K_SprayThumb.png"},
             .tool = {"QE_K_SprayThumb.png", "QE_K_SprayThumb_1.png"},
             // The tablecloth, with its dirty patches and all that stands on it. Its drops are not watched:
             // they drip by themselves, hiding and showing again, which is not the spray at work. The bar
             // shows each move that wets the table.
             .dirt = withPictures({"QE_ZoomBgKitchan.png", "QE_TableItems_1.png", "QE_TableItems_2.png"},
                                  numberedPictures("QE_TableItemsDust_%d.png", 8)),
             // Of the background, the tablecloth up to its lace at the right: the lace and the table's
             // wooden rim are nothing to spray, and a mist there would have the bottle wholly off the screen.
             .part = "cloth",
             .reasons = {Reason{Check::FalseReach,
                                "the tablecloth fills the close-up: wherever the bottle is held over it, "
                                "its mist falls on the cloth too"}}},
            {.name = "table brush",
             .reached = atStage<Table>(Table::Stage::PickBrush),
             .take = {"QE_K_brush_panel.png"},
             .tool = {"QE_K_brush_use.png"},
             .dirt = numberedPictures("QE_TableItemsDust_%d.png", 8)},
            {.name = "table hanky",
             .reached = atStage<Table>(Table::Stage::PickHanky),
             .take = {"QE_K_panel_hanky.png"},
             .tool = {"QE_K_hanky_use.png"},
             .dirt = numberedPictures("QE_TableItemsDust_%d.png", 8),
             .reasons = {Reason{
                 Check::FalseReach,
                 "a cloth wipes with all of itself: there is no part of it away from where it wipes"}}},
            {.name = "mop",
             .reached = toolWaits(5),
             .take = {"KV_thumbtool_5.png"},
             .tool = {"KV_usetool_5.png", "KV_usetool_5_1.png"},
             .dirt = numberedPictures("A_dust_mop_%d.png", 9)},
            {.name = "water spray",
             .reached = toolWaits(6),
             .take = {"KV_thumbtool_6.png"},
             .tool = {"KV_usetool_6.png", "KV_thumbtool_6.png"},
             .dirt = {KitchenCleaning::kDryDrop},
             .watch = {{KitchenCleaning::kWetDrop, Shows::Appearing}}},
            {.name = "towel",
             .reached = toolWaits(7),
             .take = {"KV_thumbtool_7.png"},
             .tool = {"KV_usetool_7.png"},
             .dirt = numberedPictures("A_dust_towel_%d.png", 9),
             .reasons = {Reason{
                 Check::FalseReach,
                 "a cloth wipes with all of itself: there is no part of it away from where it wipes"}}},
            {.name = "cobweb brush",
             .reached = toolWaits(8),
             .take = {"KV_thumbtool_8.png"},
             .tool = {"KV_usetool_8.png"},
             .dirt = numberedPictures("A_dust_spider_%d.png", 3)},
            {.name = "tidy-up",
             .reached = itemsWait,
             .take = numberedPictures("Move_Item_Thumb_%d.png", 11),
             .tool = numberedPictures("Move_Item_Thumb_%d.png", 11),
             .dirt = numberedPictures("Move_Item_Use_%d.png", 11),
             .once = true,
             .carried = true,
             .ownPlaces = true},
        },
    .cues = {"Rof_arrow.png"},
});

}  // namespace
}  // namespace sudsworth::sight
