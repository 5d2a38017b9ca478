#include <algorithm>

#include "levels/living_pet_bike/bike/bike_cleaning_view.h"

namespace sudsworth {
namespace {

/// Where every drag hint starts: with the fingertip on the tool in the tray.
constexpr Vec2 kHintStart{871.459, 26.477};
/// Where the sponge and the shower are led, over the whole bike.
constexpr Vec2 kBikeMiddle{453, 370};

}  // namespace

void BikeCleaningView::touchBegan() {
    if (stage_ == Stage::TapCover) {
        if (isTouched(*cover_)) throwOffCover();
    } else if (isWaitingForTool() && isTouched(*tool(currentTool()).thumb)) {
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
    showToolHint(kHintStart, *tool(number).use, hintTarget(number), wait);
}

// What the tool's working end should be brought to: the dirt that is left, where there are several pieces.
Vec2 BikeCleaningView::hintTarget(ToolNumber number) const {
    const auto firstDirty = [](std::span<Sprite* const> dirt, int clean) {
        const auto left =
            std::ranges::find_if(dirt, [clean](const Sprite* each) { return each->opacity() > clean; });
        return left == dirt.end() ? nullptr : *left;
    };
    switch (number) {
        case Brush: {
            const Sprite* leaf = firstDirty(looseLeaves_, kKnockedOff);
            return (leaf == nullptr ? leafHeap_ : leaf)->position();
        }
        case Towel: {
            const Sprite* drop = firstDirty(drops_, kUnseen);
            return drop == nullptr ? kBikeMiddle : drop->position();
        }
        case TyreBrush: return tyreDust_[dirtShows(*tyreDust_[0]) ? 0 : 1]->position();
        case Polisher: return {495, 405};
        case Nozzle: return kFuelTarget;
        default: return kBikeMiddle;
    }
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
