#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"

namespace sudsworth {
namespace {

constexpr Vec2 kAboveSocket{512, 571};

/// Where the end of the hammer's handle is while it strikes each nail.
constexpr std::array<Vec2, 2> kStrikeSpots{{{295, 325}, {403, 329}}};
/// Five swings, a pause and the flight home.
constexpr Seconds kHammerTime = 4s;

}  // namespace

// --- The lamp ---

void BedroomCleaning::openLampCloseUp() {
    if (!fingerIsOn(*nightLamp_)) return;
    lock();
    acceptTouch();
    audio().play("pop_up_open.mp3");
    dimOverlay_->run(fadeIn(0.2s));
    for (Sprite* part : {closeUpFrame_, standBack_, standFront_, brokenBulb_}) part->run(popOpen());
    run(after(0.8s, [this] { askForTap(TapBrokenBulb, *brokenBulb_, 1); }));
}

bool BedroomCleaning::tapBulb(Sprite& bulb, double handScale) {
    if (!fingerIsOn(bulb)) return false;
    const int tapStage = stage_;
    stage_ = kLocked;
    if (++stage_counter == 2) {
        acceptTouch();
        return true;
    }
    audio().play("button_touch.mp3");
    hint_hand->putAway();
    bulb.stopAllActions();  // the new one may still be sliding in, and would sink through the lamp
    bulb.run(moveTo(0.5s, kAboveSocket));
    randompart(kAboveSocket);
    // Then the hand taps it where it now hangs, above the socket.
    background_->run(sequence(delay(1s), resuming(tapStage),
                              call([this, &bulb, handScale] { tapHintOn(bulb, handScale); })));
    return false;
}

void BedroomCleaning::BulbAniEffect() {
    if (!tapBulb(*brokenBulb_, 1)) return;
    brokenBulb_->run(moveTo(0.5s, kAboveSocket + Vec2{0, 1000}));
    randompart(kSocket);
    ToolCome(Chore::NewBulb);
}

void BedroomCleaning::NewBulbAniEffect() {
    if (!tapBulb(*newBulb_, kSmallHand)) return;
    lock();
    newBulb_->run(moveTo(0.5s, kSocket));
    randompart(kSocket);
    lampLight_->run(sequence(delay(0.5s), show()));
    nightLamp_->setPicture("NewNightLamp_merin.png");
    background_->run(after(1s, [this] {
        closeCloseUp({closeUpFrame_, standFront_, standBack_, newBulb_});
        lampLight_->run(sequence(delay(0.3s), hide()));
        ToolCome(Chore::WallDust);
    }));
}

// --- The bed ---

void BedroomCleaning::Tool8_Action() {
    hammer_.use->setPosition(touch_point);
    const std::optional<std::size_t> nail =
        nails_.firstLeft([this](const Sprite& each) { return reachesDirt(*hammer_.use, each); });
    if (nail) driveIn(*nail);
}

void BedroomCleaning::driveIn(std::size_t index) {
    Sprite* nail = &nails_[index];
    lock();
    Intersects_Sound();
    nails_.markDone(index);
    // While the hammer swings, nothing else can be struck: the rings come back once it is home.
    for (GuideRing* ring : rings_) ring->putAway();

    const Action swing = sequence(rotateTo(0.3s, -10), rotateTo(0.3s, 10), sound("HS_Hammer.mp3"),
                                  call([this] { hammerShot_->reset(); }));
    hammer_.use->setPosition(kStrikeSpots[index]);
    hammer_.use->run(repeat(5, swing));
    flyHome(hammer_, 0.5s, kHammerTime - 0.5s);

    // The blows drive it into the bed.
    nail->run(moveBy(3s, {0, -10}));
    const Action vanish = call([this, nail] {
        hammerShot_->stop();
        randompart(nail->position());
        nail->setVisible(false);
    });
    const bool wasLast = ++stage_counter == std::ssize(nails_);
    run(sequence(delay(kHammerTime), vanish,
                 wasLast ? call([this] { mendBed(); }) : sequence(resuming(PickHammer), call([this] {
                                                                      ringNails(0s);
                                                                      showHammerPath(0s);
                                                                  }))));
}

void BedroomCleaning::mendBed() {
    repairedBed_->setVisible(true);
    damagedBed_->setVisible(false);
    crack_->setVisible(false);
    hammer_.thumb->run(sequence(whooshBy(kOffLeft), call(onTo(Chore::Cushion))));
}

}  // namespace sudsworth
