// The nine tools: coming, being taken and let go, and leaving.

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {
namespace {

using enum LaundryStage;

struct ToolPlan {
    /// The stage that its arrival opens, and the one in which it is held.
    LaundryStage first, held;
    /// The hand drags to this point from the tray, where the finger puts the tool's working end on the first
    /// dirt; for a detergent it taps here, on the drawer.
    Vec2 hint;
};

constexpr std::array<ToolPlan, 9> kPlans{{
    {PickTool, Spraying, {402, 495}},
    {PickTool, Wiping, {287, 471}},
    {PickTool, BrushingWebs, {329, 498}},
    {PickTool, Mopping, {478, 170}},
    {PickTool, Sweeping, {546, 156}},
    {PickTool, CarryingHammer, {}},  // to where it works, from where it is taken
    {PickTool, CarryingWelder, {}},
    {OpenDrawer, CarryingDetergent, {359, 352}},
    {OpenDrawerAgain, CarryingSecondDetergent, {374, 350}},
}};

}  // namespace

void LaundryView::ToolCome() {
    beginScript();
    toolNumber_ = static_cast<ToolNumber>(toolNumber_ + 1);
    strokes_ = {};
    tool().thumb->run(slideAudiblyBy(-kOffstage));

    const ToolPlan& plan = kPlans[toolNumber_ - 1];
    if (plan.first == PickTool) {
        // As the tool can be taken, so that the hand starts where the finger takes it.
        later(1.2s, [this] { hintTool(0s); });
    } else {
        hint_hand->HandTapEffect(plan.hint, 1s);
    }
    waitInAfter(1.2s, plan.first);
}

// Once the first dirt is clean, the hand leads to dirt that is left: the finger puts the working end there.
Vec2 LaundryView::heldFrom(ToolNumber number, Vec2 takenAt) const {
    return tool(number).thumb->position() - takenAt;
}

Vec2 LaundryView::hintEnd(Vec2 takenAt) const {
    const Vec2 planned = kPlans[toolNumber_ - 1].hint;
    const auto leftOf = [&](std::span<Sprite* const> dirt, std::size_t first, auto isLeft) -> Vec2 {
        if (isLeft(first)) return planned;
        for (std::size_t i = 0; i < dirt.size(); ++i) {
            if (isLeft(i)) return planned + (dirt[i]->position() - dirt[first]->position());
        }
        return planned;
    };
    const auto dirtyIn = [](std::span<Sprite* const> dirt) {
        return [dirt](std::size_t i) { return anyDirtLeft(*dirt[i]); };
    };
    switch (toolNumber_) {
        case Spray: return leftOf(wallSpots_, 0, [this](std::size_t i) { return !isWet(i); });
        case Towel: return leftOf(wallSpots_, 0, dirtyIn(wallSpots_));
        case SpiderBrush: return leftOf(webs_, 0, dirtyIn(webs_));
        case Mop: return leftOf(stains_, 1, dirtyIn(stains_));
        // Each is held where the finger takes it: the hammer's head on the buckled rail, the welder on its
        // ring.
        case Hammer: return holdFor(*tool(Hammer).use, spotWhereDrawn(theBend())) - heldFrom(Hammer, takenAt);
        case Welder: return kWelderPlace - heldFrom(Welder, takenAt);
        default: return planned;
    }
}

void LaundryView::hintTool(Seconds wait) {
    switch (toolNumber_) {
        // The hand's fingertip ends where the finger puts the bottle's spout over the open drawer.
        case Detergent:
            return hint_hand->OneWayHandMove(
                {923, 67}, hint_hand->placeFor(holdFor(*tool().use, machine_->drawer->position())), wait);
        case SecondDetergent: return hintAtSecondDetergent(wait);
        // From where the tool is drawn in the tray, which it must be by now, to where the finger must be.
        default: {
            const Vec2 takenAt = spotWhereDrawn(*tool().thumb);
            return showTheWay(takenAt, hintEnd(takenAt), wait);
        }
    }
}

void LaundryView::takeTool() {
    holdIn(kPlans[toolNumber_ - 1].held);
    tool_home_position = tool().thumb->position();
    tool().thumb->setVisible(false);
    tool().use->setPosition(tool_home_position);
    tool().use->setVisible(true);
    heldAt_ = toolNumber_ == Hammer || toolNumber_ == Welder ? tool_home_position - touch_point : Vec2{};
    // By now the right machine's door has been raised.
    if (toolNumber_ == SecondDetergent) tool().use->setZ(2);
    if (toolNumber_ <= Broom) progress_back->setVisible(true);
    showRings();
}

void LaundryView::showRings() {
    const auto markDirty = [this](std::span<Sprite* const> dirt) {
        for (std::size_t i = 0; i < dirt.size(); ++i) {
            if (anyDirtLeft(*dirt[i])) showRing(i, dirt[i]->position());
        }
    };
    switch (toolNumber_) {
        case Spray:
            for (std::size_t i = 0; i < kWallSpots; ++i) {
                if (!isWet(i)) showRing(i, wallSpots_[i]->position());
            }
            return;
        case Towel: return markDirty(wallSpots_);
        case SpiderBrush: return markDirty(webs_);
        case Mop: return markDirty(stains_);
        case Hammer: return showRing(0, {888, 320});
        case Welder: return showRing(0, kWelderPlace);
        default: return;
    }
}

void LaundryView::showRing(std::size_t index, Vec2 at) {
    rings_[index]->setPosition(at);
    rings_[index]->run(showSpinning());
}

void LaundryView::putToolBack() {
    letGo();
    stopLoopSound();
    if (tool().particles != nullptr) tool().particles->setVisible(false);
    progress_back->setVisible(false);
    for (Sprite* ring : rings_) hideRing(*ring);
    sendToolHome();
    // Back in the tray, the tool is taken again where the hand shows its way.
    tool().thumb->run(sequence(delay(0.5s), show(), thenWaitIn(PickTool), call([this] { hintTool(0s); })));
}

void LaundryView::sendToolHome() {
    Sprite* use = tool().use;
    const Action stopAnimating = call([use] { use->stopAllActions(); });
    use->run(sequence(moveTo(0.5s, tool_home_position, Ease::BackInOut), hide(), stopAnimating));
}

void LaundryView::Progress_Go() {
    beginScript();
    finishProgress(0.3s);
    if (toolNumber_ == Welder) {
        torch_->run(sequence(moveBy(0.5s, {0, -10}, Ease::BackInOut), hide()));
        tool().use->run(sequence(delay(0.5s), hide()));
    } else {
        sendToolHome();
    }
    tool().thumb->run(sequence(delay(0.5s), show(), slideAudiblyBy(kOffstage)));

    if (toolNumber_ == SpiderBrush) {
        offerBottles();
    } else {
        later(1.6s, [this] { ToolCome(); });
    }
}

}  // namespace sudsworth
