#include <algorithm>

#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// From the finger on a spray to the middle of its mist.
constexpr Vec2 kMist{-80, 105};

/// The room's own sprites of a numbered picture: not the dust in the pan, nor one whose picture has changed.
std::vector<Sprite*> inRoom(const Hand& hand, const std::string& pattern, int count) {
    std::vector<Sprite*> found;
    for (int number = 1; number <= count; ++number) {
        for (Sprite* sprite : hand.sprites(numbered(pattern, number))) {
            if (sprite->parent() == hand.game().screen()) found.push_back(sprite);
        }
    }
    return found;
}

/// The first of `things` still to do, if any.
const Sprite* firstLeft(const ToDoList& things) {
    const std::optional<std::size_t> next = things.firstLeft();
    return next ? &things[*next] : nullptr;
}

/// Presses whichever piece of trash, tool or item is on offer.
void pickSomething(Hand& hand, const KitchenCleaning& level) {
    using Stage = KitchenCleaning::Stage;
    const auto isInView = [](const Sprite* thing) {
        return thing != nullptr && thing->isVisible() && Rect::of(kDesignSize).contains(thing->position());
    };
    std::vector<const Sprite*> things;
    if (isInView(&hand.sprite("KV_thumbtool_1.png"))) things.push_back(firstLeft(level.trash()));
    for (Stage tool = Stage::Dustpan; tool != Stage::TidyUp; tool = stageAfter(tool)) {
        if (level.canTake(tool))
            things.push_back(&hand.sprite(numbered("KV_thumbtool_%d.png", static_cast<int>(tool))));
    }
    if (level.isTidyingUp()) things.push_back(firstLeft(level.items()));
    for (const Sprite* thing : things) {
        if (isInView(thing)) return hand.press(*thing);
    }
    hand.rest();
}

/// It flickers between two pictures.
Sprite& tableSpray(const Hand& hand) {
    const std::vector<Sprite*> first = hand.sprites("QE_K_SprayThumb.png");
    return first.empty() ? hand.sprite("QE_K_SprayThumb_1.png") : *first.front();
}

/// Where the first patch whose dirt shows more strongly than `opacity` is drawn.
Vec2 nextPatch(const Hand& hand, int opacity) {
    const std::vector<Sprite*> dirt = hand.sprites("QE_TableItemsDust_%d.png", 8);
    std::size_t index = 0;
    while (index + 1 < dirt.size() && dirt[index]->opacity() <= opacity) ++index;
    return hand.middleOf(*dirt[index]);
}

}  // namespace

void playKitchen(Hand& hand) {
    using enum KitchenCleaning::Stage;
    const KitchenCleaning& level = *hand.game().screen<KitchenCleaning>();
    if (!level.isBusy()) return pickSomething(hand, level);

    // Brings the working end of what is held, which is `offset` from the finger, to the next target.
    const auto bring = [&hand](Vec2 offset, const std::vector<Sprite*>& targets, auto wanted) {
        hand.dragTo(firstOf(targets, wanted).position() - offset);
    };
    const auto bringTo = [&hand](Vec2 offset, const Sprite* target) {
        if (target == nullptr) return hand.rest();
        hand.dragTo(target->position() - offset);
    };
    // The pile that the dustpan lies beside, still to be swept.
    const auto pileToSweep = [&level]() -> const Sprite* {
        for (std::size_t i = 0; i < level.pilesLaid().size(); ++i) {
            if (level.pilesLaid().isDone(i) && !level.pilesSwept().isDone(i)) return &level.pilesLaid()[i];
        }
        return nullptr;
    };
    // The place of the item in the hand pulses. The first place's picture changes once it is filled.
    const auto placeInHand = [&hand, &level]() -> const Sprite* {
        for (std::size_t i = 0; i < level.items().size(); ++i) {
            if (level.items().isDone(i)) continue;
            for (const Sprite* place :
                 inRoom(hand, numbered("Move_Item_Use_%d.png", static_cast<int>(i) + 1), 1)) {
                if (!place->isIdle()) return place;
            }
        }
        return nullptr;
    };

    switch (level.stage()) {
        case Trash: return hand.dragTo(hand.sprite("KV_thumbtool_1.png"));
        case Dustpan: return bringTo({30, -84}, firstLeft(level.pilesLaid()));
        case Broom: return bringTo({0, -90}, pileToSweep());
        case PantrySpray: return hand.dragTo(hand.sprite("KV_4_dust_pantry.png").position() - kMist);
        case Mop: return bring({0, -73}, hand.sprites("A_dust_mop_%d.png", 9), anyDirtLeft);
        case WaterSpray: return bringTo(kMist, firstLeft(level.drops()));
        case Towel: return bring({}, hand.sprites("A_dust_towel_%d.png", 9), anyDirtLeft);
        case CobwebBrush: return bring({70, 110}, hand.sprites("A_dust_spider_%d.png", 3), anyDirtLeft);
        case TidyUp: return bringTo({0, 110}, placeInHand());
    }
}

void playKitchenTable(Hand& hand) {
    using enum KitchanClean_Popup::Stage;
    switch (hand.game().screen<KitchanClean_Popup>()->stage()) {
        case PickSpray: return hand.press(tableSpray(hand));
        case Spraying: return hand.dragTo(kScreenCentre);
        case PickBrush: return hand.press(hand.sprite("QE_K_brush_panel.png"));
        case Brushing: return hand.dragTo(nextPatch(hand, KitchanClean_Popup::kBrushed));
        case PickHanky: return hand.press(hand.sprite("QE_K_panel_hanky.png"));
        case Wiping: return hand.dragTo(nextPatch(hand, 0));
        case Done: return hand.rest();
    }
}

}  // namespace sudsworth::test
