// The bottles and the clothes on the floor, and what all carried things and the basket have in common.

#include <algorithm>

#include "levels/common/praise.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {

void LaundryView::offerBottles() {
    for (std::size_t i = 0; i < bottles_.size(); ++i) {
        bottles_[i].source->run(forever(delay((i + 1) * 0.6s), scaleTo(0.5s, 1.1), scaleTo(0.3s, 1)));
    }
    waitInAfter(1.6s, Stage::PickBottle);
    hintBottle(1.6s);
}

void LaundryView::hintBottle(Seconds wait) {
    if (const auto left = bottlesPutAway_.firstLeft())
        showTheWay(bottles_[*left].source->position(), bottles_[*left].placed->position(), wait);
}

void LaundryView::pickBottle() {
    if (!pickFromFloor(bottles_, bottlesPutAway_, Stage::CarryingBottle)) return;
    held_.source->stopAllActions();
    // Its place in the box blinks, and shows at once where the bottle goes.
    held_.placed->setOpacity(100);
    held_.placed->run(forever(fadeTo(0.5s, 150), fadeTo(0.5s, 100)));
}

void LaundryView::carryBottle() {
    Sprite& slot = *held_.placed;
    if (!carryTo(slot)) return;
    markPutAway(bottlesPutAway_);
    slot.stopAllActions();
    slot.run(sequence(delay(0.5s), fadeIn(0s)));
    jumpIntoPlace(200);
    ToolCompleteParticle(slot.position(), 1, 1s, "tool_end_qv_7.plist");
    if (bottlesPutAway_.allDone()) {
        later(1s, [this] { bringBasketForFloorClothes(); });
    } else {
        hintBottle(1s);
        waitInAfter(1s, Stage::PickBottle);
    }
}

void LaundryView::putBottleBack() {
    letGo();
    EndPartMethode();
    held_.placed->stopAllActions();
    held_.placed->setOpacity(0);
    held_.copy->run(sequence(flyBack(), hopHome(), hide()));
    held_.source->run(sequence(delay(0.5s), show(), thenWaitIn(Stage::PickBottle)));
    hintBottle(0.5s);
}

void LaundryView::bringBasketForFloorClothes() {
    slideBasket(kOffstage, gatheredClothes_);
    // The hand shows the way once the basket is in its place.
    later(1.1s, [this] { hintAtCloth(Stage::PickFloorCloth, 0s); });
    waitIn(Stage::PickFloorCloth);  // the clothes lie there already, as the basket comes
}

void LaundryView::pickFloorCloth() {
    // Raised, so that if it is let go it comes down on top of the others.
    if (pickFromFloor(floorClothes_, floorClothesPutAway_, Stage::CarryingFloorCloth)) held_.source->setZ(1);
}

void LaundryView::carryFloorCloth() {
    if (!carryTo({basketBack_, basketFront_})) return;
    markPutAway(floorClothesPutAway_);
    jumpIntoPlace(150);
    ToolCompleteParticle(held_.placed->position(), 1, 1s, "tool_end_qv_9.plist");
    wobbleBasket();
    if (!floorClothesPutAway_.allDone()) {
        hintAtCloth(Stage::PickFloorCloth, 1s);
        return waitInAfter(1s, Stage::PickFloorCloth);
    }
    later(1s, [this] {
        slideBasket(-kOffstage, gatheredClothes_);
        later(1.1s, [this] { ToolCome(); });
    });
}

// A thing that has been put away still lies, hidden, on the floor: being on the list as put away keeps it
// from being picked.
bool LaundryView::pickFromFloor(std::span<const Item> items, const ToDoList& putAway, Stage carrying) {
    const auto touched = putAway.firstLeft([this](const Sprite& source) { return fingerIsOn(source); });
    if (!touched) return false;
    Tap_Sound();
    pickUp(items[*touched], carrying);
    return true;
}

void LaundryView::markPutAway(ToDoList& putAway) const {
    if (const auto held = putAway.indexOf(*held_.source)) putAway.markDone(*held);
}

void LaundryView::pickUp(const Item& item, Stage carrying, int z) {
    holdIn(carrying);
    held_ = item;
    tool_home_position = item.source->position();
    item.source->setVisible(false);
    item.copy->setPosition(tool_home_position);
    item.copy->setZ(z);
    item.copy->setVisible(true);
}

bool LaundryView::carryTo(const Drawn& target, Vec2 fromFinger) {
    held_.copy->setPosition(touch_point + fromFinger);
    if (!landsOn(*held_.copy, finger(), target)) return false;
    beginScript();
    Intersects_Sound();
    return true;
}

void LaundryView::jumpIntoPlace(double height) {
    held_.copy->run(sequence(jumpTo(0.5s, held_.placed->position(), height), hide()));
    held_.placed->run(sequence(delay(0.5s), landing()));
}

Action LaundryView::landing() {
    return sequence(show(), together(scaleTo(0.5s, 1, Ease::BackOut), jumpBy(0.5s, {0, 0}, 10),
                                     sequence(rotateTo(0.3s, 5), rotateTo(0.4s, -3), rotateTo(0.2s, 0)),
                                     sound("Panel_Entry.mp3")));
}

void LaundryView::flyHome(Stage waiting) {
    letGo();
    const Action lower = call([this] {
        held_.source->setZ(0);
        held_.copy->setZ(0);
    });
    held_.copy->run(sequence(together(moveTo(0.6s, tool_home_position, Ease::BackInOut), squash()), hide()));
    held_.source->run(sequence(delay(0.6s), show(), lower, thenWaitIn(waiting)));
    hintAtCloth(waiting, 0.6s);
}

void LaundryView::slideBasket(Vec2 offset, std::span<Sprite* const> contents) {
    basketBack_->run(slideAudiblyBy(offset));
    basketFront_->run(slideBy(offset));
    for (Sprite* cloth : contents) cloth->run(slideBy(offset));
}

void LaundryView::wobbleBasket() {
    for (Sprite* half : {basketBack_, basketFront_}) half->run(sequence(delay(0.5s), wobble()));
}

}  // namespace sudsworth
