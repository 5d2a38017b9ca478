/*
 * Plays the study room by stage, with a press for what is to be picked or tapped and a drag for
 * what is held. The room itself tells which things still lie about, and guide arrows show where
 * books, table items and the sponge belong. Tools are led by their working end. For the window and
 * the tablet, wiping asks the surface for a point not yet met, so repeated calls cover it bit by
 * bit.
 */
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

/// Drags so that the working end of `tool`, which the finger holds, comes to `target`.
void bringWorkingEnd(Hand& hand, const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.markOnScreen();
    // The offset can be measured only from a marked tool and a finger that is down. Failing
    // either, the finger goes straight to the target.
    if (!end || !hand.isDown()) return hand.dragTo(target);
    // The tool keeps its place relative to the finger. With the finger at {300, 200} and the end
    // at {320, 260}, a target of {500, 400} sends the finger to {480, 340}.
    hand.dragTo(target - (end->centre() - hand.game().fingers().at(0)));
}

/// The held tool of one of these pictures, which take turns as it works.
const Sprite& held(const Hand& hand, std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures) {
        for (const Sprite* tool : hand.sprites(picture)) {
            if (tool->isShowing()) return *tool;
        }
    }
    // Between two pictures none may show, so the first one named stands in. The list must
    // therefore not be empty.
    return hand.sprite(*pictures.begin());
}

Sprite& nextLyingAbout(const Hand& hand, const std::string& pattern, int count) {
    const StudyRoomView& room = *hand.game().screen<StudyRoomView>();
    // The room is asked about each thing, as the picture alone does not tell whether it still has
    // to be picked.
    return firstOf(hand.sprites(pattern, count),
                   [&room](const Sprite& thing) { return room.isLyingAbout(thing); });
}

Sprite& nextDirt(const Hand& hand, const std::string& pattern, int count) {
    return firstOf(hand.sprites(pattern, count), dirtShows);
}

/// Where a web is drawn and seen, below the strip of buttons.
Vec2 middleInSight(const Hand& hand, const Sprite& web) {
    // The fallback is put in before the conversion, so the centre is taken as a screen point just
    // like a spot that was found.
    return hand.game().screen<StudyRoomView>()->fromScreen(spotOn(web).value_or(kScreenCentre));
}

/// Where the one guide arrow that shows is.
Vec2 arrow(const Hand& hand) {
    // Visibility decides here, whereas nextArrow goes by scale, because an arrow that has shrunk
    // to nothing may still count as visible.
    return firstOf(hand.sprites("SRV_aerrow.png"), [](const Sprite& one) { return one.isVisible(); })
        .position();
}

/// The arrow of the first spot that is still dirty: the others have shrunk away.
Vec2 nextArrow(const Hand& hand) {
    return firstOf(hand.sprites("SRV_aerrow.png"), [](const Sprite& one) { return one.scale().x > 0; })
        .position();
}

/// Where dirt is left to wipe: the first check point of the surface that has not been met.
void wipe(Hand& hand, const Sprite& tool, const std::string& dust) {
    // The dust must be a direct child of its RubOffSurface: a cast to a reference throws
    // std::bad_cast on another type of parent.
    const auto& surface = dynamic_cast<const RubOffSurface&>(*hand.sprite(dust).parent());
    // Once all points are met there is none to return, and the tool is brought to the centre.
    bringWorkingEnd(hand, tool, surface.firstUnwiped().value_or(kScreenCentre));
}

/// It shows one of its frames, open or shut.
Sprite& drawer(const Hand& hand) {
    const auto& closeUp = *hand.sprite("SRV_Main_Table.png").parent();
    // The drawer is found by its place as the second child of the close-up, since its picture
    // changes. A node added before it would shift the index.
    return dynamic_cast<Sprite&>(*closeUp.children()[1]);
}

}  // namespace

