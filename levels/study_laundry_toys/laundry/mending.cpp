// The clothes stand's lower rail is hammered straight and welded.

#include "levels/common/praise.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {
namespace {

constexpr float kWeldedPercentage = 98;

/// From the finger to the torch, which is placed in the welder's space.
constexpr Vec2 kFingerToTorch{-680, -140};
/// Where the hand takes the torch by its grip once the welder stands in place.
constexpr Vec2 kTorchHint{805, 276};
constexpr Vec2 kWelderStands{724, 72};

}  // namespace

void LaundryView::carryHammer() {
    tool().use->setPosition(touch_point + heldAt_);
    // The hammer's head, not its handle, strikes the buckled rail where it is drawn.
    if (reachesDirt(*tool().use, theBend())) hammerStand();
}

void LaundryView::hammerStand() {
    beginScript();
    Intersects_Sound();
    hideRing(*rings_[0]);

    Sprite& hammer = *tool().use;
    hammer.setPosition({973, 238});
    hammer.run(repeat(3, sequence(rotateTo(0.2s, 30), rotateTo(0.5s, 0))));
    hammer.run(sequence(delay(1.6s), moveTo(0.5s, tool_home_position), hide()));
    const auto blow = [this](const char* picture) {
        return sequence(sound("hammer.mp3"), call([this, picture] { brokenRail_->setPicture(picture); }));
    };
    room_bg->run(sequence(delay(0.2s), blow("Ld_Cloth_Stand_2.png"), delay(0.7s),
                          blow("Ld_Cloth_Stand_3.png"), delay(0.7s), blow("Ld_Cloth_Stand_4.png")));
    tool().thumb->run(sequence(delay(2.1s), show(), slideAudiblyBy(kOffstage), call([this] { ToolCome(); })));
    ToolCompleteParticle({901, 352}, 1, 1.8s, "tool_end_qv_10.plist");
}

void LaundryView::carryWelder() {
    Sprite& welder = *tool().use;
    welder.setPosition(touch_point + heldAt_);
    // It stands where the ring on the floor shows.
    if (!landsOn(welder, finger(), *rings_[0])) return;
    beginScript();
    Intersects_Sound();
    hideRing(*rings_[0]);
    welder.run(moveTo(0.5s, kWelderStands));
    ToolCompleteParticle({724, 122}, 1, 0.5s, "tool_end_qv_8.plist");
    hintTorch(1s);
    waitInAfter(1s, Stage::PickTorch);
}

void LaundryView::hintTorch(Seconds wait) {
    // The flame is shown onto the gap between the two broken ends of the lower rail, where it welds them.
    hint_hand->OneWayHandMove(kTorchHint, hint_hand->placeFor(fingerForFlameOn(spotWhereDrawn(theGap()))),
                              wait);
}

Vec2 LaundryView::fingerForFlameOn(Vec2 target) const {
    // The held torch stands at the finger plus `kFingerToTorch` in the space of the welder, which stands in
    // its place.
    const Sprite& welder = *tools_[Welder - 1].use;
    const Vec2 welderCorner = kWelderStands - Vec2{welder.size().width, welder.size().height} * 0.5;
    const std::optional<PlacedMark> flame = torch_->mark();
    const Vec2 torchToFlame = flame ? flame->centre() - torch_->position() : Vec2{};
    return target - welderCorner - torchToFlame - kFingerToTorch;
}

void LaundryView::pickTorch() {
    if (!fingerIsOn(*torch_)) return;
    Tap_Sound();
    holdIn(Stage::Welding);
    showRing(0, {892, 357});
    progress_back->setVisible(true);
    tool_home_position = torch_->position();
    torch_->setPosition(touch_point + kFingerToTorch);
}

void LaundryView::weld() {
    // The torch goes where the finger takes it, as every tool does, and only the flame at its nozzle welds:
    // its hose over the break does nothing.
    torch_->setPosition(touch_point + kFingerToTorch);
    if (!reachesDirt(*torch_, theGap())) return;

    sparks_->setVisible(true);
    progress_back->advance(0.6);
    playThrottled({"welding.mp3", 1s}, *room_bg);
    if (progress_back->percentage() < kWeldedPercentage) return;

    hideRing(*rings_[0]);
    stopLoopSound();
    sparks_->setVisible(false);
    Progress_Go();
    brokenRail_->setPicture("Ld_Cloth_Stand_5.png");
    ToolCompleteParticle(brokenRail_->position(), 1, 0s, "tool_end_qv_4.plist");
}

Drawn LaundryView::theBend() const {
    return {*brokenRail_, "bend"};
}

Drawn LaundryView::theGap() const {
    return {*brokenRail_, "gap"};
}

void LaundryView::putTorchBack() {
    letGo();
    stopLoopSound();
    hideRing(*rings_[0]);
    sparks_->setVisible(false);
    torch_->run(sequence(moveTo(0.5s, tool_home_position), thenWaitIn(Stage::PickTorch)));
    hintTorch(0.5s);
}

}  // namespace sudsworth
