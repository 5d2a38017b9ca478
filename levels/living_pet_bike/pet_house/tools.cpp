/*
 * Runs the cycle that each tool goes through: ToolCome brings it and hints at its work, a touch
 * takes it, and ToolOut sends it off and has the next one come. The chores call ToolOut when their
 * work is done, and by then the stage has moved on, so the end of that touch puts nothing back.
 * The dustpan and the broom leave the straight order, as they go round once for each poo.
 */
#include <algorithm>

#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"

namespace sudsworth {

void PetHouseCleaning::touchBegan() {
    // The garbage stage goes its own way because tool() has no entry for the bin. Finished must be
    // ruled out before tool() is asked: stage 19 gives number 10, and 10 - Brush is 8, past the
    // end of the eight tools.
    if (stage_ == Stage::PickGarbage) {
        takeGarbage();
    } else if (stage_ != Stage::Finished && !isHolding() && fingerIsOn(*tool(currentTool()).thumb)) {
        takeTool(currentTool());
    }
}

void PetHouseCleaning::touchEnded() {
    if (!isHolding()) return;
    if (stage_ == Stage::CarryingGarbage) {
        putBack(garbage_[currentItem_]);
        // Aims at the place the piece returns to, not at the piece, which was let go elsewhere.
        arrows_[currentItem_]->ArrowIndication(tool_home_position + Vec2{0, 40}, 0.5s);
    } else {
        tool_touch_end_method(tool(currentTool()));
        showHint(currentTool(), 0.5s);
    }
    stage_ = stageBefore(stage_);
}

void PetHouseCleaning::takeGarbage() {
    const auto touched = touchedPiece(garbage_);
    if (!touched) return;
    currentItem_ = *touched;
    stage_ = Stage::CarryingGarbage;
    arrows_[currentItem_]->putAway();
    arrows_[currentItem_]->setVisible(false);  // should the piece be let go, until it is back
    pickUpForBin(garbage_[currentItem_], dustbin_, 1);
}

void PetHouseCleaning::takeTool(ToolNumber number) {
    pickUp(tool(number));
    stage_ = stageAfter(stage_);
    // These two move no bar: the dustpan needs a single touch, and sweepPoo counts its pushes in
    // `stage_counter`.
    if (number != Dustpan && number != Broom) ProgreebarComeGo(Panel::Come, 0s);
    if (number == Broom) tool(Broom).use->setZ(8);  // over the poo
    if (number == Pipe) {
        tool(Pipe).particles->setVisible(true);
        loop_sound_id = audio().loop("BV_pipe_water.mp3");
    }
}

/// The hand ends where the finger must hold the tool for its working end to lie on what is left to do.
void PetHouseCleaning::showHint(ToolNumber number, Seconds wait) {
    const Sprite* target = hintTarget(number);
    if (target == nullptr) return;
    // It catches a poo at its first touch, where the hand ends.
    if (number == Dustpan) return showToolHint(tool(Dustpan), *target, {}, wait);
    // A drop that drips is hidden a moment now and then.
    const std::optional<Vec2> spot = spotOn(*target);
    showToolHint(tool(number), spot ? fromScreen(*spot) : target->position(), wait);
}

const Sprite* PetHouseCleaning::hintTarget(ToolNumber number) const {
    switch (number) {
        case Brush: return houseDirt_.firstSpriteLeft();
        case SpiderBroom: return webs_.firstSpriteLeft();
        case Dustpan: return poos_.firstSpriteLeft();
        // Not the first one left: seekPoo has already marked this poo done, so that would be the
        // other poo, or none the second time.
        case Broom: return &poos_[currentItem_];
        case Mop: return puddles_.firstSpriteLeft();
        case Towel: return drops_.firstSpriteLeft();
        default: return foam_;  // on the puppy
    }
}

void PetHouseCleaning::bringDustbin() {
    // The front shows only after 0.5s of delay and 0.5s of sliding, just as the 1s wait of the
    // arrows ends.
    dustbin_.back->run(sequence(delay(0.5s), moveTo(0.5s, dustbin_.front->position(), Ease::BackOut),
                                call([this] { dustbin_.front->setVisible(true); })));
    for (std::size_t i = 0; i < garbage_.size(); ++i) {
        arrows_[i]->ArrowIndication(garbage_[i].position() + Vec2{0, 50}, 1s);
    }
    announceArrival(0.8s, 1s);
}

void PetHouseCleaning::ToolCome(ToolNumber number) {
    if (number == Dustbin) return bringDustbin();
    if (number == Dustpan) {  // the second time, from wherever it took the first poo
        // sweepPoo has left the stage at PickMop, which is right only after the last poo.
        stage_ = Stage::PickDustpan;
        tool(Dustpan).thumb->run(sequence(delay(0.2s), moveTo(0.5s, kDustpanSpot, Ease::BackOut)));
    } else {
        slideIn(*tool(number).thumb, 0.2s);
    }
    if (number == Soap) slideIn(*soapStand_, 0.2s);
    showHint(number, 0.7s);
    announceArrival(0.5s, 0.7s);
}

void PetHouseCleaning::ToolOut(ToolNumber number) {
    const auto bringNext = [this, number] { ToolCome(static_cast<ToolNumber>(number + 1)); };
    const auto flashTo = [this, bringNext](View view) {
        // Copies `view` and `bringNext`, because the tool is still leaving when ToolOut returns.
        return [=, this] { whiteFlashEffect([this, view] { showView(view); }, bringNext); };
    };
    if (number == Soap) soapStand_->run(sequence(delay(0.9s), moveBy(0.5s, kOffstage, Ease::BackIn)));
    switch (number) {
        case Dustbin: return carryOff(dustbin_, garbage_.sprites(), Ease::BackOut, bringNext);
        case Brush: return dismiss(tool(Brush), flashTo(View::Inside));
        case Broom: return carryPooOut();
        case Mop: return dismiss(tool(Mop), flashTo(View::Outside));
        case Towel: return dismiss(tool(Towel), [this] { viewComplete_Particle(); });
        default: return dismiss(tool(number), bringNext);
    }
}

void PetHouseCleaning::carryPooOut() {
    // With one of two poos swept the dustpan comes again; with both, the mop. The poo's action
    // brings it, after 1.4s + 0.5s, so the broom's own withdrawal has nothing to call.
    const bool allSwept = sweptPoos_.allDone();
    const Action leave = sequence(delay(1.4s), moveBy(0.5s, {900, 0}, Ease::BackIn));
    withdraw(tool(Broom), [] {});
    tool(Dustpan).use->run(leave);
    poos_[currentItem_].run(sequence(leave, call([this, allSwept] { ToolCome(allSwept ? Mop : Dustpan); })));
}

}  // namespace sudsworth