void playStudyRoom(Hand& hand) {
    using enum StudyRoomView::Stage;
    const auto press = [&hand](const char* picture) { hand.press(hand.sprite(picture)); };
    const auto bring = [&hand](std::initializer_list<const char*> tool, const Node& target) {
        // The tool is named by all its pictures, because which one shows changes while it works.
        bringWorkingEnd(hand, held(hand, tool), hand.middleOf(target));
    };

    switch (hand.game().screen<StudyRoomView>()->stage()) {
        case PickTrash: return hand.press(nextLyingAbout(hand, "SRV_Dust_%d.png", 8));
        case CarryingTrash: return hand.dragTo(hand.sprite("SRV_Dustbin_Up.png"));
        case PickWebRemover: return press("SRV_Web_Remover.png");
        case RemovingWebs:
            return bringWorkingEnd(hand, hand.sprite("SRV_Web_Remover_Use.png"),
                                   middleInSight(hand, nextDirt(hand, "SRV_Web_%d.png", 4)));
        case PickSpray: return press("SRV_Spray_Thumb.png");
        case SprayingWindow:
            return bring({"SRV_Spray_Use_1.png", "SRV_Spray_Use_2.png"}, hand.sprite("SRV_Galss_Dust.png"));
        case PickWiper: return press("SRV_Wiper_Thumb.png");
        case WipingWindow: return wipe(hand, hand.sprite("SRV_Wiper_Use.png"), "SRV_Galss_Dust.png");
        case PickSponge: return press("SRV_Sponge_Thumb.png");
        case ScrubbingWalls:
            // The sponge's end is brought 30 below the arrow's position: an arrow at {400, 300}
            // gives {400, 270}.
            return bringWorkingEnd(hand, held(hand, {"SRV_Sponge_Use_1.png", "SRV_Sponge_Use_2.png"}),
                                   nextArrow(hand) - Vec2{0, 30});
        case PickBook: return hand.press(nextLyingAbout(hand, "SRV_Book_In_Floor_%d.png", 4));
        // A book has no working end, so the finger itself goes 50 below the arrow.
        case CarryingBook: return hand.dragTo(arrow(hand) - Vec2{0, 50});
        case TapBall: return hand.press(nextLyingAbout(hand, "SRV_Ball_Floor_%d.png", 3));
        case TapDesk: return press("SRV_Desk_Things.png");
        case OpenDrawer:
        // The same press serves for both, as the drawer is one sprite whether open or shut.
        case CloseDrawer: return hand.press(drawer(hand));
        case PickTableItem: return hand.press(nextLyingAbout(hand, "SRV_Up_Table_%d.png", 8));
        case CarryingTableItem: return hand.dragTo(arrow(hand) - Vec2{0, 20});
        case PickBroom: return press("SRV_Broom_Thumb.png");
        case Sweeping: return bring({"SRV_Broom.png"}, nextDirt(hand, "SRV_Floor_Dust_%d.png", 2));
        case TapCup: return press("SRV_Cup_2.png");
        case PickMop: return press("SRV_Mop_Thumb.png");
        case Mopping:
            return bring({"SRV_Mop_Use_1.png", "SRV_Mop_Use_2.png"}, hand.sprite("SRV_Coffee_Dust.png"));
        case TapTablet: return press("SRV_Tablet.png");
        case PickSmallSpray: return press("SRV_S_Spray_Thumb.png");
        case SprayingTablet:
            // No dirt is looked up for this step; the spray is simply held with its end at the
            // centre of the screen.
            return bringWorkingEnd(hand, held(hand, {"SRV_S_Spray_Use_1.png", "SRV_S_Spray_Use_2.png"}),
                                   kScreenCentre);
        case PickNapkin: return press("SRV_Napkin_Thumb.png");
        case WipingTablet: return wipe(hand, hand.sprite("SRV_Napkin_Use.png"), "SRV_Tab_Dust.png");
        case TapVase: return press("SRV_F_Vas_2.png");
        case PickWaterSpray: return press("SRV_Water_Spray_Thumb.png");
        case Watering:
            return bring({"SRV_Water_Spray_Use_1.png", "SRV_Water_Spray_Use_2.png"},
                         hand.sprite("SRV_F_Vas_1.png"));
        case Finished: return hand.rest();
    }
}

}  // namespace sudsworth::test
