// How a machine runs; the opening; and the trial run, for which both are filled, started and stopped in turn.

#include <utility>

#include "levels/common/praise.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {
namespace {

constexpr Seconds kTick = 0.2s;
/// The last number that a run shows. The tick after it ends the run.
constexpr int kLastCount = 30;

}  // namespace

void LaundryView::Machine::setDoorOpen(bool open) const {
    openDoor->setVisible(open);
    shutDoor->setVisible(!open);
}

void LaundryView::Machine::stopShaking() const {
    for (Sprite* part : casing()) part->stopAllActions();
}

void LaundryView::startRun(Machine& machine, void (LaundryView::*timer)()) {
    schedule(machine.timer, kTick, [this, timer] { (this->*timer)(); });
    const Action shake = forever(scaleTo(0.1s, {1, 0.97}), scaleTo(0.1s, 1));
    for (Sprite* part : machine.casing()) part->run(shake);
    machine.label->run(shake);
}

// One hum serves both machines. It outlasts the count, until a tap stops it.
void LaundryView::startRightMachine() {
    startRun(right_, &LaundryView::lebel1_timer);
    machineSound_ = audio().loop("washing-machine-soft.mp3");
}

void LaundryView::stopRun(Machine& machine) {
    unschedule(machine.timer);
    machine.stopShaking();
    machine.runCount = 0;
    machine.label->stopAllActions();
    machine.label->setText("0");
}

bool LaundryView::tick(Machine& machine) {
    if (++machine.runCount <= kLastCount) {
        machine.label->setText(std::to_string(machine.runCount));
        return false;
    }
    unschedule(machine.timer);
    return true;
}

void LaundryView::lebel1_timer() {
    if (!tick(right_)) return;
    if (clothesAreWashed_) return endWash();
    if (std::exchange(hasBeeped_, true)) return;
    right_.label->run(repeat(5, sequence(sound("beep.mp3"), delay(0.3s))));
}

void LaundryView::lebel2_timer() {
    if (!tick(left_)) return;
    machine_ = &right_;
    hint_hand->HandTapEffect({434, 340}, 0.4s);
    waitInAfter(0.5s, Stage::StopMachine);
}

void LaundryView::stopFirstRun() {
    beginScript();
    stopRun(right_);
    audio().stop(machineSound_);
    right_.button->run(sequence(hide(), delay(0.5s), thenWaitIn(Stage::PickTool)));
    hint_hand->HandTapEffect({73, 254}, 0.4s);
    ToolCompleteParticle(right_.button->position(), 1, 0.5s, "tool_end_qv_6.plist");
}

void LaundryView::shutLeftDoor() {
    beginScript();
    left_.setDoorOpen(false);
    webs_[kWebOnDoor]->setVisible(true);
    ToolCompleteParticle(left_.shutDoor->position(), 1, 0.5s, "tool_end_qv_8.plist");
    later(0.5s, [this] { ToolCome(); });
}

void LaundryView::openDrawer() {
    beginScript();
    machine_->drawer->setVisible(true);
    hintTool(0.8s);  // as the bottle can be taken, so that the hand is seen from where it takes it
    ToolCompleteParticle(machine_->sparkleAt, 1, 0.2s, "tool_end_qv_3.plist");
    waitInAfter(0.8s, Stage::PickTool);
}

void LaundryView::carryDetergent() {
    if (!pourOnArrival()) return;
    // The bottle stays in the tray until it has filled both machines.
    const Action leave = machine_ == &left_ ? sequence(slideAudiblyBy(kOffstage), delay(0.1s)) : delay(0s);
    tool().thumb->run(sequence(delay(5s), show(), delay(0.6s), leave, thenWaitIn(Stage::ShutDrawer)));
    ToolCompleteParticle(machine_->sparkleAt, 1, 4s, "tool_end_qv_3.plist");
    // Then the open drawer is to be shut: the fingertip on it, where it is drawn.
    hint_hand->HandTapEffect(hint_hand->placeFor(spotWhereDrawn(*machine_->drawer)), 6.6s);
}

bool LaundryView::pourOnArrival() {
    Sprite& bottle = *tool().use;
    bottle.setPosition(touch_point);
    if (!reachesDirt(bottle, *machine_->drawer))
        return false;  // its spout over the drawer, where it is drawn
    beginScript();
    Intersects_Sound();
    bottle.run(sequence(jumpTo(0.5s, machine_->pourPoint, 150), rotateTo(0.5s, 60), delay(3s),
                        rotateTo(0.5s, 0), moveTo(0.5s, tool_home_position), hide()));
    stream_->setPosition(machine_->streamPoint);
    stream_->run(sequence(delay(1s), show(), call([this] { loop_sound_id = audio().loop("drop.mp3"); }),
                          delay(3s), hide(), call([this] { stopLoopSound(); })));
    return true;
}

void LaundryView::shutDrawer() {
    beginScript();
    machine_->drawer->setVisible(false);
    ToolCompleteParticle(machine_->sparkleAt, 1, 0.1s, "tool_end_qv_5.plist");
    if (machine_ == &right_) {
        machine_ = &left_;
        hint_hand->HandTapEffect({138, 358}, 0.5s);
        waitInAfter(0.6s, Stage::OpenDrawer);
    } else {
        machine_ = &right_;
        right_.sparkleAt = {469, 411};
        left_.sparkleAt = {232, 409};
        hint_hand->HandTapEffect({422, 359}, 0.5s);
        waitInAfter(0.6s, Stage::StartMachine);
    }
}

void LaundryView::startMachine() {
    beginScript();
    machine_->button->setVisible(false);
    if (machine_ == &right_) {
        startRightMachine();
        machine_ = &left_;
        hint_hand->HandTapEffect({182, 348}, kTick);
        waitInAfter(0.5s, Stage::StartMachine);
    } else {
        startRun(left_, &LaundryView::lebel2_timer);  // nothing more is asked until it has run
    }
}

void LaundryView::stopMachine() {
    beginScript();
    stopRun(*machine_);
    machine_->button->setVisible(true);
    ToolCompleteParticle(machine_->sparkleAt, 1, 0s, "tool_end_qv_1.plist");
    if (machine_ == &right_) {
        machine_ = &left_;
        hint_hand->HandTapEffect({183, 341}, 0.4s);
        waitInAfter(0.5s, Stage::StopMachine);
    } else {
        machine_ = &right_;
        audio().stop(machineSound_);
        later(0.6s, [this] { bringWashing(); });
    }
}

}  // namespace sudsworth
