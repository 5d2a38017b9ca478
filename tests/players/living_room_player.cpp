#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

constexpr Vec2 kBinMouth{935, 186};
/// The can is held by its middle, and pours from its rose on the left.
constexpr Vec2 kRoseOfTheCan{100, 0};

/// Where the room shows the outline of each item.
constexpr std::array<Vec2, 6> kOutlines{
    {{536, 248}, {634, 639}, {300, 585}, {473, 358}, {235, 330}, {65, 595}}};

bool isSeen(const Node& node) {
    return node.isShowing() && node.scale() == 1;
}

void pressNextOf(Hand& hand, const std::string& pattern, int count) {
    for (int number = 1; number <= count; ++number) {
        // Some things change their picture once they are in place.
        for (const Sprite* thing : hand.sprites(numbered(pattern, number))) {
            if (TrayLevel::isUnhandled(*thing)) return hand.press(*thing);
        }
    }
    hand.rest();
}

/// The item in the hand is drawn above all else.
Vec2 placeOfHeldItem(const Hand& hand) {
    for (std::size_t i = 0; i < kOutlines.size(); ++i) {
        for (const Sprite* item :
             hand.sprites(numbered("QE_LeavingRoomItems_%d.png", static_cast<int>(i) + 1))) {
            if (item->globalZ() > 0) return kOutlines[i];
        }
    }
    return kScreenCentre;
}

/// The one of the two that is on the screen.
Sprite& needle(const Hand& hand) {
    return firstOf(hand.sprites("QE_needl.png"),
                   [](const Sprite& one) { return one.position().x < kDesignSize.width; });
}

/// Declines the video, takes the last free design on the page or else turns back, and then presses Done.
void decorate(Hand& hand, const std::string& thumbPattern) {
    if (hand.sprite("QE_popup.png").parent()->scale() != 0) {
        return hand.press(hand.sprite("QE_cancel_button.png"));
    }
    if (const Sprite& done = hand.sprite("QE_done_button.png"); done.isShowing()) return hand.press(done);

    const std::vector<Sprite*> thumbs = hand.sprites(thumbPattern, 10);
    const std::vector<Sprite*> locks = hand.sprites("QE_lock.png");
    for (std::size_t i = thumbs.size(); i-- > 0;) {
        if (isSeen(*thumbs[i]) && !locks[i]->isShowing()) return hand.press(*thumbs[i]);
    }
    hand.press(hand.sprite("QE_panel_next.png"));
}

}  // namespace

void playLivingRoom(Hand& hand) {
    using enum LeavingRoomCleaning::Stage;

    switch (hand.game().screen<LeavingRoomCleaning>()->stage()) {
        case PickGarbage: return pressNextOf(hand, "QE_OnFloor_garbage_%d.png", 10);
        case PickToy: return pressNextOf(hand, "QE_OnFloor_toy_%d.png", 5);
        case CarryingGarbage:
        case CarryingToy: return hand.dragTo(kBinMouth);
        case PickItem: return pressNextOf(hand, "QE_LeavingRoomItems_%d.png", 6);
        case CarryingItem: return hand.dragTo(placeOfHeldItem(hand));
        case PickBrush: return hand.press(hand.sprite("QE_Color_BrushThumb.png"));
        case Painting: return hand.dragTo(hand.sprite("QE_wall_dents.png"));
        case PickMop: return hand.press(hand.sprite("QE_mopThumb.png"));
        case Mopping: return hand.dragTo(hand.sprite("QE_dustOnFloor.png"));
        case PickCurtainNeedle:
        case PickSofaNeedle: return hand.press(needle(hand));
        case CarryingCurtainNeedle: return hand.dragTo({524, 594});
        case ChooseCurtain: return decorate(hand, "QE_curtain_thume_%d.png");
        case PickCan: return hand.press(hand.sprite("QE_wateringTool.png"));
        case CarryingCan: return hand.dragTo(hand.middleOf(hand.sprite("QE_bed_flower.png")) + kRoseOfTheCan);
        case TapCotton: return hand.press({539, 400});
        case CarryingSofaNeedle: return hand.dragTo({363, 319});
        case PickWebRemover: return hand.press(hand.sprite("QE_web_remover.png"));
        case WipingWebs:
            return hand.dragTo(firstOf(hand.sprites("QE_spider_web1_%d.png", 5), TrayLevel::notRubbedClean));
        case ChooseLamp: return decorate(hand, "QE_lamp_thume_%d.png");
        case SwitchingView:
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
