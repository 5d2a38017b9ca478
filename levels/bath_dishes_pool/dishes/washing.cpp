/*
 * Does the work at the sink, for the crockery and then for the basin, with the same pour, scrub
 * and tap steps given different sprites. A step moves the stage on as soon as it is done and
 * leaves the rest to timed actions, which bring the next tool or wait for the next tap. The count
 * of washed items decides whether another item, the puzzle or the draining follows.
 */
#include "levels/bath_dishes_pool/dishes/utensils_view.h"

namespace sudsworth {
namespace {

void Drop_Sound() {
    audio().play("drop.mp3");
}

Action dripTwice(double fall) {
    // One drop takes 0.99 s + 0.01 s, so two fill the 2 s for which `pour` holds the bottle
    // tilted. The hidden move back up leaves the drip where it started, ready for the next item.
    return repeat(2, sequence(show(), moveBy(0.99s, {0, -fall}), hide(), moveBy(0.01s, {0, fall})));
}

}  // namespace

void Utensils_View::moveItemToWashSpot() {
    const SinkItem& item = sinkItem();
    // Body and dirt get the same offset, measured from the body, so the dirt keeps its place on
    // the item.
    const Action move = moveBy(1s, item.washSpot - item.body->position());
    item.body->run(move);
    item.dirt->run(move);
}

Vec2 Utensils_View::dirtAtWashSpot() const {
    const SinkItem& item = sinkItem();
    // Adds the way that the body still has to go, so the result is the same before, during and
    // after the slide. With the body at (100, 0), its spot at (300, 50) and the dirt at (110, 20),
    // it is (310, 70).
    return item.dirt->position() + (item.washSpot - item.body->position());
}

void Utensils_View::pour(const Pour& pour, const Drawn& into) {
    carry(*pour.bottle.sprite);
    if (!arrive(poursOn(*pour.bottle.sprite, into))) return;
    schedule("Drop_Sound", 1s, 1, 1s, Drop_Sound);
    // The drip runs on its own sprite and the bottle does not wait for it, hence the 2 s delay
    // below. `pour` is held by reference until then, so it must be a member such as
    // `crockery_.pour`, not a temporary.
    const Action drip = call([&pour] { pour.drip->run(dripTwice(pour.fall)); });
    const Action leave = call([this, &pour] {
        showThumb(pour.bottle);
        ToolOut(pour.bottle);
    });
    pour.bottle.sprite->run(sequence(jumpTo(1s, pour.spot, 150), rotateTo(0.01s, -90), drip, delay(2s),
                                     rotateTo(0.01s, 0), moveTo(0.5s, tool_home_position), leave,
                                     after(1s, [this] { ToolCome(); })));
    ToolCompleteParticle(pour.burst, 3.2s);
}

void Utensils_View::scrubOff(Sprite& dirt, const Scrubbing& scrubbing) {
    if (!scrub(*scrubbing.scrubber.sprite, {.area = {&dirt}, .dirt = {&dirt}, .foam = scrubbing.bubbles})) {
        return;
    }
    stage_ = stageAfter(stage_);
    const auto toolOut = [this, &scrubbing] { ToolOut(scrubbing.scrubber); };
    finishScrub(scrubbing.scrubber, scrubbing.burst, toolOut, [this] { waitIn(stage_); });
}

void Utensils_View::openTap(const Wash& wash) {
    acceptTouch();
    // The rinsing stage takes no touches, so the tap cannot be closed until `waitIn` begins the
    // stage after it, 2 s later.
    stage_ = stageAfter(stage_);
    loop_sound_id = audio().loop("HV_pipe_water.mp3");
    tap_->setPicture(kTapOpen);
    wash.rinse.stream->run(sequence(show(), after(2s, [this] { waitIn(stageAfter(stage_)); })));
    for (Sprite* bubble : wash.scrubbing.bubbles) bubble->run(fadeOut(2s));
    ToolCompleteParticle(wash.rinse.burst, 2s);
}

// Leaves the stage to the caller, as a dish and the basin are followed by different ones.
void Utensils_View::closeTap(const Rinse& rinse) {
    acceptTouch();
    stopLoopSound();
    tap_->setPicture(kTapClosed);
    rinse.stream->setVisible(false);
    ToolCompleteParticle(rinse.burst, 0s);
}

void Utensils_View::rinseItem() {
    openTap(crockery_);
    // The water comes with the first item and stays in the sink until `drainSink`.
    if (itemsWashed_ == 0) sinkWater_->run(fadeIn(2s));
}

void Utensils_View::finishItem() {
    closeTap(crockery_.rinse);
    stage_ = Stage::DishLeaving;
    // The item is copied now: by the time this runs, 0.5 s later, the count has gone up and
    // `sinkItem` means the next one.
    const auto putAway = [this, item = sinkItem()] { sendOut({item.body, item.dirt}); };
    background_->run(sequence(after(0.5s, putAway), after(1s, [this] { bringNextItem(); })));
    ++itemsWashed_;
}

void Utensils_View::bringNextItem() {
    // Of five items, 4 are left after the first and 1, the broken dish, after the fourth. At 0 the
    // function must return before `sinkItem` is used, which would read past the end of the array.
    const std::size_t left = sinkItems_.size() - itemsWashed_;
    if (left == 0) return waitIn(Stage::TapPlug);

    moveItemToWashSpot();
    if (left == 1) {
        // Announced as a tool would be, but the level stays busy from the last tap until the pieces of the
        // broken dish have come in, whose arrival frees it: nothing frees it sooner, whatever the timings.
        audio().play("VorurIdev_Come.mp3");
        background_->run(after(1s, [this] { openPuzzle(); }));
    } else {
        bringIn({});  // the item is announced as a tool would be
        stage_ = Stage::PickSoap;
        ToolCome();
    }
}

void Utensils_View::drainSink() {
    acceptTouch("button_touch_Wood.mp3");
    stage_ = Stage::PickLiquid;
    audio().play("BV_pipe_water.mp3");
    sinkWater_->run(sequence(animate(kDrainingWater, 0.66s), hide(), call([this] { ToolCome(); })));
    ToolCompleteParticle({{414.5, 254}}, 2s);
}

void Utensils_View::finishBasin() {
    closeTap(basin_.rinse);
    stage_ = Stage::OpeningRack;
    background_->run(after(1s, [this] { openRack(); }));
}

}  // namespace sudsworth
