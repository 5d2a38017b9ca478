#include <algorithm>

#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"

namespace sudsworth {
namespace {

/// Wiping is over once the bar has passed this, or once no sprayed drop shows any more.
constexpr double kDryPercentage = 98;
/// A drop fainter than this cannot be told from the glass: it counts as dry.
constexpr int kSeenOpacity = 40;
/// How much of a drop's opacity one stroke of the wiper or the hanky takes away.
constexpr int kWipeStep = 60;

Action windowDrip(Vec2 spot) {
    const Action fall = ToolStageLevel::trickle(0.5s, 50);
    const Seconds pause = randomInt(1, 2) * 1s;
    return forever(fall, moveTo(0s, spot - Vec2{0, 30}), delay(pause + randomReal(0.5, 0.7) * 1s),
                   fadeIn(0s));
}

Action stickerDrip(Vec2 spot) {
    return forever(ToolStageLevel::trickle(0.5s, 80), moveTo(0s, spot), delay(0.6s), fadeIn(0s));
}

}  // namespace

// --- Dry work ---

void BedroomCleaning::Tool1_Action() {
    scrub(broom_, webs_, {kBrushing, 0.5441333333333334}, onTo(Chore::Lamp));
}

void BedroomCleaning::Tool2_Action() {
    scrub(dustHanky_, wallDust_, {kRubbing, 0.4081}, [this] {
        dustHanky_.thumb->setPosition(dustHanky_.home +
                                      kOffLeft);  // the drops under the sticker need it again
        ToolCome(Chore::Window);
    });
}

void BedroomCleaning::Tool12_Action() {
    scrub(mop_, floorDust_, {kRubbing, 0.32648}, [this] { ViewComplete(); });
}

// --- The window ---

void BedroomCleaning::Tool3_Action() {
    Sprite& bottle = *windowSpray_.thumb;
    if (!dragOnto(bottle, *windowDust_)) return;
    bottle.run(sequence(moveTo(0.3s, tool_home_position), whooshBy(kOffLeft),
                        moveTo(0s, kCloseUpBottleSpot + kOffRight)));
    openWindowCloseUp();
}

void BedroomCleaning::openWindowCloseUp() {
    const Action wait = delay(0.6s);
    dimOverlay_->run(sequence(wait, sound("pop_up_open.mp3"), fadeIn(0.2s)));
    closeUpFrame_->run(sequence(wait, popOpen(), after(0.5s, [this] {
                                    bringIn(closeUpSpray_);
                                    pointAt(closeUpDust_);
                                })));
    closeUpWindow_->run(sequence(wait, popOpen()));
    for (Sprite* dust : closeUpDust_) dust->run(sequence(wait, fadeIn(0.3s)));
}

void BedroomCleaning::Tool4_Action() {
    scrub(closeUpSpray_, closeUpDust_, {kSpraying, 0.5441333333333334}, [this] {
        showDrops(windowDrops_);
        ToolCome(Chore::WindowDrops);
    });
    startDrips(closeUpSpray_, windowDrops_, windowDrip);
}

void BedroomCleaning::Tool5_Action() {
    wipe(wiper_, windowDrops_, [this] {
        dismiss(wiper_, {.linger = 1s}, [this] { windowDust_->setVisible(false); });
        background_->run(after(2s, [this] {
            closeCloseUp({closeUpFrame_, closeUpWindow_});
            ToolCome(Chore::Toys);
        }));
    });
}

// --- The sticker ---

void BedroomCleaning::peelSticker() {
    if (!fingerIsOn(*sticker_)) return;
    lock();
    acceptTouch();
    sticker_->run(sequence(moveBy(0.5s, {0, -1000}), call([this] {
                               stickerDust_->setVisible(true);
                               ToolCome(Chore::StickerDust);
                           })));
}

void BedroomCleaning::Tool10_Action() {
    aim(stickerSpray_);
    if (reachesDirt(*stickerSpray_.use, *stickerDust_)) {
        arrows_[0]->putAway();
        if (rub(stickerSpray_, *stickerDust_, {kSpraying, 0.39, 1})) {
            randompart(stickerDust_->position());
            dismiss(stickerSpray_, {.linger = 0.5s}, [this] {
                showDrops(stickerDrops_);
                ToolCome(Chore::StickerDrops);
            });
        }
    }
    startDrips(stickerSpray_, stickerDrops_, stickerDrip);
}

void BedroomCleaning::Tool11_Action() {
    // The arrow goes at the first wipe, and once the hanky is back it shows a drop still there.
    if (!wipe(dropHanky_, stickerDrops_, [this] {
            randompart(kStickerSpot);
            dismiss(dropHanky_, {.linger = 1s}, onTo(Chore::Floor));
        })) {
        return;
    }
    arrows_[0]->putAway();
}

// --- Spraying and wiping ---

bool BedroomCleaning::Drops::isWet(std::size_t index) const {
    return sprayed.isDone(index) && !wiped.isDone(index) && (*this)[index].opacity() >= kSeenOpacity;
}

void BedroomCleaning::startDrips(const Tool& spray, Drops& drops, Action (*drip)(Vec2 spot)) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
        if (drops.sprayed.isDone(i) || !reachesDirt(*spray.use, drops[i])) continue;
        drops.sprayed.markDone(i);
        drops[i].run(drip(drops.spots[i]));
    }
}

