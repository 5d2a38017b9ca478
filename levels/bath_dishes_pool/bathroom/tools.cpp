#include <algorithm>

#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"

namespace sudsworth {

const Bathroom_Cleaning::Step* Bathroom_Cleaning::stepWaitingIn(Stage stage) const {
    const auto step = std::ranges::find(steps_, stage, &Step::waitsIn);
    return step == steps_.end() ? nullptr : &*step;
}

void Bathroom_Cleaning::touchBegan() {
    if (const Step* step = stepWaitingIn(stage_)) {
        if (fingerIsOn(*step->tool.sprite)) take(*step);
    } else if (stage_ == Stage::TapFlush && fingerIsOn(*flushLever_)) {
        flush();
    }
}

void Bathroom_Cleaning::take(const Step& step) {
    pickUp(step.tool);
    if (step.use == Use::Scrub) ProgressPanel_Come();
    stage_ = stageAfter(stage_);
}

void Bathroom_Cleaning::touchEnded() {
    const Step* step = heldStep();
    if (step == nullptr) return;
    stage_ = step->waitsIn;
    // The wall's arrows go while the towel flies home and come back with the hand once it can be taken again,
    // so that a child who follows them at once is not ignored. Hidden, they show in the same frame as the
    // hand. The flies' rings still show what is left.
    for (GuideArrow* arrow : wallArrows_) {
        arrow->putAway();
        arrow->setVisible(false);
    }
    release(step->tool, [this] { OneWayHand(); });
}

void Bathroom_Cleaning::ToolCome() {
    bringIn({stepWaitingIn(stage_)->tool.sprite}, [this] { OneWayHand(); });
}

void Bathroom_Cleaning::showWay() {
    const Step& step = *stepWaitingIn(stage_);
    Vec2 target = step.target;
    if (stage_ == Stage::PickTowel) {
        if (const auto dusty = wallDust_.firstLeft()) target = spotOf(wallDust_[*dusty]);
    } else if (stage_ == Stage::PickSpray && !flies_.empty()) {
        target = flies_.front().wayMiddle;
    }
    showDragHint(*step.tool.sprite, fingerFor(step.tool, target));
}

void Bathroom_Cleaning::OneWayHand() {
    showWay();
    if (stage_ == Stage::PickTowel) {
        for (std::size_t i = 0; i < wallDust_.size(); ++i) {
            if (!wallDust_.isDone(i))
                wallArrows_[i]->ArrowIndication(wallDust_[i].position() + Vec2{0, 60}, 0s);
        }
    } else if (stage_ == Stage::PickSpray) {
        for (const Fly& fly : flies_) fly.ring->setVisible(true);
    }
}

Action Bathroom_Cleaning::makeWay(const Tool& tool) {
    return sequence(moveTo(0.5s, tool_home_position), call([this, tool] { ToolOut(tool); }),
                    after(1s, [this] { ToolCome(); }));
}

void Bathroom_Cleaning::flash_effect_method(const CloseUp& closeUp, Zoom zoom) {
    const auto switchView = [this, &closeUp, zoom] {
        for (Sprite* sprite : closeUp.sprites) sprite->setVisible(zoom == Zoom::In);
        if (zoom == Zoom::In) {  // the tool that was carried here arrives anew
            stepWaitingIn(stage_)->tool.sprite->setPosition(tool_home_position + kOffstageRight);
        } else {
            closeUp.dirtInRoom->setVisible(false);
        }
    };
    flash(switchView, [this] { ToolCome(); });
    if (zoom == Zoom::Out) ToolCompleteParticle({closeUp.dirtInRoom->position(), 0.5}, 1.5s);
}

}  // namespace sudsworth
