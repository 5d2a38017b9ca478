/*
 * Routes touches by stage and holds the steps that the chores share. A touch in a picking stage
 * may take something, which changes the stage to a holding one; moves then do the work, and a
 * release in a holding stage sends the thing home. The home is tool_home_position, recorded by
 * take() and read again by putBack, dismiss and the chores' own releases, so one thing can be held
 * at a time.
 */
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {

using enum ToyRoomStage;

void ToyCleanRoomView::touchBegan() {
    switch (stage()) {
        case PickFloorToy: pickFloorToy(); break;
        case PickBoxedToy: pickBoxedToy(); break;
        case PickZoomTool: pick(*zoom_tool_thumbs[zoom_tool], CarryingZoomTool); break;
        case PickCloseUpTool: pickCloseUpTool(); break;
        case PickTowel: pickRubbingTool(*towel_thumb, *towel_use, Drying); break;
        case PickSpiderBroom: pickSpiderBroom(); break;
        case PickPainting: pickPainting(); break;
        case PickMop: pickMop(); break;
        case PickBroom: pickBroom(); break;
        case PickDustpan: pick(*dustpan, PushingDustpan); break;
        // Scripted and the holding stages end up here, so a touch during a scene does nothing.
        default: break;
    }
}

void ToyCleanRoomView::moveHeld() {
    switch (stage()) {
        case CarryingToBox: ToyPutInBox(); break;
        case CarryingToDrawer: ToyPutInDrawer(); break;
        case CarryingZoomTool: ZoomLayer(); break;
        case Dusting: Black_BordTool(); break;
        case Spraying: FrameDust_Remove(); break;
        case Drying: Towel_Tool(); break;
        case SweepingWebs: Spider_DustRemove(); break;
        case CarryingPainting: Painting_Tool(); break;
        case Mopping: Mop_Tool(); break;
        case SweepingCrumbs: Broom_Tool(); break;
        case PushingDustpan: DustPan_Tool(); break;
        default: break;
    }
}

// A chore ends in a move, so whatever is still held here is being let go too early.
void ToyCleanRoomView::releaseHeld() {
    switch (stage()) {
        case CarryingToBox: releaseFloorToy(); break;
        case CarryingToDrawer: releaseBoxedToy(); break;
        case CarryingZoomTool: releaseZoomTool(); break;
        case Dusting:
        case Spraying: releaseCloseUpTool(); break;
        case Drying: releaseTowel(); break;
        case SweepingWebs: releaseSpiderBroom(); break;
        case CarryingPainting: releasePainting(); break;
        case Mopping: releaseMop(); break;
        case SweepingCrumbs: releaseBroom(); break;
        case PushingDustpan: releaseDustpan(); break;
        default: break;
    }
}

// --- What the chores have in common ---

/// False, and nothing happens, unless the finger is on `thing`.
bool ToyCleanRoomView::pick(const Sprite& thing, Stage holding) {
    if (!fingerIsOn(thing)) return false;
    take(thing, holding);
    return true;
}

// On a miss `number` keeps its old value and the stage stays as it was, so the caller can try
// something else, as pickBoxedToy does with the box.
bool ToyCleanRoomView::pickOneOf(const ToDoList& things, std::size_t& number, Stage holding) {
    const std::optional<std::size_t> touched = pieceTaken(things, finger());
    if (!touched) return false;
    take(things[*touched], holding);
    number = *touched;
    return true;
}

void ToyCleanRoomView::take(const Sprite& thing, Stage holding) {
    Tap_Sound();
    // Has to be read before the first move, while the thing still lies at rest.
    tool_home_position = thing.position();
    holdIn(holding);
}

bool ToyCleanRoomView::pickRubbingTool(Sprite& thumb, Sprite& use, Stage holding) {
    if (!pick(thumb, holding)) return false;
    thumb.setVisible(false);
    // The working sprite appears exactly where the thumb vanished. pick() has just recorded that
    // place.
    use.setPosition(tool_home_position);
    use.setVisible(true);
    progress_back->setVisible(true);
    return true;
}

void ToyCleanRoomView::putBack(Sprite& thumb, Sprite& use) {
    use.run(sequence(moveTo(0.5s, tool_home_position, Ease::BackInOut), hide()));
    // The thumb reappears as the working sprite arrives and hides, so the two swap without a gap.
    thumb.run(sequence(delay(0.5s), show()));
}

/// One move's work. True when that was the last of the dirt.
bool ToyCleanRoomView::wearAway(Sprite& dirt, const RubSound& rubSound, double barStep) {
    playThrottled(rubSound, *room_bg);
    // The bar runs apart from the dirt: at 0.4048 a move, 100 per cent takes about 247 moves. With
    // two patches at 0.2024 it takes about 494, or 247 for each.
    progress_back->advance(barStep);
    dirt.setOpacity(dirt.opacity() - 1);
    if (dirtShows(dirt)) return false;
    // Leaves nothing behind, whatever opacity dirtShows stops at.
    dirt.setOpacity(0);
    return true;
}

/// Counts one more of a chore's `total` things. True for the last, which leaves the count at 0.
bool ToyCleanRoomView::countOff(int total) {
    // With a total of 2, the count goes 0 to 1 (false), then 1 to 0 (true). The chores share this
    // one counter, so a chore must count off its full total before another one starts.
    stage_counter = (stage_counter + 1) % total;
    return stage_counter == 0;
}

void ToyCleanRoomView::finishRubbing() {
    // Leaves the holding stage first, so that further moves don't rub on while the tool is being
    // sent away.
    beginScript();
    finishProgress(0.2s);
    stopLoopSound();
}

/// A tool that has done its work goes home and slides out, in 1.5 s.
void ToyCleanRoomView::dismiss(Sprite& tool, const Action& next) {
    tool.run(sequence(moveTo(0.5s, tool_home_position), slideAudiblyBy(kOffstage), next));
}

void ToyCleanRoomView::dismiss(Sprite& thumb, Sprite& use, const Action& next) {
    use.run(sequence(moveTo(0.5s, tool_home_position), hide()));
    // `next` hangs on the thumb, which is what slides out; the working sprite has hidden at home
    // by then.
    thumb.run(sequence(delay(0.5s), show(), slideAudiblyBy(kOffstage), next));
}

}  // namespace sudsworth
