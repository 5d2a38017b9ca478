#include <algorithm>

#include "levels/living_pet_bike/bike/bike_cleaning_view.h"

namespace sudsworth {

void BikeCleaningView::touchBegan() {
    if (stage_ == Stage::TapCover) {
        if (fingerIsOn(*cover_)) throwOffCover();
    } else if (isWaitingForTool() && fingerIsOn(*tool(currentTool()).thumb)) {
        takeTool(currentTool());
    }
}

void BikeCleaningView::touchEnded() {
    if (!isHoldingTool()) return;
    tool_touch_end_method(tool(currentTool()));
    showHint(currentTool(), 0.5s);
    stage_ = stageBefore(stage_);
}

void BikeCleaningView::throwOffCover() {
    Hand_Stop();
    stage_ = Stage::PickBrush;
    busy_flag = 1;
    cover_->run(sequence(jumpBy(0.7s, {50, -800}, 500), call([this] {
                             toolEndParticle({462, 409});
                             ToolCome(Brush);
                         })));
}

void BikeCleaningView::takeTool(ToolNumber number) {
    pickUp(tool(number));
    stage_ = stageAfter(stage_);
    if (number != Nozzle) ProgreebarComeGo(Panel::Come, 0s);
    if (number == Shower) tool(Shower).particles->setVisible(true);
    if (number == Polisher && !polisherSpins_) {
        polisherSpins_ = true;  // for good: it spins on in the tray
        tool(Polisher).use->run(
            forever(animate({"QE_singing_tool_01.png", "QE_singing_tool_02.png"}, 0.15s)));
    }
}

void BikeCleaningView::showHint(ToolNumber number, Seconds wait) {
    // The nozzle fills the tank at its first touch of the cap, where the hand ends.
    if (number == Nozzle) return showToolHint(tool(Nozzle), *bike_, kCap, wait);
    if (const std::optional<Vec2> target = hintTarget(number)) {
        showToolHint(tool(number), *target, wait);
    }
}

// What the tool's working end should be brought to, where it is drawn: the dirt that is left, where there are
// several pieces.
std::optional<Vec2> BikeCleaningView::hintTarget(ToolNumber number) const {
    const Sprite* target = nullptr;
    switch (number) {
        case Brush:
            target = looseLeaves_.firstSpriteLeft();
            if (target == nullptr) target = leafHeap_;
            break;
        case Sponge:
        case Shower: target = foam_; break;
        case Towel: target = drops_.firstSpriteLeft(); break;
        case TyreBrush: target = tyreDust_.firstSpriteLeft(); break;
        case Polisher: return Vec2{495, 405};
        case Nozzle: break;  // see `showHint`
    }
    if (target == nullptr) return std::nullopt;
    // A drop that drips is hidden a moment now and then.
    const std::optional<Vec2> spot = spotOn(*target);
    return spot ? fromScreen(*spot) : target->position();
}

void BikeCleaningView::ToolCome(ToolNumber number) {
    const Seconds wait = number == Brush ? 0.5s : 0.2s;
    slideIn(*tool(number).thumb, wait);
    showHint(number, 1s);
    announceArrival(wait + 0.3s, wait + 0.5s);
}

void BikeCleaningView::ToolOut(ToolNumber number) {
    if (number == Nozzle) {  // it is home already
        ProgreebarComeGo(Panel::Go, 0.5s);
        tool(Nozzle).thumb->run(sequence(leaveTray(), call([this] { viewComplete_Particle(); })));
    } else {
        dismiss(tool(number), [this, number] { ToolCome(static_cast<ToolNumber>(number + 1)); });
    }
}

}  // namespace sudsworth
