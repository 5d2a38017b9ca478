/*
 * Turns finger events into chores, with `stage_` alone deciding what a touch means. A touch in a
 * picking stage takes hold of something and moves the stage one on; moving then works with it, and
 * letting go puts it back and moves the stage back. When a chore takes the held piece itself
 * during a move, as carryGarbage does, the stage has already left the carrying one, so lifting the
 * finger falls to `default` and puts nothing back.
 */
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {

using enum LeavingRoomCleaning::Stage;

void LeavingRoomCleaning::touchBegan() {
    switch (stage_) {
        case PickGarbage: takePiece(Garbage, Dustbin); break;
        case PickToy: takePiece(Toys, ToyBox); break;
        case PickItem: takeItem(); break;
        case PickBrush: takeRubbingTool(Colour_Brush); break;
        case PickMop: takeRubbingTool(Mop); break;
        case PickCurtainNeedle: takeNeedle(Curtain_Needle); break;
        // The can is taken without the progress panel that the rubbing tools bring.
        case PickCan: takeTool(Watering_Can); break;
        case TapCotton: tapCotton(); break;
        case PickSofaNeedle: takeNeedle(Sofa_Needle); break;
        case PickWebRemover: takeRubbingTool(Web_Remover); break;
        case ChooseCurtain:
        case ChooseLamp: touchPanel(); break;
        default: break;
    }
}

void LeavingRoomCleaning::touchMoved() {
    switch (stage_) {
        case CarryingGarbage: carryGarbage(); break;
        case CarryingToy: carryToy(); break;
        case CarryingItem: carryItem(); break;
        case Painting:
            rubAway(Colour_Brush, *Wall_Dents, {"SC_color_paint.mp3", 0.65s}, Step::ColourBrush);
            break;
        case Mopping: rubAway(Mop, *Floor_Dust, {"mop.mp3", 0.79s}, Step::Mop); break;
        case CarryingCurtainNeedle: sewCurtain(); break;
        case CarryingCan: waterFlower(); break;
        case CarryingSofaNeedle: sewSofa(); break;
        case WipingWebs: wipeWebs(); break;
        default: break;
    }
}

void LeavingRoomCleaning::touchEnded() {
    switch (stage_) {
        case CarryingGarbage: releasePiece(Garbage); break;
        case CarryingToy: releasePiece(Toys); break;
        case CarryingItem: releaseItem(); break;
        case Painting: releaseTool(Colour_Brush); break;
        case Mopping: releaseTool(Mop); break;
        case CarryingCurtainNeedle:
            // Takes back the tilt of -40 that takeNeedle gave it, as is done for the sofa needle
            // below.
            Curtain_Needle.use->setRotation(0);
            releaseTool(Curtain_Needle);
            break;
        case CarryingCan: releaseTool(Watering_Can); break;
        case CarryingSofaNeedle:
            Sofa_Needle.use->setRotation(0);
            releaseTool(Sofa_Needle);
            break;
        case WipingWebs: releaseTool(Web_Remover); break;
        default: break;
    }
}

/// False if the finger has missed it.
bool LeavingRoomCleaning::takeTool(const HandTool& tool) {
    if (!fingerIsOn(*tool.thumb)) return false;
    pickUp(tool);
    stage_ = stageAfter(stage_);
    return true;
}

void LeavingRoomCleaning::takeRubbingTool(const HandTool& tool) {
    // The bar comes only with a tool in hand: a touch that misses leaves both the stage and the
    // panel alone.
    if (takeTool(tool)) ProgreebarComeGo(Panel::Come, 0s);
}

void LeavingRoomCleaning::takeNeedle(const HandTool& needle) {
    if (takeTool(needle)) needle.use->setRotation(-40);
}

// Ends in the stage that takeTool started from, so the same tool can be taken again.
void LeavingRoomCleaning::releaseTool(const HandTool& tool) {
    tool_touch_end_method(tool);
    showHint(tool, 0.5s);
    stage_ = stageBefore(stage_);
}

}  // namespace sudsworth
