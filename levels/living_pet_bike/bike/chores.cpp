/*
 * Turns the moves of the finger into strokes of the tool in hand and notices when its job is done.
 * The stage picks the chore; a cleaning chore tests whether the tool reaches the dirt, changes
 * opacities and, once nothing is left, steps the stage on and calls ToolOut, which leads to the
 * next tool. The chores build on one another: spreadFoam brings up the foam that rinse takes off,
 * and rinse brings up the drops that dryDrops wipes away. The nozzle differs, as its first contact
 * with the cap starts a timed sequence.
 */
#include "levels/living_pet_bike/bike/bike_cleaning_view.h"

namespace sudsworth {
namespace {

/// Where the stars burst when the whole bike has been gone over.
constexpr Vec2 kBikeMiddle{456, 390};

}  // namespace

// Halving the stage gives the tool: Foaming is 5, and 5 / 2 is 2, the Sponge. A finished chore
// leaves an even stage, so further moves of the same finger stop at the guard.
void BikeCleaningView::touchMoved() {
    if (!isHoldingTool()) return;
    tool(currentTool()).use->setPosition(touch_point);
    switch (currentTool()) {
        case Brush: brushLeaves(); break;
        case Sponge: spreadFoam(); break;
        case Shower: rinse(); break;
        case Towel: dryDrops(); break;
        case TyreBrush: scrubTyres(); break;
        case Polisher: polish(); break;
        case Nozzle: seekTank(); break;
    }
}

// The number is passed in because the stage has moved on before ToolOut runs: after Brushing, 3,
// it is 4, and currentTool() would already give the Sponge.
void BikeCleaningView::finishWith(ToolNumber number) {
    wrapUp(tool(number));
    stage_ = stageAfter(stage_);
    ToolOut(number);
}

void BikeCleaningView::brushLeaves() {
    constexpr Stroke kStroke{.sound = {"brush 2.mp3", 0.65s}, .barStep = 0.4, .clean = kUnseen};
    const Tool& brush = tool(Brush);
    // A falling leaf is still brushed, but knocked off only once.
    for (std::size_t i = 0; i < looseLeaves_.size(); ++i) {
        if (!(notRubbedClean(looseLeaves_[i]) && reachesDirt(*brush.use, looseLeaves_[i]))) continue;
        work(brush, kStroke.sound);
        if (!looseLeaves_.isDone(i)) knockOff(i);
    }
    // The result of rub is dropped because the heap may be clean before the last leaf is off; the
    // test below works in either order.
    if (notRubbedClean(*leafHeap_) && reachesDirt(*brush.use, *leafHeap_)) rub(brush, *leafHeap_, kStroke);

    if (leafHeap_->opacity() > kStroke.clean || !looseLeaves_.allDone()) return;
    leafHeap_->setOpacity(0);
    finishWith(Brush);
    toolEndParticle({457, 314});
}

void BikeCleaningView::knockOff(std::size_t leaf) {
    looseLeaves_.markDone(leaf);
    // It fades as it falls, so that a child sees it go at once.
    looseLeaves_[leaf].run(together(moveBy(0.7s, {-10, -800}), rotateBy(0.6s, 360), fadeOut(0.7s)));
}

void BikeCleaningView::spreadFoam() {
    constexpr Stroke kStroke{{"sponge_work.mp3", 1.8s}, 0.4};
    const Tool& sponge = tool(Sponge);
    if (!reachesDirt(*sponge.use, *foam_) || !coat(sponge, *foam_, kStroke)) return;
    finishWith(Sponge);
    toolEndParticle(kBikeMiddle);
}

void BikeCleaningView::rinse() {
    constexpr Stroke kStroke{.sound = {"BV_pipe_water.mp3", 2.11s}, .barStep = 0.4, .clean = kUnseen};
    if (!(notRubbedClean(*foam_) && reachesDirt(*tool(Shower).use, *foam_)))
        return;  // where the water comes down

    const bool rinsed = rub(tool(Shower), *foam_, kStroke);
    // Mud and drops change by 1 with each rub, whatever the foam's own step, so the last rub has
    // to set their end values. If that is the 60th, the mud has lost 59 and goes straight to 0.
    mud_->setOpacity(rinsed ? 0 : mud_->opacity() - 1);
    for (Sprite* drop : drops_.sprites()) drop->setOpacity(rinsed ? kOpaque : drop->opacity() + 1);
    if (!rinsed) return;
    foam_->setOpacity(0);
    finishWith(Shower);
    toolEndParticle(kBikeMiddle);
}

void BikeCleaningView::dryDrops() {
    constexpr Stroke kStroke{
        .sound = {"towel_fernmoor.mp3", 0.65s}, .barStep = 0.0645, .opacityStep = 5, .clean = kUnseen};
    const Tool& towel = tool(Towel);
    // One move can dry several drops: over four wet ones rub runs four times with a bar step of
    // 0.0645, 0.258 in all.
    for (std::size_t i = 0; i < drops_.size(); ++i) {
        if (!drops_.isDone(i) && reachesDirt(*towel.use, drops_[i]) && rub(towel, drops_[i], kStroke))
            countClean(drops_, i);
    }
    if (!drops_.allDone()) return;
    finishWith(Towel);
    toolEndParticle(kBikeMiddle);
}

void BikeCleaningView::scrubTyres() {
    constexpr Stroke kStroke{.sound = {"tooth_brush4.mp3", 0.34s}, .barStep = 0.2, .clean = kUnseen};
    const Tool& scrubber = tool(TyreBrush);
    for (std::size_t i = 0; i < tyreDust_.size(); ++i) {
        if (tyreDust_.isDone(i) || !reachesDirt(*scrubber.use, tyreDust_[i]) ||
            !rub(scrubber, tyreDust_[i], kStroke))
            continue;
        countClean(tyreDust_, i);
        scrubber.particles->setVisible(false);
        toolEndParticle(tyreDust_[i].position());
    }
    if (tyreDust_.allDone()) finishWith(TyreBrush);
}

void BikeCleaningView::polish() {
    constexpr Stroke kStroke{{"CarPolish.mp3", 1.85s}, 0.4};
    const Tool& polisher = tool(Polisher);
    // The shine is laid where the pad is over the bike.
    if (!reachesDirt(*polisher.use, *bike_) || !coat(polisher, *shine_, kStroke)) return;
    // No wrap-up: the polisher's whirr is left to run out.
    stage_ = Stage::PickNozzle;
    // This chore bypasses finishWith, so the stage, the bar and ToolOut are all seen to here.
    progress_->fill();
    toolEndParticle(shine_->position());
    ToolOut(Polisher);
}

void BikeCleaningView::seekTank() {
    Sprite* nozzle = tool(Nozzle).use;
    Sprite* thumb = tool(Nozzle).thumb;
    if (!reachesDirt(*nozzle, Drawn(*bike_, kCap))) return;

    const Action squeeze = call([this, nozzle] {
        nozzle->setPicture("QE_fuel_use_2.png");
        loop_sound_id = audio().play("petrol_filling.mp3");
    });
    const Action letGo = call([this, nozzle] {
        nozzle->setPicture("QE_fuel_use_1.png");
        toolEndParticle({407, 475});
        stopLoopSound();
    });
    const Action hangUp = call([this, thumb] {
        thumb->setVisible(true);
        ToolOut(Nozzle);
    });
    // Fuelling is 16, an even number, so isHoldingTool() turns false: neither a move nor a release
    // can pull the nozzle away or step the stage back during the sequence.
    stage_ = Stage::Fuelling;
    // The thumb's position is read now, as the sequence is built, so the thumb must already be at
    // its tray spot.
    nozzle->run(sequence(jumpTo(0.5s, {360.196, 440.801}, 110), squeeze, delay(1.5s), letGo,
                         moveTo(0.5s, thumb->position(), Ease::BackInOut), hide(), hangUp));
}

}  // namespace sudsworth
