/*
 * Handles the chores in which things are carried to their place by finger, and the tapping
 * straight of the picture frames. The work methods do nothing until the carried thing lands; then
 * they animate it into place and either let the next one be taken or start the next chore. Letting
 * go too early sends a toy or book back and repeats its hint. While a book is carried, buttons of
 * the shared coin panel are moved away, so both ways of ending the carry have to restore them.
 */
#include "app/shared_state.h"
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "menus/coin_panal.h"

namespace sudsworth {
namespace {

/// Three buttons of the top strip cover the shelf, so they make way while a book is carried.
void uncoverShelf() {
    for (Sprite* button : {coin_BRV->MoreGames_Btn, coin_BRV->PlayMore_Btn, coin_BRV->Video_Btn}) {
        button->setPosition(kFarAway);
    }
}

void restoreButtons() {
    // The buttons go to fixed slots, not to remembered positions, so calling this twice gives the
    // same result as calling it once.
    coin_BRV->MoreGames_Btn->setPosition(coin_panal::kMoreGamesSlot);
    coin_BRV->PlayMore_Btn->setPosition(coin_panal::kPlayMoreSlot);
    coin_BRV->Video_Btn->setPosition(coin_panal::kVideoSlot);
}

}  // namespace

void BedroomCleaning::Tool6_Action() {
    if (!carry()) return;
    Intersects_Sound();
    stow(toyBox_, toys_, PickToy, onTo(Chore::Books));
    if (stage_counter < std::ssize(toys_)) run(after(0.5s, [this] { showToyPath(0s); }));
}

void BedroomCleaning::dropToy() {
    dropBack(PickToy);
    // The wait equals the flight back, so the hint starts when the toy lies in its place again.
    run(after(kSnapBack.time, [this] { showToyPath(0s); }));
}

void BedroomCleaning::showToyPath(Seconds wait) {
    showCarryPath(toys_, toyBox_, wait);
}

void BedroomCleaning::liftBook() {
    // The buttons move away just when a book was really lifted; a touch that misses leaves them
    // alone.
    if (tryLift(floorBooks_, shelf())) uncoverShelf();
}

void BedroomCleaning::showBookPath(Seconds wait) {
    showCarryPath(floorBooks_, shelf(), wait);
}

void BedroomCleaning::Tool7_Action() {
    if (!carry()) return;
    Intersects_Sound();
    Sprite* shelved = shelfBooks_[lifted_.index];
    const Vec2 slot = shelved->position();
    lifted_.sprite->run(sequence(jumpTo(0.5s, slot, 100), hide(), call([this, slot] { randompart(slot); })));
    // The shelf book appears after the same 0.5 s that the flying book needs to land and hide, so
    // one seems to become the other.
    shelved->run(sequence(delay(0.5s), show(), call(restoreButtons)));
    if (stage_counter < std::ssize(floorBooks_)) {
        resume(PickBook);  // the next book lies ready
        showBookPath(0.5s);
    } else {
        // This must come before the Bed chore, which reuses rings_[0] for the first nail.
        rings_[0]->putAway();
        ToolCome(Chore::Bed);
    }
}

void BedroomCleaning::dropBook() {
    dropBack(PickBook);
    restoreButtons();
    run(after(kSnapBack.time, [this] { showBookPath(0s); }));
}

bool BedroomCleaning::dragOnto(Sprite& thing, const Drawn& target) {
    thing.setPosition(touch_point);
    if (!landsOn(thing, finger(), target)) return false;
    // Locking at the moment of landing stops later finger moves from dragging the thing out of its
    // animation.
    lock();
    Intersects_Sound();
    return true;
}

void BedroomCleaning::Tool9_Action() {
    Sprite& cushion = *cushion_.use;
    if (!dragOnto(cushion, seat().drawn())) return;
    // Frames begins at the end of the jump, after the carried cushion has been hidden and the
    // placed one shown, so the two are not seen together.
    cushion.run(sequence(jumpTo(0.5s, placedCushion_->position(), 20, 2), hide(), call([this] {
                             placedCushion_->setVisible(true);
                             randompart(placedCushion_->position());
                             ToolCome(Chore::Frames);
                         })));
}

void BedroomCleaning::straightenFrame() {
    const std::optional<std::size_t> tapped =
        frames_.firstLeft([this](const Sprite& frame) { return frame.isIdle() && fingerIsOn(frame); });
    if (!tapped) return;
    const std::size_t i = *tapped;
    Sprite* frame = &frames_[i];
    lock();
    acceptTouch();
    frames_.markDone(i);
    arrows_[i]->putAway();
    // It is lifted a little off its hook as it turns straight.
    frame->run(sequence(together(rotateTo(0.5s, 0), jumpBy(0.5s, {0, 0}, 8)),
                        call([this, frame] { randompart(frame->position()); })));
    // The other frame hangs ready, and takes a tap at once.
    if (++stage_counter < std::ssize(frames_)) return resume(TapFrames);
    // With two frames, the first tap makes the counter 1 and resumes TapFrames; the second makes
    // it 2 and gets here with the stage still locked. The 1 s wait covers the 0.5 s turn.
    run(after(1s, onTo(Chore::Sticker)));
}

}  // namespace sudsworth
