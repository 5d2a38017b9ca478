/*
 * Runs the order of play and hands each touch to the right tool. ToolCome begins a chore by
 * bringing its tool on and showing a hint. A touch on the waiting tool moves the stage on to the
 * one in which it is held, moves of the finger then do that chore's work, and letting go sends the
 * tool home and the stage back. When a chore is over, the step made by onTo calls ToolCome for the
 * next one. While the stage is Locked, the switches fall through to their defaults and touches do
 * nothing.
 */
#include "levels/kitchen_bedroom_room/room/room_cleaning.h"

namespace sudsworth {
namespace {

/// The shower comes once the close-up has opened, and both window hints wait that much longer.
constexpr Seconds kCloseUpWait = 1s;

}  // namespace

// Each case names its tool, whose waiting stage becomes the current one in bringIn, so the cases
// here and those in the touch methods have to agree.
void RoomCleaning::ToolCome(Chore chore) {
    switch (chore) {
        case Chore::Garbage:
            bringIn(bin_, PickGarbage);
            pointAt(garbage_);
            return showGarbagePath(kHintWait);
        case Chore::WaterStains: bringIn(mop_); return pointAt(waterStains_);
        case Chore::FloorDust: bringIn(broom_); return showBroomPath(kHintWait);
        case Chore::Webs: bringIn(spiderTool_); return pointAt(webs_);
        case Chore::WallDust: bringIn(wallDustTool_); return pointAt(wallDust_);
        case Chore::WetWindow:
            openCloseUp();
            // The stage is set at once, but the shower only starts to slide after the wait, when
            // the close-up has finished its 0.3s hop.
            bringIn(shower_, kCloseUpWait);
            return showWindowPath(kCloseUpWait + kHintWait);
        case Chore::DryWindow: bringIn(towel_); return showTowelPath(kCloseUpWait + kHintWait);
    }
}

// Nothing happens until the returned step is run, which lets dismiss hold it back until the old
// tool has left.
RoomCleaning::Step RoomCleaning::onTo(Chore chore) {
    return [this, chore] { ToolCome(chore); };
}

void RoomCleaning::openCloseUp() {
    audio().play("open_the_popup.mp3");
    dimOverlay_->run(fadeIn(0.2s));
    closeUp_->run(popOpen());
    glass_->dust().run(fadeIn(0.3s));
}

// A finger that misses changes no stage, so the moves and the release that follow it are ignored
// too.
void RoomCleaning::touchBegan() {
    switch (stage()) {
        case PickGarbage: tryLift(garbage_, bin_); break;
        case PickMop: pickUpForRubbing(mop_); break;
        case PickBroom: pickUpForRubbing(broom_); break;
        case PickSpiderTool: pickUpForRubbing(spiderTool_); break;
        case PickWallDustTool: pickUpForRubbing(wallDustTool_); break;
        case PickShower: pickUpShower(); break;
        case PickTowel: pickUpForRubbing(towel_); break;
        default: break;
    }
}

// A chore may lock the stage in the middle of a touch, for instance when a stain is gone. The
// remaining moves of that touch then do nothing, and the tool has to be picked up anew.
void RoomCleaning::touchMoved() {
    switch (stage()) {
        case CarryingGarbage: return Tool1_Action();
        case Mopping: return Tool2_Action();
        case Sweeping: return Tool3_Action();
        case RemovingWebs: return Tool4_Action();
        case DustingWalls: return Tool5_Action();
        case SprayingWindow: return Tool6_Action();
        case WipingWindow: return Tool7_Action();
        default: return;
    }
}

void RoomCleaning::touchEnded() {
    const Step remindOfWindow = [this] { showWindowPath(kReminderWait); };
    switch (stage()) {
        case CarryingGarbage:
            dropBack(PickGarbage);
            // The hint waits out the flight back, because showCarryPath shows nothing while the
            // level is busy.
            run(after(kSnapBack.time, [this] { showGarbagePath(0s); }));
            return;
        case Mopping: return putBack(mop_);
        case Sweeping: return putBack(broom_, kGlideBack, [this] { showBroomPath(kReminderWait); });
        case RemovingWebs: return putBack(spiderTool_);
        case DustingWalls: return putBack(wallDustTool_);  // where it was taken, like the other tools
        case SprayingWindow: return putBack(shower_, kGlideBack, remindOfWindow);
        case WipingWindow: return putBack(towel_, kGlideBack, [this] { showTowelPath(kReminderWait); });
        default: return;
    }
}

void RoomCleaning::pickUpShower() {
    // The shower jumps to the finger as soon as it is touched; the other tools stay where they
    // rest until the first move. A touch that missed must not move it.
    if (pickUpForRubbing(shower_)) shower_.use->setPosition(touch_point);
}

void RoomCleaning::showGarbagePath(Seconds wait) {
    showCarryPath(garbage_, bin_, wait);
}

void RoomCleaning::showBroomPath(Seconds wait) {
    hint_hand->OneWayHandMove({108, 56}, {429, 202}, wait, 0.7);
}

void RoomCleaning::showWindowPath(Seconds wait) {
    hint_hand->OneWayHandMove({103, 123}, {495, 380}, wait, kSmallHand);
}

void RoomCleaning::showTowelPath(Seconds wait) {
    // The hand leads to the glass still dusty, where the finger puts the towel's cloth on it.
    const Vec2 end = glass_->firstUnwiped().value_or(Vec2{495, 380});
    // The path is for the finger, so its end is not the dusty point itself but the place from
    // which the towel's cloth covers it. With no dusty point left, the fallback is the end of the
    // shower's path.
    hint_hand->OneWayHandMove({103, 123}, holdFor(*towel_.use, end), wait, kSmallHand);
}

}  // namespace sudsworth
