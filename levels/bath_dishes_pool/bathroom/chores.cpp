/*
 * Turns each drag of the finger into progress on one bathroom chore and starts whatever follows
 * once it is done. stage_ decides which chore a move belongs to. Carrying chores end through
 * deliver and scrubbing ones through finishWith; both step stage_ on before any animation starts,
 * so further moves no longer reach the finished chore. The flies are the exception: that chore
 * goes back to picking up the spray until flies_ is empty.
 */
#include <algorithm>

#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"

namespace sudsworth {

void Bathroom_Cleaning::touchMoved() {
    using enum Stage;
    switch (stage_) {
        case BottleToToilet: return carryInto(toilet_, bottle_);
        case BottleToBowl: return pour();
        case ScrubbingToilet: return scrubToilet();
        case SpongeToBathtub: return carryInto(bathtub_, sponge_);
        case ScrubbingBathtub: return scrubInCloseUp(sponge_, bathtub_, bathtubDirt_, {507.4, 319.5});
        case PlungerToBasin: return carryInto(basin_, plunger_);
        case PlungerToDrain: return plunge();
        case ScrubbingBasin: return scrubInCloseUp(brush_, basin_, basinDirt_, {524.3, 435.2});
        case Sweeping: return sweep();
        case WipingWalls: return wipeWalls();
        case ChasingFlies: return chaseFlies();
        default: return;
    }
}

// Needs a held step whose `over` is set, since both are dereferenced unchecked. Only the Carry and
// Pour rows name such a place, so the scrubbing chores go through scrub instead.
bool Bathroom_Cleaning::deliver(const Tool& tool) {
    carry(*tool.sprite);
    const Step& step = *heldStep();
    // The working end on the place, or for a bottle, the place right under its spout.
    const bool arrived =
        step.use == Use::Pour ? poursOn(*tool.sprite, *step.over) : reachesDirt(*tool.sprite, *step.over);
    if (!arrived) return false;
    stage_ = stageAfter(stage_);
    return true;
}

void Bathroom_Cleaning::carryInto(const CloseUp& closeUp, const Tool& tool) {
    // deliver has already moved stage_ on, and the zoom relies on that: it looks up the tool
    // waiting in the new stage and puts it offstage to arrive again.
    if (deliver(tool)) flash_effect_method(closeUp, Zoom::In);
}

void Bathroom_Cleaning::finishWith(const Tool& tool, const Burst& burst, Callback next) {
    stage_ = stageAfter(stage_);
    const auto toolOut = [this, tool] { ToolOut(tool); };
    finishScrub(tool, burst, toolOut, std::move(next));
}

void Bathroom_Cleaning::pour() {
    if (!deliver(bottle_)) return;
    audio().play("open_the_popup.mp3");
    schedule("Cream_Sound", 1s, 1, 1s, [] { audio().play("BB_Cream.mp3"); });
    const Action squirt = call([this] { toiletLiquid_->run(progressTo(2s, 100)); });
    // squirt only starts the filling, so the 2s fill and the 2s turn run side by side. With the 1s
    // jump before them and the 0.5s trip home after, that makes the 3.5s given to the burst.
    bottle_.sprite->run(
        sequence(jumpTo(1s, {511.2, 408.6}, 150), squirt, rotateBy(2s, 360), makeWay(bottle_)));
    ToolCompleteParticle({{512, 405.5}, 0.5}, 3.5s);
}

void Bathroom_Cleaning::scrubToilet() {
    if (!scrub(*bigBrush_.sprite, bowl_)) return;
    finishWith(bigBrush_, {{512.8, 395.3}, 0.5}, [this] {
        showTapHint(*flushLever_);
        busy_flag = 0;
    });
}

void Bathroom_Cleaning::flush() {
    acceptTouch();
    // Set at once, so a second tap no longer matches TapFlush, and the zoom out at the end finds
    // the sponge as the next tool.
    stage_ = Stage::PickSponge;
    audio().play("toilet_flush.mp3");
    flushLever_->run(sequence(moveBy(0.5s, {0, -150}), moveBy(4s, {0, 150})));
    for (Sprite* bubble : bowl_.foam) bubble->run(sequence(delay(0.5s), fadeOut(4s)));
    toiletLiquid_->run(sequence(delay(0.5s), hide()));
    const Action swirl = repeat(4, animate({"water_anim_1_bcvum.png", "water_anim_2_bcvum.png"}, 0.5s));
    flushWater_->run(sequence(delay(0.5s), show(), swirl, hide(),
                              after(1s, [this] { flash_effect_method(toilet_, Zoom::Out); })));
    ToolCompleteParticle({{514.3, 387.1}, 0.5}, 4.5s);
}

void Bathroom_Cleaning::scrubInCloseUp(const Tool& tool, const CloseUp& closeUp, const Scrub& dirt,
                                       Vec2 burstAt) {
    if (!scrub(*tool.sprite, dirt)) return;
    // closeUp is captured by reference and used after this returns, so callers must pass a member
    // such as basin_, not a temporary.
    finishWith(tool, {burstAt}, [this, &closeUp] { flash_effect_method(closeUp, Zoom::Out); });
}

void Bathroom_Cleaning::plunge() {
    if (!deliver(plunger_)) return;
    audio().play("open_the_popup.mp3");
    schedule("Plunger_Sound", 1s, 1, 1.5s, [] { audio().play("Plunger.mp3"); });
    const Action unclog = call([this] { clog_->setVisible(false); });
    const Action pump = repeat(2, animate({"plunger2_bcvum.png", "plunger1_bcvum.png"}, 0.5s));
    plunger_.sprite->run(sequence(jumpTo(1s, {521.2, 461.8}, 150), unclog, pump, makeWay(plunger_)));
    ToolCompleteParticle({{523.5, 428}, 0.25}, 3.2s);
}

void Bathroom_Cleaning::sweep() {
    if (!scrub(*broom_.sprite, floorDust_)) return;
    finishWith(broom_, {{489, 122.9}}, [this] { ToolCome(); });
}

void Bathroom_Cleaning::wipeWalls() {
    towel_.sprite->setPosition(touch_point);
    for (std::size_t i = 0; i < wallDust_.size(); ++i) {
        wipe(i);
        if (isBarFull() || wallDust_.allDone()) return finishWalls();
    }
}

void Bathroom_Cleaning::wipe(std::size_t index) {
    Sprite& dust = wallDust_[index];
    if (wallDust_.isDone(index) || !reachesDirt(*towel_.sprite, dust)) return;
    playScrubSound();
    // The sound is asked for on each touch, but the dust fades only on a counted hit: from 255 it
    // stands at 39 after 36 of them.
    if (countHit()) dust.setOpacity(dust.opacity() - 6);
    if (dirtShows(dust)) return;
    wallDust_.markDone(index);
    dust.setOpacity(0);
    wallArrows_[index]->putAway();
    ToolCompleteParticle({dust.position(), 0.35}, 0s);
}

// A dust clears once it is too faint to be seen, after 36 steps, so the six are gone before the bar is full.
void Bathroom_Cleaning::finishWalls() {
    for (Sprite* dust : wallDust_.sprites()) dust->setOpacity(0);
    for (GuideArrow* arrow : wallArrows_) arrow->putAway();
    finishWith(towel_, {{491.3, 441.3}}, [this] { ToolCome(); });
}

void Bathroom_Cleaning::chaseFlies() {
    spray_.sprite->setPosition(touch_point);
    const auto fly = std::ranges::find_if(
        flies_, [this](const Fly& each) { return reachesDirt(*spray_.sprite, *each.body); });
    if (fly == flies_.end()) return;
    // Must come before erase, which invalidates the iterator. Only the list entry goes; the sprite
    // itself still has its fall to play.
    sprayAt(*fly);
    flies_.erase(fly);

    if (flies_.empty()) {
        stage_ = Stage::Finished;
        background_->run(
            sequence(after(3.2s, [this] { ToolOut(spray_); }), after(1s, [this] { ViewEndParticle(); })));
    } else {
        // Spraying has no case in touchMoved and no step waiting in it, so the spray can't be used
        // during the 3s that its jump, the mist and the way home take, 1s each.
        stage_ = Stage::Spraying;
        // Once the spray is home, the hand shows the way to a fly that is left, in every round.
        background_->run(after(3s, [this] {
            stage_ = Stage::PickSpray;
            OneWayHand();
            busy_flag = 0;
        }));
    }
}

void Bathroom_Cleaning::sprayAt(const Fly& fly) {
    audio().play("open_the_popup.mp3");
    fly.ring->setVisible(false);
    fly.ring->stopAllActions();
    // Ends the patrol and the wing beat together, so the fly hangs still and the landing spot
    // worked out for the spray below stays right.
    fly.body->stopAllActions();
    // The 2s wait covers the spray's 1s jump and 1s of mist, so the fly drops as the mist stops.
    fly.body->run(
        sequence(delay(2s), sound("popup_close.mp3"), together(moveBy(1s, {0, -800}), rotateBy(1s, -360))));

    const auto setPressed = [this](bool pressed) {
        return call([this, pressed] {
            spray_.sprite->setPicture(pressed ? "spray2_bcvum.png" : "spray_bcvum.png");
            sprayMist_->setVisible(pressed);
        });
    };
    spray_.sprite->run(sequence(jumpTo(1s, fly.body->position() + Vec2{90, -70}, 150), setPressed(true),
                                sound("Torbe_spray.mp3"), delay(1s), setPressed(false),
                                moveTo(1s, tool_home_position)));
    ToolCompleteParticle({fly.body->position(), 0.25}, 2s);
}

}  // namespace sudsworth
