/*
 * Carries out the pool chores while a tool is held, from throwing garbage away to putting the toys
 * in. Moves are passed on by stage; when a tool reaches its goal, the stage steps on at once and
 * timed actions play the result, send the tool out and bring the next. Garbage, catches, pours and
 * toys share one counter, which tells when such a chore is over. The code that acts on the current
 * step relies on `ToolCome` having brought a tool.
 */
#include <algorithm>
#include <cassert>

#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"

namespace sudsworth {
namespace {

constexpr Seconds kDrainTime = 4s;

}  // namespace

void PoolCleaning_View::touchMoved() {
    using enum Stage;
    switch (stage_) {
        case GarbageToDustbin: return carryGarbage();
        case Brushing: return scrubPool(brushDust_);
        case Netting: return sweepNet();
        case PipeToDirtyWater: return carryPipe({dirtyWater_}, *dirtyWater_);
        case BottleToSpot: return carryBottle();
        case Foaming: return scrubPool(lather_);
        case Rinsing: return shower(rinsedFoam_);
        case PipeToSoapyWater: return carryPipe(soapyWater_, *clearWater_);
        case Refilling: return shower({});
        case ToyToWater: return carryToy();
        default: return;
    }
}

bool PoolCleaning_View::countItem(std::size_t total) {
    // Counts first and compares afterwards, so the eighth of eight items gives true. Call it once
    // per item, as a second call would end the chore early.
    ++stage_counter;
    assert(stage_counter <= static_cast<int>(total) && "a chore counts no more items than it has");
    return stage_counter == static_cast<int>(total);
}

void PoolCleaning_View::finishItem(std::size_t total, Seconds time, Seconds untilFree) {
    // Two steps for the last item, one for the others. A pour goes from BottleToSpot to Pouring
    // and, after the eighth, on to PickLiquidBrush; otherwise `next` returns it to PickBottle.
    stage_ = stageAfter(stage_);
    if (countItem(total)) {
        stage_ = stageAfter(stage_);
        background_->run(makeWay(time + 0.2s));
        return;
    }
    // The rings still show what is left; the hand shows the way to the first, as touches count again.
    const auto next = [this] {
        stage_ = step().waitsIn;
        showWay();
        busy_flag = 0;
    };
    // With no wait, the pick stage is back before this function returns. It has no case in
    // `touchMoved`, so the finger has to press again to take another item.
    if (untilFree == 0s) return next();
    background_->run(after(untilFree, next));
}

void PoolCleaning_View::carryGarbage() {
    Sprite& item = garbage_[heldGarbage_];
    item.setPosition(touch_point + Vec2{0, 10});
    if (!landsOn(item, {dustbinBack_, dustbinFront_})) return;
    // Marked before `finishItem`, whose hint looks for the first piece that is left and would
    // otherwise point at this one.
    garbage_.markDone(heldGarbage_);
    audio().play("Dustbin.mp3");
    item.run(sequence(together(jumpTo(1s, {111.303, 198.657}, 200), rotateBy(1s, -360)), hide(),
                      call([this] { squashDustbin(); })));
    ToolCompleteParticle({{115.141, 199.681}, 0.25}, 1s);
    // The piece flies into the bin by itself, while the next can be taken at once.
    finishItem(garbage_.size(), 1s, 0s);
}

void PoolCleaning_View::squashDustbin() {
    // Ends at scale 1, so the bin keeps its size however often it is hit. Both halves run the same
    // action and stay together.
    const Action squash = sequence(scaleTo(0.1s, {0.8, 1}), scaleTo(0.1s, {1, 0.8}), scaleTo(0.1s, 1),
                                   scaleTo(0.1s, {1.1, 0.9}), scaleTo(0.1s, {0.9, 1}), scaleTo(0.1s, 1));
    dustbinBack_->run(squash);
    dustbinFront_->run(squash);
}

void PoolCleaning_View::scrubPool(const Scrub& effect) {
    if (!scrub(*step().tool.sprite, effect)) return;
    stage_ = stageAfter(stage_);
    // Binds the step now, so that the right tool is sent out even if `ToolCome` has already moved
    // on to the next. It is a reference into `steps_`, which must not grow meanwhile.
    const auto toolOut = [this, &leaving = step()] { ToolOut(leaving); };
    finishScrub(step().tool, {{495.88, 401.409}}, toolOut, [this] { ToolCome(); });
}

void PoolCleaning_View::shower(const std::vector<Sprite*>& washedAway) {
    constexpr Vec2 kToSpray{-90, 46};
    showerSpray_->setPosition(touch_point + kToSpray);
    // The rinse washes the foam where the water lands on it; the refill fills the pool wherever it lands in
    // it.
    const std::vector<Sprite*> wetted = washedAway.empty() ? std::vector{clearWater_} : lather_.foam;
    scrubPool({.area = wetted, .dirt = washedAway, .foam = {clearWater_}, .silent = true});
    // `scrubPool` moves the stage on when the work is done, and the shower then no longer counts
    // as held. The spray is stopped here, as no further move will come to this function.
    if (!isToolHeld()) stopShower();
}

void PoolCleaning_View::sweepNet() {
    net_.sprite->setPosition(touch_point);
    netFront_->setPosition(touch_point);
    // One piece is caught per move at most; another under the net waits for the next move.
    const auto caught =
        floatingDirt_.firstLeft([this](const Sprite& dirt) { return reachesDirt(*net_.sprite, dirt); });
    if (caught) catchDirt(*caught);
}

void PoolCleaning_View::catchDirt(std::size_t index) {
    audio().play("Dustbin.mp3");
    guideRings_[index]->putAway();
    floatingDirt_.markDone(index);
    floatingDirt_[index].run(sequence(fadeOut(0.15s), hide()));  // as it goes into the net
    caughtDirt_[index]->setVisible(true);
    ToolCompleteParticle({floatingDirt_[index].position(), 0.25}, 0s);
    // Until the eighth catch the stage stays at Netting, so the net remains in the hand and goes
    // on catching, unlike garbage or the bottle, which are taken anew.
    if (!countItem(kSpots)) return;

    stage_ = Stage::PickPipe;
    ToolCompleteParticle({{468.246, 415.745}}, 0.5s);
    netFront_->run(moveTo(0.5s, tool_home_position));
    net_.sprite->run(sequence(moveTo(0.5s, tool_home_position), makeWay(0s)));
}

void PoolCleaning_View::carryPipe(const std::vector<Sprite*>& drained, const Sprite& water) {
    constexpr Vec2 kAtWork{747.659, 158.721};
    carry(*pipe_.sprite);
    hose_->setPosition(touch_point);
    // The hose is tested, not the pipe, as it is what shows at the finger while the pipe is
    // carried.
    if (!reachesDirt(*hose_, water)) return;
    stage_ = stageAfter(stage_);
    audio().play("open_the_popup.mp3");
    hose_->run(jumpTo(1s, kAtWork + Vec2{0, 100}, 200));
    // `drained` is copied into the call, which runs a second later, when a list written out in the
    // caller's argument is long gone.
    pipe_.sprite->run(sequence(jumpTo(1s, kAtWork, 200), call([this, drained] { startDraining(drained); }),
                               after(kDrainTime, [this] { endDraining(); }), moveTo(0.5s, tool_home_position),
                               call([this] { showHose(false); }), makeWay(0s)));
    ToolCompleteParticle({{478.225, 420.865}}, 1s + kDrainTime);
}

void PoolCleaning_View::startDraining(const std::vector<Sprite*>& drained) {
    audio().play("drink.mp3");
    showHose(false);
    pipe_.sprite->setPicture(kPipeAtWork);
    for (Sprite* sprite : drained) sprite->run(fadeOut(kDrainTime));

    // Five bends at a fifth of the drain time each, 0.8 s, bring the gulp to the end just as the 4
    // s are over. Another bend needs another divisor.
    const auto flowTo = [](Vec2 bend) { return moveTo(kDrainTime / 5, bend); };
    pipeOutlet_->setPosition({609.487, 317.441});
    pipeOutlet_->run(sequence(show(), flowTo({689.32, 358.401}), flowTo({784.505, 323.585}),
                              flowTo({830.562, 228.353}), flowTo({806.765, 89.088}), flowTo({835.167, 6.144}),
                              hide()));
}

void PoolCleaning_View::endDraining() {
    backgroundOverlay_->setPicture(kCleanSlide);
    pipe_.sprite->setPicture(kPipeCoiled);
    showHose(true);
    // Takes as long as the pipe's own way home in `carryPipe`, after which the pipe is shown again
    // in place of the hose.
    hose_->run(moveTo(0.5s, tool_home_position));
}

void PoolCleaning_View::carryBottle() {
    carry(*bottle_.sprite);
    if (const auto spot = spotUnderSpout()) pourOn(*spot);
}

std::optional<std::size_t> PoolCleaning_View::spotUnderSpout() const {
    // Without a spout mark there is nothing to pour from, and the bottle is just carried on.
    const std::optional<PlacedMark> spout = bottle_.sprite->markOnScreen();
    if (!spout) return std::nullopt;
    // What the cleaner falls on first: the ring that the spout is on, the nearer of two; else the one that
    // reaches highest under it, as a ring around the spout, before any further down.
    const Rect hull = spout->hull();
    const auto away = [&](std::size_t spot) {
        return (guideRings_[spot]->screenBox().centre() - hull.centre()).length();
    };
    const auto meets = [&](std::size_t spot) {
        // Capped at the top of the spout, so rings that rise above it count as equal. With the
        // spout's top at 300, rings with tops at 320 and 340 both give 300 and the lower index
        // wins; one at 280 loses to them but beats one at 250.
        return std::min(guideRings_[spot]->screenBox().top, hull.top);
    };
    std::optional<std::size_t> on;
    std::optional<std::size_t> below;
    for (std::size_t i = 0; i < kSpots; ++i) {
        const GuideRing& ring = *guideRings_[i];
        if (pourSpots_.isDone(i) || !poursOn(*bottle_.sprite, ring)) continue;
        if (reachesDirt(*bottle_.sprite, ring)) {
            if (!on || away(i) < away(*on)) on = i;
        } else if (!below || meets(i) > meets(*below)) {
            below = i;
        }
    }
    // A ring that the spout touches wins over any further down, however high that one reaches.
    return on ? on : below;
}

void PoolCleaning_View::pourOn(std::size_t spot) {
    Sprite* puddle = puddles_[spot];
    // Done from the start of the pour, so neither the next search nor the hint offers this spot
    // again.
    pourSpots_.markDone(spot);
    audio().play("open_the_popup.mp3");
    guideRings_[spot]->putAway();
    const Action tipOver =
        together(jumpTo(0.5s, puddle->position() + Vec2{50, 85}, 150), rotateTo(0.5s, -135));
    // Tipping 0.5 s, pouring 1 s and going home 0.5 s make the 2 s given to `finishItem` below. If
    // one changes, so must the other, or the bottle could be taken while it is still moving.
    bottle_.sprite->run(sequence(tipOver, sound("BB_Cream.mp3"), call([puddle] { puddle->run(fadeIn(1s)); }),
                                 delay(1s), rotateTo(0s, 0), moveTo(0.5s, tool_home_position),
                                 call([this] { bottleShadow_->setVisible(true); })));
    ToolCompleteParticle({puddle->position(), 0.25}, 2s);
    // Taken again as soon as it is home.
    finishItem(kSpots, 2s, 2s);
}

void PoolCleaning_View::carryToy() {
    Sprite* toy = step().tool.sprite;
    carry(*toy);
    // Anywhere in the water: the toy then swims to its own place.
    if (!landsOn(*toy, *clearWater_)) return;
    audio().play("open_the_popup.mp3");
    // The number is fixed now, before `countItem` raises the counter: the first toy finds 0 and
    // gets picture 1. Read when the toy lands, a second later, it would be one too high.
    const Action land = call([toy, number = stage_counter + 1] {
        toy->setPicture(numbered(kToyAfloat, number));
        Toy_Movement(*toy);
    });
    toy->run(sequence(jumpTo(1s, step().place, 150), land));
    ToolCompleteParticle({toy->position(), 0.25}, 1.1s);

    if (countItem(toys_.size())) {
        stage_ = Stage::Finished;
        background_->run(after(2.2s, [this] { ViewEndParticle(); }));
    } else {
        stage_ = Stage::ToyJumping;
        // The next toy is called after 1 s, as this one ends its jump.
        background_->run(after(1s, [this] {
            stage_ = Stage::PickToy;
            ToolCome();
        }));
    }
}

void PoolCleaning_View::Toy_Movement(Sprite& toy) {
    // Up 10 and down 10 cancel out, so the toy bobs without drifting from its place.
    toy.run(forever(moveBy(1s, {0, 10}), moveBy(1s, {0, -10})));
}

}  // namespace sudsworth
