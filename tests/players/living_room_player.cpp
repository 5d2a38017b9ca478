/*
 * Plays the living room by answering its current stage with one press, drag or rest. Things to
 * pick up come from the level's own to-do lists, while tools and most targets are found by picture
 * name. The two choosing stages share decorate, which gets through its panel over several calls,
 * taking one step in each according to what shows at that moment.
 */
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kBinMouth{935, 186};
/// The can is held by its middle, and pours from its rose on the left.
constexpr Vec2 kRoseOfTheCan{100, 0};

bool isSeen(const Node& node) {
    // The scale must be exactly 1, so a node that is still growing or shrinking does not count
    // yet.
    return node.isShowing() && node.scale() == 1;
}

void pressNextOf(Hand& hand, const ToDoList& things) {
    // The optional is tested and not the index, since index 0 is a valid find.
    if (const std::optional<std::size_t> next = things.firstLeft()) return hand.press(things[*next]);
    hand.rest();
}

/// The item in the hand is drawn above all else, and goes to its own outline.
Vec2 placeOfHeldItem(const Hand& hand, const ToDoList& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A global Z above zero marks the held item. Indexes start at 0 and pictures at 1, so the
        // item at index 2 goes to QE_item_place_3.png.
        if (items[i].globalZ() > 0) {
            return hand.middleOf(hand.sprite(numbered("QE_item_place_%d.png", static_cast<int>(i) + 1)));
        }
    }
    return kScreenCentre;
}

/// The stuffing shows a smaller picture after each tap.
Vec2 cotton(const Hand& hand) {
    for (int taps = 0; taps < 3; ++taps) {
        // Pictures 1 to 3 are tried in turn. If only the second shows, the first round finds
        // nothing and the next one returns its middle.
        for (const Sprite* stuffing : hand.sprites(numbered("QE_Sofa_zoom_cotton_%d.png", taps + 1))) {
            if (stuffing->isShowing()) return hand.middleOf(*stuffing);
        }
    }
    return kScreenCentre;
}

/// The one of the two that is on the screen.
Sprite& needle(const Hand& hand) {
    // Both have the same picture, so x tells them apart: one at or beyond the right edge is passed
    // over.
    return firstOf(hand.sprites("QE_needl.png"),
                   [](const Sprite& one) { return one.position().x < kDesignSize.width; });
}

/// Declines the video, takes the last free design on the page or else turns back, and then presses Done.
void decorate(Hand& hand, const std::string& thumbPattern) {
    // The popup counts as open as soon as its parent has a scale other than zero, and it is dealt
    // with before the panel is touched.
    if (hand.sprite("QE_popup.png").parent()->scale() != 0) {
        return hand.press(hand.sprite("QE_cancel_button.png"));
    }
    // Done is looked for before the designs, so once it shows no other design is taken.
    if (const Sprite& done = hand.sprite("QE_done_button.png"); done.isShowing()) return hand.press(done);

    const std::vector<Sprite*> thumbs = hand.sprites(thumbPattern, 10);
    const std::vector<Sprite*> locks = hand.sprites("QE_lock.png");
    // The test lowers i before the body runs, so ten thumbs are visited from index 9 down to 0.
    for (std::size_t i = thumbs.size(); i-- > 0;) {
        // Thumbs and locks are paired by index, so both lists must come in the same order.
        if (isSeen(*thumbs[i]) && !locks[i]->isShowing()) return hand.press(*thumbs[i]);
    }
    hand.press(hand.sprite("QE_panel_next.png"));
}

}  // namespace

void playLivingRoom(Hand& hand) {
    using enum LeavingRoomCleaning::Stage;

    const LeavingRoomCleaning& level = *hand.game().screen<LeavingRoomCleaning>();
    switch (level.stage()) {
        case PickGarbage: return pressNextOf(hand, level.garbage());
        case PickToy: return pressNextOf(hand, level.toys());
        case CarryingGarbage:
        case CarryingToy: return hand.dragTo(kBinMouth);
        case PickItem: return pressNextOf(hand, level.roomItems());
        case CarryingItem: return hand.dragTo(placeOfHeldItem(hand, level.roomItems()));
        case PickBrush: return hand.press(hand.sprite("QE_Color_BrushThumb.png"));
        case Painting: return hand.dragTo(hand.sprite("QE_wall_dents.png"));
        case PickMop: return hand.press(hand.sprite("QE_mopThumb.png"));
        case Mopping: return hand.dragTo(hand.sprite("QE_dustOnFloor.png"));
        case PickCurtainNeedle:
        case PickSofaNeedle: return hand.press(needle(hand));
        case CarryingCurtainNeedle: return hand.dragTo({524, 594});
        case ChooseCurtain: return decorate(hand, "QE_curtain_thume_%d.png");
        case PickCan: return hand.press(hand.sprite("QE_wateringTool.png"));
        // For a flower with its middle at {400, 150} the finger goes to {500, 150}, which brings
        // the rose over the flower.
        case CarryingCan: return hand.dragTo(hand.middleOf(hand.sprite("QE_bed_flower.png")) + kRoseOfTheCan);
        case TapCotton: return hand.press(cotton(hand));
        case CarryingSofaNeedle: return hand.dragTo({363, 319});
        case PickWebRemover: return hand.press(hand.sprite("QE_web_remover.png"));
        case WipingWebs: {
            const std::optional<std::size_t> web = level.webs().firstLeft();
            return web ? hand.dragTo(level.webs()[*web]) : hand.rest();
        }
        case ChooseLamp: return decorate(hand, "QE_lamp_thume_%d.png");
        case SwitchingView:
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
