#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {

namespace {

/// How a thing comes in from the right, or goes out again.
Action sliding(Vec2 offset) {
    return moveBy(1s, offset, Ease::BackInOut);
}

}  // namespace

void StudyRoomView::ToolCome(BinNumber) {
    // Only the tools are held: the dustbin has no place among them.
    static_assert(kIsHeld<WebRemover> && kIsHeld<WaterSpray> && !kIsHeld<Dustbin>);
    audio().play("tool_come.mp3");
    slideBin(-kOffstage);
    run(after(1.1s, [this] {
        inviteToPick(trashPutAway_);
        unlock();
    }));
}

// The tool can be taken as soon as it shows, while it slides in; the hand sets off once it is in its place.
void StudyRoomView::ToolCome(HandTool number) {
    audio().play("tool_come.mp3");
    if (number == SmallSpray) dripOnTablet();
    tool(number).thumb->run(sliding(-kOffstage));
    unlock();
    run(after(1.1s, [this, number] {
        if (!heldTool_) inviteToWork(number);
    }));
}

void StudyRoomView::ToolOut(BinNumber) {
    audio().play("tool_back.mp3");
    slideBin(kOffstage);
}

void StudyRoomView::ToolOut(HandTool number) {
    audio().play("tool_back.mp3");
    tool(number).thumb->run(sliding(kOffstage));
}

void StudyRoomView::slideBin(Vec2 offset) {
    dustbin_back->run(sliding(offset));
    dustbin_front->run(sliding(offset));
}

Action StudyRoomView::nextTool(HandTool number, Seconds wait) {
    return after(wait, [this, number] { ToolCome(number); });
}

void StudyRoomView::pickTool(HandTool number) {
    const Tool& picked = tool(number);
    if (!fingerIsOn(*picked.thumb)) return;
    lockAndMoveOn();
    heldTool_ = number;
    // Taken as it slides in, it goes home to its place in the tray.
    picked.thumb->stopAllActions();
    picked.thumb->setPosition(picked.tray);
    tool_home_position = picked.tray;
    picked.thumb->setVisible(false);
    picked.use->setPosition(tool_home_position);
    picked.use->setVisible(true);
    arrow_indication_method(number);
    if (picked.showsProgress) progressbar_come();
    if (picked.hiss != nullptr) {
        loop_sound_id = audio().loop(picked.hiss);
        picked.particle->setVisible(true);
    }
}

void StudyRoomView::releaseTool() {
    stage_ = stageBefore(stage_);
    hide_arrow_method(false);
    putToolBack([this, number = *heldTool_] {
        inviteToWork(number);
        unlock();
    });
}

void StudyRoomView::finishTool(Vec2 burst, const Action& next) {
    const Action dismiss = after(0.6s, [this, burst, number = *heldTool_] {
        ToolEnd(burst);
        ToolOut(number);
        progressbar_out();
    });
    stage_ = stageAfter(stage_);
    hide_arrow_method(true);
    progress_back->fill();
    putToolBack([] {});
    run(sequence(dismiss, next));
}

void StudyRoomView::putToolBack(Step atHome) {
    const Tool& held = tool(*heldTool_);
    heldTool_.reset();
    if (held.particle != nullptr) held.particle->setVisible(false);
    tool_touch_end_method(*held.use, *held.thumb, std::move(atHome));
}

void StudyRoomView::tool_touch_end_method(Sprite& mover, Sprite& shown, Step atHome) {
    sound_throttle->stopAllActions();
    stopLoopSound();
    audio().play("ToolsBack.mp3");
    // The hide comes before the show, so a thing that is both stays visible.
    mover.run(sequence(moveTo(0.5s, tool_home_position, Ease::BackInOut), hide(), call(std::move(atHome))));
    shown.run(sequence(delay(0.5s), show()));
}

}  // namespace sudsworth