bool BedroomCleaning::wipe(const Tool& tool, Drops& drops, const Step& dry) {
    tool.use->setPosition(touch_point);
    std::optional<std::size_t> met;
    for (std::size_t i = 0; i < drops.size() && !met; ++i) {
        if (drops.isWet(i) && reachesDirt(*tool.use, drops[i])) met = i;
    }
    if (!met) return false;

    work(tool, kWiping);
    // Each stroke over a drop stops its drip and fades it a step. The bar fills as the wet that shows is
    // wiped, and is full with the last of it.
    const auto wetness = [&drops] {
        int wet = 0;
        for (std::size_t i = 0; i < drops.size(); ++i) {
            wet += drops.isWet(i) ? drops[i].opacity() - kSeenOpacity + 1 : 0;
        }
        return wet;
    };
    const int before = wetness();
    Sprite& drop = drops[*met];
    drop.stopAllActions();
    drop.setOpacity(std::max(drop.opacity() - kWipeStep, 0));
    if (drop.opacity() < kSeenOpacity) {
        drops.wiped.markDone(*met);
        drop.run(fadeOut(0.3s));
    }
    const double wiped = static_cast<double>(before - wetness()) / before;
    progress_->advance((100 - progress_->percentage()) * wiped);
    bool anyWet = false;
    for (std::size_t i = 0; i < drops.size(); ++i) anyWet = anyWet || drops.isWet(i);
    if (progress_->percentage() > kDryPercentage || !anyWet) {
        for (Sprite* each : drops.sprayed.sprites()) {
            each->stopAllActions();
            each->setOpacity(0);
        }
        dry();
    }
    return true;
}

std::optional<std::size_t> BedroomCleaning::nextDrop(const Drops& drops) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
        if (drops.sprayed.isDone(i) && !drops.wiped.isDone(i)) return i;
    }
    return std::nullopt;
}

void BedroomCleaning::showDrops(const Drops& drops) {
    // While they wait to be wiped the drops cling to the glass, each at its spot, sliding a little down and
    // back, so that every one can be seen until it is wiped.
    for (std::size_t i = 0; i < drops.size(); ++i) {
        if (!drops.sprayed.isDone(i)) continue;
        Sprite& sprite = drops[i];
        sprite.stopAllActions();
        sprite.setPosition(drops.spots[i]);
        sprite.setOpacity(255);
        sprite.run(forever(moveBy(1s, {0, -12}), moveBy(1s, {0, 12})));
    }
}

}  // namespace sudsworth
