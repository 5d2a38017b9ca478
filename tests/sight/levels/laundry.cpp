// Level 4: the laundry.

#include <algorithm>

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

/// `chore` with a check that cannot be judged for it, and why a child does not mind.
Chore withReason(Chore chore, Reason reason) {
    chore.reasons.push_back(std::move(reason));
    return chore;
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

/// The level waits in `stage` and `also` holds of what is on the screen: which of the two machines is meant,
/// say, where the same stage comes for each.
std::function<bool(Game&)> waitingWhile(LaundryStage stage, std::function<bool(Game&)> also) {
    return
        [stage, also = std::move(also)](Game& game) { return waitingIn<Laundry>(stage)(game) && also(game); };
}

/// How many of the sprites that show `picture` are showing.
std::size_t showing(Game& game, const std::string& picture) {
    return static_cast<std::size_t>(std::ranges::count_if(
        game.sprites(picture), [](const Sprite* sprite) { return sprite->isShowing(); }));
}

/// Whether the sprite of `picture` built in the left machine (the first of the two) or the right one shows.
std::function<bool(Game&)> showsIn(const std::string& picture, bool left) {
    return [picture, left](Game& game) {
        const std::vector<Sprite*> both = game.sprites(picture);
        return both.size() == 2 && both[left ? 0 : 1]->isShowing();
    };
}

/// Whether the left or the right machine's button, in its first colour, shows.
std::function<bool(Game&)> buttonShows(bool left) {
    return showsIn("Ld_Button_W_Machine.png", left);
}

/// Whether the left or the right machine's drawer is pulled out.
std::function<bool(Game&)> drawerShows(bool left) {
    return showsIn("Ld_Liqwid_Box.png", left);
}

/// The hint hand shows over the left machine.
bool handOnTheLeft(Game& game) {
    return std::ranges::any_of(game.sprites("hand_indicator_1.png"), [](const Sprite* hand) {
        return hand->isShowing() && hand->screenBox().left < 250;
    });
}

/// Before the first tool, the left machine's door stands open.
bool leftDoorOpen(Game& game) {
    return showing(game, "Ld_Top_Door_1.png") > 0;
}

/// No washing lies in the drum: before it is loaded, and once it is unloaded.
bool drumEmpty(Game& game) {
    return showing(game, "in_Machine_1.png") == 0;
}

/// A tap on `picture`, or on its marked `part`, that shows in `watch`. Of the two machines, and of what each
/// has alike, the one that the hand shows is meant.
Chore tap(const std::string& name, std::function<bool(Game&)> reached, const std::string& picture,
          std::string part, Watch watch) {
    return {.name = name,
            .reached = std::move(reached),
            .dirt = {picture},
            .part = std::move(part),
            .pointed = true,
            .watch = {std::move(watch)},
            .once = true};
}

/// A detergent bottle taken from the tray and tipped over the open drawer.
Chore pouring(const std::string& name, const std::string& thumb, const std::string& bottle,
              const std::function<bool(Game&)>& drawer) {
    return {
        .name = name,
        .reached = [thumb, drawer](Game& game) { return withThumb(PickTool, thumb)(game) && drawer(game); },
        .take = {thumb},
        .tool = {bottle},
        .dirt = {"Ld_Liqwid_Box.png"},
        .watch = {{bottle, Shows::Moving}},
        .once = true};
}

/// Each of six clothes, numbered as `pattern`, shows as it lands.
std::vector<Watch> landing(const std::string& pattern) {
    std::vector<Watch> watch;
    for (const std::string& cloth : numberedPictures(pattern, 6)) watch.push_back({cloth, Shows::Appearing});
    return watch;
}

/// A washed cloth, one of six, carried from the basket to where the hand shows: `part` of `target`. Where
/// it lands, one of six clothes numbered as `lands` shows.
Chore clothCarried(const std::string& name, std::function<bool(Game&)> reached, std::string target,
                   std::string part, const std::string& lands) {
    return {.name = name,
            .reached = std::move(reached),
            .take = numberedPictures("Ld_ClothInBasklet_%d.png", 6),
            .tool = numberedPictures("Ld_Cloth_Use_%d.png", 6),
            .dirt = {std::move(target)},
            .part = std::move(part),
            .pointed = true,
            .watch = landing(lands),
            .once = true,
            .carried = true};
}

/// The room is cleaned and tidied, and the clothes stand mended.
std::vector<Chore> tidying() {
    return {
        {.name = "first run",
         .reached = waitingIn<Laundry>(StopFirstRun),
         .dirt = {"Ld_Button_W_Machine.png"},
         .pointed = true,
         .watch = {{"Ld_Button_W_Machine.png", Shows::Fading}},
         .once = true},
        tap("left door", waitingWhile(PickTool, leftDoorOpen), "Ld_Top_Door_1.png", {},
            Watch{"Ld_Top_Door_1.png", Shows::Fading}),
        rubbing("spray", 1, {"Ld_usetool_1.png", "Ld_usetool_12.png"},
                numberedPictures("Ld_Dust_Use_%d.png", 5)),
        withReason(rubbing("towel", 2, {"Ld_usetool_2.png"}, numberedPictures("Ld_Dust_Use_%d.png", 5)),
                   {Check::FalseReach, "a towel wipes with all of it"}),
        rubbing("cobweb brush", 3, {"Ld_usetool_3.png"}, numberedPictures("Ld_Web_%d.png", 5)),
        {.name = "bottles",
         .reached = waitingIn<Laundry>(PickBottle),
         .take = numberedPictures("Ld_Bottle_in_floor_%d.png", 5),
         .tool = numberedPictures("Ld_Bottle_Use_%d.png", 5),
         .dirt = numberedPictures("Ld_Bottle_in_Box_%d.png", 5),
         .watch = {{"Ld_Bottle_in_Box_1.png", Shows::Coating}},
         .once = true,
         .carried = true,
         .ownPlaces = true},
        // The clothes may be taken as the basket comes; where they go is judged once it is in its place.
        {.name = "floor clothes",
         .reached = waitingWhile(PickFloorCloth,
                                 [](Game& game) { return game.sprite("Ld_Basket_Use_1.png").isIdle(); }),
         .take = numberedPictures("Ld_Cloth_In_floor_%d.png", 3),
         .tool = numberedPictures("Ld_Cloth_In_floor_%d.png", 3),
         .dirt = {"Ld_Basket_Use_1.png", "Ld_Basket_Use_2.png"},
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
         .part = "bend",
         .watch = {{"Ld_usetool_6.png", Shows::Moving}},
         .once = true},
        {.name = "welder",
         .reached = withThumb(PickTool, "Ld_thumb_tool_7.png"),
         .take = {"Ld_thumb_tool_7.png"},
         .tool = {"Ld_usetool_7.png"},
         .dirt = {"round.png"},
         .watch = {{"Ld_usetool_7.png", Shows::Moving}},
         .once = true,
         .carried = true},
        {.name = "torch",
         .reached = waitingIn<Laundry>(PickTorch),
         .take = {"Ld_usetool_71.png"},
         .tool = {"Ld_usetool_71.png"},
         .dirt = {"Ld_Cloth_Stand_4.png"},
         .part = "gap"},
    };
}

/// Both machines are filled, started and stopped in turn.
std::vector<Chore> trialRun() {
    return {
        tap("open drawer", waitingWhile(OpenDrawer, std::not_fn(handOnTheLeft)), "Ld_Washing_Machine.png",
            "drawer", Watch{"Ld_Liqwid_Box.png", Shows::Appearing}),
        pouring("detergent", "Ld_thumb_tool_8.png", "Ld_usetool_8.png", drawerShows(false)),
        tap("shut drawer", waitingWhile(ShutDrawer, drawerShows(false)), "Ld_Liqwid_Box.png", {},
            Watch{"Ld_Liqwid_Box.png", Shows::Fading}),
        tap("open left drawer", waitingWhile(OpenDrawer, handOnTheLeft), "Ld_Washing_Machine.png", "drawer",
            Watch{"Ld_Liqwid_Box.png", Shows::Appearing}),
        pouring("left detergent", "Ld_thumb_tool_8.png", "Ld_usetool_8.png", drawerShows(true)),
        tap("shut left drawer", waitingWhile(ShutDrawer, drawerShows(true)), "Ld_Liqwid_Box.png", {},
            Watch{"Ld_Liqwid_Box.png", Shows::Fading}),
        tap("start", waitingWhile(StartMachine, std::not_fn(handOnTheLeft)), "Ld_Washing_Machine.png",
            "button", Watch{"Ld_Washing_Machine.png", Shows::Shaking}),
        tap("start left", waitingWhile(StartMachine, handOnTheLeft), "Ld_Button_W_Machine.png", {},
            Watch{"Ld_Button_W_Machine.png", Shows::Fading}),
        tap("stop", waitingWhile(StopMachine, std::not_fn(buttonShows(true))), "Ld_Washing_Machine.png",
            "button", Watch{"Ld_Button_W_Machine.png", Shows::Appearing}),
        tap("stop left", waitingWhile(StopMachine, buttonShows(false)), "Ld_Washing_Machine.png", "button",
            Watch{"Ld_Button_W_Machine.png", Shows::Appearing}),
    };
}

/// Six clothes are washed in the right machine and hung up.
std::vector<Chore> washing() {
    return {
        tap("open door", waitingWhile(OpenDoor, drumEmpty), "Ld_Top_Door_3.png", {},
            Watch{"Ld_Top_Door_2.png", Shows::Appearing}),
        clothCarried("loading", waitingIn<Laundry>(PickClothToLoad), "Ld_Washing_Machine.png", "drum",
                     "in_Machine_%d.png"),
        tap("shut door", waitingWhile(ShutDoor, std::not_fn(drumEmpty)), "Ld_Top_Door_2.png", {},
            Watch{"Ld_Top_Door_2.png", Shows::Fading}),
        tap("open drawer again", waitingIn<Laundry>(OpenDrawerAgain), "Ld_Washing_Machine.png", "drawer",
            Watch{"Ld_Liqwid_Box.png", Shows::Appearing}),
        pouring("second detergent", "Ld_thumb_tool_9.png", "Ld_usetool_9.png", drawerShows(false)),
        tap("shut drawer again", waitingIn<Laundry>(ShutDrawerAgain), "Ld_Liqwid_Box.png", {},
            Watch{"Ld_Liqwid_Box.png", Shows::Fading}),
        tap("start wash", waitingIn<Laundry>(StartWash), "Ld_Button_W_Machine.png", {},
            Watch{"Ld_Button_W_Machine.png", Shows::Fading}),
        tap("stop wash", waitingIn<Laundry>(StopWash), "Ld_Washing_Machine.png", "button",
            Watch{"Ld_Button_W_Machine.png", Shows::Appearing}),
        tap("open door again", waitingWhile(OpenDoor, std::not_fn(drumEmpty)), "Ld_Top_Door_3.png", {},
            Watch{"Ld_Top_Door_2.png", Shows::Appearing}),
        {.name = "unloading",
         .reached = waitingIn<Laundry>(PickClothToUnload),
         .take = numberedPictures("in_Machine_%d.png", 6),
         .tool = numberedPictures("Ld_Cloth_Use_%d.png", 6),
         .dirt = {"Ld_Basket_Use_1.png", "Ld_Basket_Use_2.png"},
         .watch = landing("Ld_ClothInBasklet_%d.png"),
         .once = true},
        tap("shut door again", waitingWhile(ShutDoor, drumEmpty), "Ld_Top_Door_2.png", {},
            Watch{"Ld_Top_Door_2.png", Shows::Fading}),
        clothCarried("hanging", waitingIn<Laundry>(PickClothToHang), "Handing.png", {},
                     "Ld_Cloth_handing_%d.png"),
    };
}

/// The chores of the level in the order in which they come.
std::vector<Chore> inTurn(std::initializer_list<std::vector<Chore>> parts) {
    std::vector<Chore> all;
    for (const std::vector<Chore>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const bool added =
    addLevel({.number = 4, .name = "laundry", .chores = inTurn({tidying(), trialRun(), washing()})});

}  // namespace
}  // namespace sudsworth::sight
