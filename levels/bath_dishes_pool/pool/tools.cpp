#include <algorithm>

#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"

namespace sudsworth {

std::vector<Node*> PoolCleaning_View::Step::sprites() const {
    if (companion == nullptr) return {tool.sprite};
    return {tool.sprite, companion};
}

void PoolCleaning_View::ToolCome() {
    ++toolsBrought_;
    if (step().countsAfresh) stage_counter = 0;
    bringIn(step().sprites(), [this] { OneWayHand(); });
}

void PoolCleaning_View::ToolOut(const Step& leaving) {
    std::vector<Node*> sprites = leaving.sprites();
    // The catch shoots out of the net as that leaves.
    if (leaving.waitsIn == Stage::PickNet)
        sprites.insert(sprites.end(), caughtDirt_.begin(), caughtDirt_.end());
    sendOut(sprites);
}

Action PoolCleaning_View::makeWay(Seconds wait) {
    return sequence(after(wait, [this, &leaving = step()] { ToolOut(leaving); }),
                    after(1s, [this] { ToolCome(); }));
}

// Each hint ends where the finger must be for the working end to be on the target.
void PoolCleaning_View::OneWayHand() {
    constexpr Vec2 kScrubPoint{451.358, 340.993};
    const Tool& tool = step().tool;
    const auto showTo = [&](Vec2 target) { showDragHint(*tool.sprite, fingerFor(tool, target)); };
    // The brush scrubs from where it first touches the dust.
    const auto showScrub = [&](Vec2 target, const Drawn& dust) {
        showDragHint(*tool.sprite, firstReachOf(tool, fingerFor(tool, target), dust));
    };
    const auto showRingsOn = [&](const ToDoList& targets) {
        showWay();
        for (std::size_t i = 0; i < kSpots; ++i) guideRings_[i]->Round1Indi1(targets[i].position(), 0s, 1.3);
    };
    if (stage_ == Stage::PickBrush) return showScrub(kScrubPoint, *brushDust_.area.front());
    if (step().scrubs) return showTo(kScrubPoint);
    switch (stage_) {
        case Stage::PickGarbage: return showWay();
        case Stage::PickNet: return showRingsOn(floatingDirt_);
        case Stage::PickBottle: return showRingsOn(pourSpots_);
        // The pipe is carried by its hose.
        case Stage::PickPipe:
        case Stage::PickPipeAgain: return showDragHint(*tool.sprite, fingerFor({hose_}, step().place));
        default: return showTo(step().place);
    }
}

void PoolCleaning_View::showWay() {
    switch (stage_) {
        case Stage::PickGarbage:
            if (const auto left = garbage_.firstLeft()) {
                showDragHint(garbage_[*left], {dustbinBack_, dustbinFront_});
            }
            return;
        case Stage::PickNet:
            if (const auto left = floatingDirt_.firstLeft()) {
                // It catches the dirt as soon as its hoop meets it.
                const Sprite& dirt = floatingDirt_[*left];
                showDragHint(*net_.sprite, firstReachOf(net_, fingerFor(net_, spotOf(dirt)), dirt));
            }
            return;
        // With the bottle over the ring, which then lies under its spout.
        case Stage::PickBottle:
            if (const auto left = pourSpots_.firstLeft()) showDragHint(*bottle_.sprite, *guideRings_[*left]);
            return;
        default: return;
    }
}

void PoolCleaning_View::touchBegan() {
    if (stage_ == Stage::PickGarbage) {
        pickGarbage();
    } else if (fingerIsOn(*step().tool.sprite)) {
        pickTool();
    }
}

void PoolCleaning_View::pickGarbage() {
    const auto touched = garbage_.firstLeft([this](const Sprite& item) { return fingerIsOn(item); });
    if (!touched) return;
    heldGarbage_ = *touched;
    Sprite& item = garbage_[heldGarbage_];
    pickUp({&item});
    item.setZ(5);
    garbageRings_[heldGarbage_]->setVisible(false);
    stage_ = Stage::GarbageToDustbin;
}

void PoolCleaning_View::pickTool() {
    using enum Stage;
    pickUp(step().tool);
    if (step().scrubs) ProgressPanel_Come();
    stage_ = stageAfter(stage_);
    switch (stage_) {
        case PipeToDirtyWater:
        case PipeToSoapyWater: return showHose(true);
        case BottleToSpot: return bottleShadow_->setVisible(false);
        case Rinsing:
        case Refilling: return startShower();
        default: return;
    }
}

void PoolCleaning_View::showHose(bool inPlaceOfPipe) {
    hose_->setVisible(inPlaceOfPipe);
    pipe_.sprite->setVisible(!inPlaceOfPipe);
}

void PoolCleaning_View::startShower() {
    loop_sound_id = audio().loop("HV_pipe_water.mp3");
    showerSpray_->reset();  // or the drops that it shed unseen on its way home would appear
    showerSpray_->setVisible(true);
}

void PoolCleaning_View::stopShower() {
    showerSpray_->run(sequence(hide(), moveTo(0.5s, kSprayHome)));
}

// The rings on the garbage, the dirt or the spots still show what is left to do; the hand shows the way to
// the first.
void PoolCleaning_View::touchEnded() {
    using enum Stage;
    if (!isToolHeld()) return;
    stage_ = step().waitsIn;
    switch (stage_) {
        case PickGarbage: return releaseGarbage();
        case PickNet: return releaseNet();
        case PickPipe:
        case PickPipeAgain: return releasePipe();
        case PickBottle:
            return release(bottle_, [this] {
                bottleShadow_->setVisible(true);
                showWay();
            });
        case PickShower:
        case PickShowerAgain: stopShower(); [[fallthrough]];
        default: return release(step().tool, [this] { OneWayHand(); });
    }
}

void PoolCleaning_View::releaseGarbage() {
    release({&garbage_[heldGarbage_]}, [this, ring = garbageRings_[heldGarbage_]] {
        ring->setVisible(true);
        showWay();
    });
}

void PoolCleaning_View::releaseNet() {
    netFront_->run(easeHome());
    release(net_, [this] { showWay(); });
}

void PoolCleaning_View::releasePipe() {
    hose_->run(easeHome());
    release(pipe_, [this] {
        showHose(false);
        OneWayHand();
    });
}

}  // namespace sudsworth
