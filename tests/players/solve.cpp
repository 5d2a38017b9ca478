/*
 * Drives a whole level by making one gesture after another until a condition holds. Each round
 * looks up the running screen by class name and either hands over to that level's player or taps a
 * popup's way out. Progress is judged by the Next button, which is searched for in the level's
 * coin_panal.
 */
#include "tests/players/solve.h"

#include <map>

#include "menus/coin_panal.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

using Player = void (*)(Hand&);

/// By the class name of the screen.
const std::map<std::string, Player> kPlayers{
    {"Bathroom_Cleaning", playBathroom},     {"BedroomCleaning", playBedroom},
    {"BikeCleaningView", playBike},          {"KitchanClean_Popup", playKitchenTable},
    {"KitchenCleaning", playKitchen},        {"LaundryView", playLaundry},
    {"LeavingRoomCleaning", playLivingRoom}, {"PetHouseCleaning", playPetHouse},
    {"PoolCleaning_View", playPool},         {"RoomCleaning", playRoom},
    {"StudyRoomView", playStudyRoom},        {"ToyCleanRoomView", playToyRoom},
    {"Utensils_View", playDishes},
};

/// The buttons that lead back to the level.
const std::map<std::string, std::string> kPopupExits{
    {"Exit_PopUp_Ad_View", "New_No.png"},
    {"PlayArea_NewScreen", "QE_Newcancel.png"},
};

/// False on a screen where there is nothing to play.
bool makeGesture(Game& game) {
    const std::string screen = game.screenName();
    if (const auto player = kPlayers.find(screen); player != kPlayers.end()) {
        // The hand is built anew for each gesture, so what a player must know has to be read from
        // the game. Each screen in kPlayers must be a Level.
        Hand hand(game, *game.screen<Level>());
        player->second(hand);
        return true;
    }
    if (const auto exit = kPopupExits.find(screen); exit != kPopupExits.end()) {
        // Play and pranks use fingers 0 and 1, so a popup can be closed without disturbing a
        // finger that is still down.
        constexpr int kOtherFinger = 9;
        game.tap(game.sprite(exit->second).screenBox().centre(), kOtherFinger);
        return true;
    }
    return false;
}

}  // namespace

Sprite* nextButton(Game& game) {
    const Node* level = game.screen<Level>();
    if (level == nullptr) return nullptr;
    // Just two layers are searched: the button must be a direct child of a coin_panal that is
    // itself a direct child of the level.
    for (const auto& child : level->children()) {
        if (dynamic_cast<const coin_panal*>(child.get()) == nullptr) continue;
        for (const auto& button : child->children()) {
            auto* sprite = dynamic_cast<Sprite*>(button.get());
            if (sprite != nullptr && sprite->pictureName() == "next_button.png") return sprite;
        }
    }
    return nullptr;
}

bool hasNextArrived(Game& game) {
    const Sprite* next = nextButton(game);
    // The button may exist before it has slid in, so its place is compared, with a small tolerance
    // for rounding.
    return next != nullptr && (next->position() - coin_panal::kNextSlot).length() < 0.001;
}

bool playUntil(Game& game, const std::function<bool()>& done, Seconds limit) {
    // The condition is asked before the time, so one that already holds gives true even with a
    // limit of zero.
    for (const Seconds end = game.now() + limit; !done();) {
        if (game.now() >= end || !makeGesture(game)) return false;
    }
    return true;
}

// Fingers left down by earlier play would get in the way of the first gesture. The first one is
// fetched anew each round, as lifting it changes the map.
bool solve(Game& game, Seconds limit) {
    while (!game.fingers().empty()) game.up(game.fingers().begin()->first);
    return playUntil(
        game, [&game] { return hasNextArrived(game); }, limit);
}

}  // namespace sudsworth::test
