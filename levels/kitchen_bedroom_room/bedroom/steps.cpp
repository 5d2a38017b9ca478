/*
 * Runs the bedroom as a chain of chores steered by one stage value. Starting a chore sets the
 * stage and shows a hint; touches are then routed by stage to a tap handler or a pick-up, finger
 * moves go to the work method of the carrying stage, and letting go sends the thing back. The work
 * methods decide when a chore is over and name the next one, by calling ToolCome directly or
 * through the callback that onTo makes. Some hints check the stage again after their wait, because
 * play may have moved on meanwhile.
 */
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"

namespace sudsworth {

// The order of the cases does not set the order of play. For example, Tool7_Action asks for Bed
// after the last book, and mendBed asks for Cushion after the last nail.
void BedroomCleaning::ToolCome(Chore chore) {
    switch (chore) {
        case Chore::Webs: bringIn(broom_); return pointAt(webs_);
        case Chore::Lamp: return askForTap(TapLamp, *nightLamp_, kSmallHand);
        case Chore::NewBulb:
            // The slide starts before the tap is asked for, and the hint looks up the bulb's place
            // after its wait, so the hand goes to where the bulb has arrived.
            newBulb_->run(whooshBy({0, -1000}));
            return askForTap(TapNewBulb, *newBulb_, kSmallHand);
        case Chore::WallDust: bringIn(dustHanky_); return pointAt(wallDust_);
        case Chore::Window: bringIn(windowSpray_); return showSprayPath(kHintWait);
        case Chore::WindowDrops: bringIn(wiper_); return showWiperPath();
        case Chore::Toys:
            bringIn(toyBox_, PickToy);
            pointAt(toys_);
            return showToyPath(kHintWait);
        case Chore::Books:
            beginStep(PickBook);
            // This ring marks the shelf for the whole chore, and Tool7_Action puts it away after
            // the last book.
            rings_[0]->Round1Indi1({194, 719}, kHintWait);
            pointAt(floorBooks_);
            return showBookPath(0s);  // the books lie ready: the hand shows at once where they go
        case Chore::Bed:
            bringIn(hammer_);
            ringNails(kHintWait);
            return showHammerPath(kHintWait);
        case Chore::Cushion: beginStep(PickCushion); return showCushionPath(kHintWait);
        case Chore::Frames: beginStep(TapFrames); return pointAt(frames_);
        case Chore::Sticker: return askForTap(TapSticker, *sticker_, 1);
        case Chore::StickerDust: bringIn(stickerSpray_); return pointAt({&stickerDust_, 1});
        case Chore::StickerDrops: bringIn(dropHanky_); return pointAtDrop(stickerDrops_);
        case Chore::Floor: bringIn(mop_); return pointAt(floorDust_);
    }
}

// Nothing happens until the returned step is called. The chore is captured by value, so the step
// can be kept for the end of an animation.
BedroomCleaning::Step BedroomCleaning::onTo(Chore chore) {
    return [this, chore] { ToolCome(chore); };
}

// Tap stages do their work right here, while pick-up stages lead to a carrying stage that
// touchMoved and touchEnded then serve. A stage with no case, such as the locked one, ignores the
// touch, which keeps animations from being disturbed.
void BedroomCleaning::touchBegan() {
    switch (stage()) {
        case PickBroom: pickUpForRubbing(broom_); break;
        case TapLamp: openLampCloseUp(); break;
        case TapBrokenBulb: BulbAniEffect(); break;
        case TapNewBulb: NewBulbAniEffect(); break;
        case PickDustHanky: pickUpForRubbing(dustHanky_); break;
        case PickWindowSpray: tryPickUp(windowSpray_); break;
        case PickCloseUpSpray: pickUpForRubbing(closeUpSpray_); break;
        case PickWiper: pickUpForRubbing(wiper_); break;
        case PickToy: tryLift(toys_, toyBox_); break;
        case PickBook: liftBook(); break;
        case PickHammer: tryPickUp(hammer_); break;
        case PickCushion: tryPickUp(cushion_); break;
        case TapFrames: straightenFrame(); break;
        case TapSticker: peelSticker(); break;
        case PickStickerSpray: pickUpForRubbing(stickerSpray_); break;
        case PickDropHanky: pickUpForRubbing(dropHanky_); break;
        case PickMop: pickUpForRubbing(mop_); break;
        default: break;
    }
}

// These run on each finger move, so a work method has to return early until its tool or item meets
// the target, and must lock or change the stage before a second move can count the same hit again.
void BedroomCleaning::touchMoved() {
    switch (stage()) {
        case SweepingWebs: return Tool1_Action();
        case DustingWalls: return Tool2_Action();
        case CarryingSpray: return Tool3_Action();
        case SprayingWindow: return Tool4_Action();
        case WipingWindow: return Tool5_Action();
        case CarryingToy: return Tool6_Action();
        case CarryingBook: return Tool7_Action();
        case CarryingHammer: return Tool8_Action();
        case CarryingCushion: return Tool9_Action();
        case SprayingStickerDust: return Tool10_Action();
        case WipingDrops: return Tool11_Action();
        case Mopping: return Tool12_Action();
        default: return;
    }
}

void BedroomCleaning::touchEnded() {
    switch (stage()) {
        case SweepingWebs: return putBack(broom_);
        case DustingWalls: return putBack(dustHanky_);
        case CarryingSpray: putBack(windowSpray_); return showSprayPath(kReminderWait);
        // The let-go position is stored before putBack is called. It is a different constant from
        // the resting place with which this tool was built.
        case SprayingWindow: tool_home_position = kCloseUpSprayerLetGo; return putBack(closeUpSpray_);
        case WipingWindow: putBack(wiper_); return showWiperPath();
        case CarryingToy: return dropToy();
        case CarryingBook: return dropBook();
        // The hint is handed over as a callback, not started beside putBack, because
        // showHammerPath measures from where the resting hammer is drawn.
        case CarryingHammer: return putBack(hammer_, kSnapBack, [this] { showHammerPath(kReminderWait); });
        case CarryingCushion: return putBack(cushion_, kSnapBack, [this] { showCushionPath(kReminderWait); });
        case SprayingStickerDust:
            // Its arrow went at the first spray; once the spray is back, it shows the glue again.
            return putBack(stickerSpray_, kSnapBack, [this] { pointAt({&stickerDust_, 1}); });
        case WipingDrops: return putBack(dropHanky_, kGlideBack, [this] { pointAtDrop(stickerDrops_); });
        case Mopping: return putBack(mop_);
        default: return;
    }
}

void BedroomCleaning::askForTap(Stage stage, const Sprite& thing, double handScale) {
    beginStep(stage);
    // The fingertip taps the thing where it is drawn once it has come: the new bulb slides in first.
    run(after(kHintWait, [this, stage, &thing, handScale] {
        // If the thing was tapped during the wait, the stage has changed and no hand appears:
        // tapping the lamp early locks the stage, for instance. The thing is captured by
        // reference, so the sprite must outlive the wait.
        if (stage_ == stage) tapHintOn(thing, handScale);
    }));
}

void BedroomCleaning::tapHintOn(const Sprite& thing, double handScale) {
    // The old hand goes first, so that none is left pointing at a former place when spotOn finds
    // nothing.
    hint_hand->putAway();
    if (const std::optional<Vec2> spot = spotOn(thing)) {
        hint_hand->HandTapEffect(hint_hand->placeFor(fromScreen(*spot), handScale), 0s, handScale);
    }
}

// Ring i belongs to nail i. After nail 0 is driven in, driveIn calls this again and just rings_[1]
// comes back, at (343, 410).
void BedroomCleaning::ringNails(Seconds wait) {
    for (std::size_t i = 0; i < nails_.size(); ++i) {
        if (!nails_.isDone(i)) rings_[i]->Round1Indi1(nails_[i].position(), wait, 0.8);
    }
}

void BedroomCleaning::showHammerPath(Seconds wait) {
    // The hammer is held by the end of its handle and strikes with its head: the hand leads the finger from
    // the hammer to where the head lies on a nail still to be driven in. It starts once the hammer rests.
    run(after(wait, [this] {
        const std::optional<std::size_t> nail = nails_.firstLeft();
        const std::optional<Vec2> onHammer = spotOn(*hammer_.thumb);
        // All three are checked after the wait, since in that time the hammer may have been picked
        // up or the last nail finished. The test also guards the dereferences of nail and onHammer
        // below.
        if (stage_ != PickHammer || !nail || !onHammer) return;
        hint_hand->OneWayHandMove(
            hint_hand->placeFor(fromScreen(*onHammer), kSmallHand),
            hint_hand->placeFor(holdFor(*hammer_.use, nails_[*nail].position()), kSmallHand), 0s, kSmallHand);
    }));
}

void BedroomCleaning::showSprayPath(Seconds wait) {
    // This path is fixed, not measured from the sprites: it runs from beside the bottle's home at
    // (70, 95) to near the window at (911, 590). Moving either one means changing these points as
    // well.
    hint_hand->OneWayHandMove({86, 132}, {885, 601}, wait, kSmallHand);
}

void BedroomCleaning::pointAtDrop(const Drops& drops) {
    // A span of length one keeps the pointer on a single drop: index 3 gives subspan(3, 1). With
    // no drop left, nothing is pointed at.
    if (const std::optional<std::size_t> drop = nextDrop(drops))
        pointAt(drops.sprayed.sprites().subspan(*drop, 1));
}

void BedroomCleaning::showWiperPath() {
    // The hand leads to a drop still to be wiped, where the finger puts the wiper's blade on it.
    const std::optional<std::size_t> drop = nextDrop(windowDrops_);
    // When no drop is waiting, the hand still gets a path, ending at the fixed point (480, 353).
    const Vec2 end = drop ? holdFor(*wiper_.use, windowDrops_.spots[*drop]) : Vec2{480, 353};
    hint_hand->OneWayHandMove({967, 62}, end, kHintWait, kSmallHand);
}

void BedroomCleaning::showCushionPath(Seconds wait) {
    // From the cushion where it lies to the armchair's seat, each where it is drawn.
    const std::optional<Vec2> from = spotOn(*cushion_.thumb);
    // This is the same drawn seat that Tool9_Action tests the cushion against, so the hint ends
    // where a drop will count.
    const std::optional<Vec2> to = spotOn(seat().drawn());
    if (!from || !to) return;
    hint_hand->OneWayHandMove(hint_hand->placeFor(fromScreen(*from), kSmallHand),
                              hint_hand->placeFor(fromScreen(*to), kSmallHand), wait, kSmallHand);
}

}  // namespace sudsworth
