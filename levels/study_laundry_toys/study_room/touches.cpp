/*
 * Sends each touch to the method for the current stage_. A successful pick moves the stage on
 * within the touch's beginning, so the moves of that same touch already reach the carrying or
 * cleaning method. Lifting the finger too early sends the held thing home.
 */
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {

void StudyRoomView::touchBegan() {
    using enum Stage;
    // Carrying and cleaning stages, and Finished, have no entry, so a new touch does nothing in
    // them.
    switch (stage_) {
        case PickTrash: return pickTrash();
        case PickWebRemover: return pickTool(WebRemover);
        case PickSpray: return pickTool(Spray);
        case PickWiper: return pickTool(Wiper);
        case PickSponge: return pickTool(Sponge);
        case PickBook: return pickBook();
        case TapBall: return tapBall();
        case TapDesk: return tapDesk();
        case OpenDrawer: return openDrawer();
        case PickTableItem: return pickTableItem();
        case CloseDrawer: return closeDrawer();
        case PickBroom: return pickTool(Broom);
        case TapCup: standUp(*cup_fallen, *cup_upright, Mop); return;
        case PickMop: return pickTool(Mop);
        case TapTablet: return openTablet();
        case PickSmallSpray: return pickTool(SmallSpray);
        case PickNapkin: return pickTool(Napkin);
        case TapVase: return standVaseUp();
        case PickWaterSpray: return pickTool(WaterSpray);
        default: return;
    }
}

void StudyRoomView::touchMoved() {
    using enum Stage;
    switch (stage_) {
        case CarryingTrash: return carryTrash();
        case RemovingWebs: return removeWebs();
        case SprayingWindow: return sprayWindow();
        case WipingWindow: return wipeWindow();
        case ScrubbingWalls: return scrubWalls();
        case CarryingBook: return carryBook();
        case CarryingTableItem: return carryTableItem();
        case Sweeping: return sweep();
        case Mopping: return mop();
        case SprayingTablet: return sprayTablet();
        case WipingTablet: return wipeTablet();
        case Watering: return waterFlower();
        default: return;
    }
}

void StudyRoomView::touchEnded() {
    using enum Stage;
    // Tools come first because they all go home the same way. Once finishTool has put a tool back,
    // heldTool_ is empty and lifting the finger does nothing more.
    if (heldTool_) return releaseTool();
    switch (stage_) {
        case CarryingTrash: return releaseItem(trashPutAway_, *trash[picked_index]);
        case CarryingBook: return releaseItem(booksPutAway_, *held_books[picked_index]);
        // After a delivery the stage is no longer a carrying one, so the late lift falls through
        // to the default.
        case CarryingTableItem: return releaseItem(tableItemsPutAway_, *table_items[picked_index]);
        default: return;
    }
}

std::optional<std::size_t> StudyRoomView::touchedOneOf(const ToDoList& group) const {
    return pieceTaken(group, finger());
}

void StudyRoomView::lockAndMoveOn() {
    Tap_Sound();
    // PickBroom becomes Sweeping, for example. Whoever calls this must see that unlock() runs
    // later, or the level stays busy.
    stage_ = stageAfter(stage_);
    busy_flag = 1;
}

}  // namespace sudsworth
