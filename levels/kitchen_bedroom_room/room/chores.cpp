#include <algorithm>

#include "levels/kitchen_bedroom_room/room/room_cleaning.h"

namespace sudsworth {
namespace {

/// Spraying is over once the bar has passed this.
constexpr double kWetPercentage = 95;
/// What one move of the shower or the towel takes from a drop's opacity.
constexpr int kDropStep = 5;

}  // namespace

// --- The room ---

void RoomCleaning::Tool1_Action() {
    if (!carry()) return;
    audio().play("jumping.mp3");
    audio().play("bubble_pop.mp3");
    stow(bin_, garbage_, PickGarbage, onTo(Chore::WaterStains));
    if (stage_counter < std::ssize(garbage_)) run(after(0.5s, [this] { showGarbagePath(0s); }));
}

void RoomCleaning::Tool2_Action() {
    scrubSpots(mop_, waterStains_, Chore::FloorDust);
}

void RoomCleaning::Tool3_Action() {
    aim(broom_);
    if (!reachesDirt(*broom_.use, *floorDust_) || !rub(broom_, *floorDust_, {kRubbing, 0.39, 1})) return;
    randompart({446, 436});
    sound_throttle->stopAllActions();  // the next tool's sound may start at once
    dismiss(broom_, {.linger = 0.5s, .rest = 0.5s}, [this] { run(after(0.6s, onTo(Chore::Webs))); });
}

void RoomCleaning::Tool4_Action() {
    scrubSpots(spiderTool_, webs_, Chore::WallDust);
}

void RoomCleaning::Tool5_Action() {
    scrubSpots(wallDustTool_, wallDust_, Chore::WetWindow);
}

void RoomCleaning::scrubSpots(const Tool& tool, Sprites spots, Chore next) {
    scrub(tool, spots, {kBrushing, 0.4081}, onTo(next));
}

// --- The window ---

Sprite* RoomCleaning::dropUnderMist() const {
    const auto met =
        std::ranges::find_if(drops_, [&](const Sprite* drop) { return reachesDirt(*shower_.use, *drop); });
    if (met != drops_.end()) return *met;
    // The glass between the drops gets wet too, where the middle of the mist is over it: the nearest drop
    // takes the water. A mist that only grazes the glass, as from where the shower is taken, wets nothing.
    const std::optional<PlacedMark> mist = shower_.use->markOnScreen();
    if (!mist || !fingerOn(mist->centre(), glass_->dust())) return nullptr;
    return *std::ranges::min_element(drops_, {}, [&](const Sprite* drop) {
        return (drop->screenBox().centre() - mist->centre()).length();
    });
}

void RoomCleaning::Tool6_Action() {
    aim(shower_);
    Sprite* met = dropUnderMist();
    if (met == nullptr) return;

    work(shower_, kSpraying);
    met->setOpacity(met->opacity() - kDropStep);  // an unseen drop wraps round, and so appears
    progress_->advance(0.39);
    if (progress_->percentage() <= kWetPercentage) return;

    for (Sprite* drop : drops_) drop->setOpacity(kOpaque);
    randompart(glass_->dust().position());
    dismiss(shower_, {.linger = 0.5s}, onTo(Chore::DryWindow));
}

void RoomCleaning::Tool7_Action() {
    towel_.use->setPosition(touch_point);
    glass_->wipe(touch_before, touch_point);
    if (touch_point != touch_before && fingerIsOn(glass_->dust())) work(towel_, kWiping);
    // The glass counts as wiped wherever the cloth went between two moves, as it shows wiped there.
    progress_->advance(1.851 * glass_->countReachedAlong(*towel_.use, fingerBefore(), finger()));
    wipeDrops();
    if (glass_->isClean()) finishWindow();
}

void RoomCleaning::wipeDrops() {
    for (Sprite* drop : drops_) {
        if (!anyDirtLeft(*drop) || !reachesDirt(*towel_.use, *drop)) continue;
        drop->run(trickle(0.5s, 10));
        drop->setOpacity(drop->opacity() - kDropStep);
        if (!dirtShows(*drop)) drop->setOpacity(0);
    }
}

void RoomCleaning::finishWindow() {
    glass_->clearAway();
    for (Sprite* drop : drops_) {
        drop->stopAllActions();
        drop->setOpacity(0);
    }
    dismiss(towel_, {.linger = 1s}, [] {});
    const Action returnToRoom = call([this] {
        closeCloseUp({closeUp_});
        windowDust_->setVisible(false);
    });
    background_->run(sequence(delay(2s), returnToRoom, after(1s, [this] { ViewComplete(); })));
}

}  // namespace sudsworth
