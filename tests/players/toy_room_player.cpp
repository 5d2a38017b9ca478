/*
 * Plays the toy room one action at a time: playToyRoom reads the view's current stage and makes
 * the press, drag or rest that this stage needs. Nothing is remembered between calls, so the
 * helpers look up the tool, the toy or the remaining dirt afresh from the sprites and the view.
 * Pick stages press a thing, and the stages that hold one drag either the finger or the tool's
 * working end to the target.
 */
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"
#include "tests/players/players.h"

namespace sudsworth::test {
namespace {

using View = ToyCleanRoomView;

/// A carried toy rides above the finger.
constexpr Vec2 kBelow{0, -60};

/// Drags so that the working end of `tool`, which the finger holds, comes to `target`.
void bringWorkingEnd(Hand& hand, const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.markOnScreen();
    // The offset below needs both a mark and finger 0 on the screen; lacking either, the finger
    // itself goes to the target.
    if (!end || !hand.isDown()) return hand.dragTo(target);
    // With the end at (300, 400), the finger at (280, 340) and the target (500, 300), the offset
    // is (20, 60) and the finger goes to (480, 240).
    hand.dragTo(target - (end->centre() - hand.game().fingers().at(0)));
}

// The view decides what is done here, whereas firstDirty goes by the sprite itself.
Sprite& firstToDo(const Hand& hand, const std::string& pattern, int count) {
    const View& room = *hand.game().screen<View>();
    return firstOf(hand.sprites(pattern, count),
                   [&room](const Sprite& thing) { return !room.isDone(thing); });
}

Sprite& firstDirty(const Hand& hand, const std::string& pattern) {
    return firstOf(hand.sprites(pattern, 2), dirtShows);
}

/// The duster or the spray, whichever has slid in. Each has one thumb in the room and one for the close-up.
Sprite& offeredTool(const Hand& hand) {
    std::vector<Sprite*> thumbs = hand.sprites("Tc_thumb_tool_1.png");
    for (Sprite* spray : hand.sprites("Tc_thumb_tool_2.png")) thumbs.push_back(spray);
    return firstOf(thumbs, [](const Sprite& thumb) {
        // Being visible is not enough: a thumb still waiting at or beyond the right edge is passed
        // over.
        return thumb.isVisible() && thumb.position().x < kDesignSize.width;
    });
}

/// The spray in the close-up, which pumps between two pictures.
const Sprite& spray(const Hand& hand) {
    // An empty list means that the other picture is up. Asking on each call keeps the mark that
    // bringWorkingEnd measures that of the current picture.
    const std::vector<Sprite*> pumped = hand.sprites("Tc_zoom_use_tool_21.png");
    return pumped.empty() ? hand.sprite("Tc_zoom_use_tool_2.png") : *pumped.front();
}

/// The mop, which swings between two pictures.
const Sprite& mop(const Hand& hand) {
    const std::vector<Sprite*> swung = hand.sprites("Tc_Mop_use_1.png");
    return swung.empty() ? hand.sprite("Tc_Mop_use_2.png") : *swung.front();
}

/// The one that blinks with no toy on it.
Sprite& emptySilhouette(const Hand& hand) {
    for (int toy = 1; toy < View::kToys; ++toy) {
        Sprite& silhouette = hand.sprite(numbered("Tc_Toy_s_0%d.png", toy));
        // A silhouette counts as covered once the view says that the toy of the same number is
        // done.
        const bool isCovered =
            hand.game().screen<View>()->isDone(hand.sprite(numbered("Toy_Use_0%d.png", toy)));
        if (silhouette.opacity() > 0 && !isCovered) return silhouette;
    }
    // The loop stops one short, so the last silhouette is the answer, untested, when no earlier
    // one qualifies.
    return hand.sprite(numbered("Tc_Toy_s_0%d.png", View::kToys));
}

/// The blackboard, and after it the frames.
Sprite& dirtOnTheWall(const Hand& hand) {
    std::vector<Sprite*> dirt = hand.sprites("Tc_Frame_d_%d_s.png", 2);
    dirt.insert(dirt.begin(), &hand.sprite("Tc_Blackboard_dirt_s.png"));
    return firstOf(dirt, [](const Sprite& patch) { return patch.isVisible(); });
}

}  // namespace

// The toy room must be the current screen, as the stage is read through its view.
void playToyRoom(Hand& hand) {
    using enum ToyRoomStage;

    switch (hand.game().screen<View>()->stage()) {
        case PickFloorToy: return hand.press(firstToDo(hand, "Tc_Toy_f_0%d.png", View::kToys));
        case CarryingToBox: return hand.dragTo(hand.sprite("Tc_Toy_box_up.png"));
        case PickBoxedToy: return hand.press(firstToDo(hand, "Toy_Use_0%d.png", View::kToys));
        // The finger stops 60 units under the silhouette, so that the toy riding above it covers
        // the place: for (400, 500) it goes to (400, 440).
        case CarryingToDrawer: return hand.dragTo(emptySilhouette(hand).position() + kBelow);
        case PickZoomTool:
        case PickCloseUpTool: return hand.press(offeredTool(hand));
        case CarryingZoomTool:
            return bringWorkingEnd(hand, offeredTool(hand), hand.middleOf(dirtOnTheWall(hand)));
        case Dusting:
            return bringWorkingEnd(hand, hand.sprite("Tc_zoom_use_tool_1.png"),
                                   hand.middleOf(hand.sprite("Tc_Blackboard_big.png")));
        case PickTowel: return hand.press(hand.sprite("Tc_Towel_thumb.png"));
        case Spraying: return bringWorkingEnd(hand, spray(hand), kScreenCentre);
        // Unlike in Spraying, the finger itself goes to the centre, with no offset for a working
        // end.
        case Drying: return hand.dragTo(kScreenCentre);
        case PickSpiderBroom: return hand.press(hand.sprite("Tc_Spider_broom.png"));
        case SweepingWebs:
            return bringWorkingEnd(hand, hand.sprite("Tc_Spider_broom.png"),
                                   hand.middleOf(firstDirty(hand, "Tc_Spider_web_%d.png")));
        case PickPainting: return hand.press(firstToDo(hand, "Tc_Painting_%d.png", 2));
        case CarryingPainting: return hand.dragTo(hand.sprite("Tc_Dustbin_up.png"));
        case PickMop: return hand.press(hand.sprite("Tc_Mop_thumb.png"));
        case Mopping:
            return bringWorkingEnd(hand, mop(hand), firstDirty(hand, "Tc_Mop_dirt_%d.png").position());
        case PickBroom: return hand.press(hand.sprite("Tc_Broom.png"));
        case SweepingCrumbs:
            // The crumb is chosen anew on each call, so the broom turns to another once the view
            // counts this one done.
            return bringWorkingEnd(hand, hand.sprite("Tc_Broom.png"),
                                   firstToDo(hand, "Tc_Cookie_%d.png", 3).position());
        case PickDustpan: return hand.press(hand.sprite("Tc_Dustpan.png"));
        case PushingDustpan: return hand.dragTo({948, 242});  // where the hint's fingertip ends
        case Scripted: return hand.rest();
    }
}

}  // namespace sudsworth::test
