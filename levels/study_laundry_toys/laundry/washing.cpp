// Six clothes are loaded into the right machine, washed, unloaded and hung up.

#include <algorithm>

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {

void LaundryView::bringWashing() {
    for (Sprite* half : {basketBack_, basketFront_}) half->setPosition(kBasketRight + kOffstage);
    slideBasket(-kOffstage, basketClothes_);
    hint_hand->HandTapEffect({449, 259}, 1s);
    waitIn(Stage::OpenDoor);  // the door is there already, as the basket comes
}

void LaundryView::openDoor() {
    beginScript();
    right_.setDoorOpen(true);
    if (clothesAreWashed_) {
        hintAtUnloading(0.8s);  // as the first cloth may be taken, so that the hand is seen from its start
        waitInAfter(0.8s, Stage::PickClothToUnload);
    } else {
        // Once the basket, which may still be coming, is in.
        const Seconds basketIn = basketBack_->isIdle() ? 0.5s : 1.1s;
        hintAtCloth(Stage::PickClothToLoad, basketIn);
        waitInAfter(basketIn, Stage::PickClothToLoad);
    }
}

void LaundryView::hintAtCloth(Stage waiting, Seconds wait) {
    switch (waiting) {
        case Stage::PickFloorCloth: {
            const auto left = floorClothesPutAway_.firstLeft();
            if (!left) return;
            // From where the cloth is drawn to its place in the basket.
            const Item& cloth = floorClothes_[*left];
            return showTheWay(spotWhereDrawn(*cloth.source), cloth.placed->position(), wait);
        }
        // From the next cloth in the basket, where it is drawn, to where it goes: into the drum, or onto its
        // hanger, with the cloth carried above the finger.
        case Stage::PickClothToLoad:
            return showTheWay(spotWhereDrawn(basketCloth()), drumCloth().position() - kAboveFinger, wait);
        case Stage::PickClothToUnload: return hintAtUnloading(wait);
        case Stage::PickClothToHang:
            return showTheWay(spotWhereDrawn(basketCloth()),
                              hungClothes_[clothesLeft_ - 1]->position() - kAboveFinger, wait);
        default: return;
    }
}

std::array<const Sprite*, 2 + LaundryView::kClothes> LaundryView::basketWithClothes() const {
    std::array<const Sprite*, 2 + kClothes> pictures{basketBack_, basketFront_};
    std::ranges::copy(basketClothes_, pictures.begin() + 2);
    return pictures;
}

void LaundryView::pickClothToLoad() {
    pickUp({&basketCloth(), carriedClothes_[clothesLeft_ - 1], drumClothes_[kClothes - clothesLeft_]},
           Stage::Loading);
}

void LaundryView::load() {
    if (!carryTo({right_.openDoor, right_.body}, kAboveFinger)) return;  // into the open machine
    const Vec2 drum = drumCloth().position();
    held_.copy->run(sequence(together(rotateBy(0.5s, 360), moveTo(0.5s, drum)), hide()));
    held_.placed->run(sequence(delay(0.6s), landing()));
    ToolCompleteParticle(drum, 1, 0.7s, "tool_end_qv_8.plist");
    nextCloth(1.5s, Stage::PickClothToLoad, [this] { askToShutDoor({289, 245}, 1.2s); });
}

void LaundryView::shutDoor() {
    beginScript();
    right_.setDoorOpen(false);
    right_.shutDoor->setZ(1);  // in front of the clothes
    later(0.6s, [this] { clothesAreWashed_ ? showHangers() : ToolCome(); });
}

void LaundryView::openDrawerAgain() {
    right_.drawer->setVisible(true);
    ToolCompleteParticle(right_.drawer->position(), 1, 0.2s, "tool_end_qv_3.plist");
    hintAtSecondDetergent(0.9s);  // as the bottle can be taken
    advanceOnce(0.9s, Stage::PickTool);
}

void LaundryView::hintAtSecondDetergent(Seconds wait) {
    hint_hand->OneWayHandMove({921, 37}, hint_hand->placeFor(holdFor(*tool().use, right_.drawer->position())),
                              wait);
}

void LaundryView::carrySecondDetergent() {
    if (!pourOnArrival()) return;
    tool().thumb->run(sequence(delay(5s), show(), slideAudiblyBy(kOffstage), delay(0.1s),
                               thenWaitIn(Stage::ShutDrawerAgain)));
    hint_hand->HandTapEffect({376, 365}, 6.1s);
}

void LaundryView::shutDrawerAgain() {
    right_.drawer->setVisible(false);
    ToolCompleteParticle(right_.drawer->position(), 1, 0s, "tool_end_qv_3.plist");
    hint_hand->HandTapEffect({445, 360}, 0.3s);
    advanceOnce(0.4s, Stage::StartWash);
}

void LaundryView::advanceOnce(Seconds wait, Stage next) {
    later(wait, [this, tappedIn = stage(), next] {
        if (stage() == tappedIn) waitIn(next);
    });
}

void LaundryView::startWash() {
    beginScript();
    clothesAreWashed_ = true;
    startRightMachine();
    right_.button->setVisible(false);
    for (Sprite* cloth : drumClothes_) cloth->run(forever(rotateBy(0.5s, 360)));
}

void LaundryView::endWash() {
    right_.stopShaking();
    for (Sprite* cloth : drumClothes_) {
        cloth->stopAllActions();
        cloth->setRotation(0);
    }
    hint_hand->HandTapEffect({422, 347}, 0.2s);
    waitInAfter(0.3s, Stage::StopWash);
}

void LaundryView::stopWash() {
    beginScript();
    stopRun(right_);
    audio().stop(machineSound_);
    right_.button->setVisible(true);
    slideBasket(-kOffstage, basketClothes_);
    hint_hand->HandTapEffect({451, 251}, 1s);
    waitIn(Stage::OpenDoor);  // the door is there already, as the basket comes
}

// From the next cloth in the drum, where it is drawn, to the basket, with the cloth carried above the finger.
void LaundryView::hintAtUnloading(Seconds wait) {
    constexpr Vec2 kIntoTheBasket{910, 86};
    showTheWay(spotWhereDrawn(drumCloth()), kIntoTheBasket, wait);
}

// The last one in is the first one out.
void LaundryView::pickClothToUnload() {
    const std::size_t cloth = kClothes - clothesLeft_;
    pickUp({&drumCloth(), carriedClothes_[cloth], basketClothes_[cloth]}, Stage::Unloading);
}

void LaundryView::unload() {
    if (!carryTo({basketBack_, basketFront_}, kAboveFinger)) return;
    jumpIntoPlace(150);
    ToolCompleteParticle({881, 87}, 1, 1s, "tool_end_qv_4.plist");
    wobbleBasket();
    nextCloth(2s, Stage::PickClothToUnload, [this] { askToShutDoor({305, 276}, 1.1s); });
}

void LaundryView::showHangers() {
    flashWhite();
    for (Sprite* hanger : std::span(hangers_).subspan(kUpperHangers)) {
        hanger->run(sequence(delay(0.8s), show()));
    }
    later(1.4s, [this] {
        slideBasket(-kOffstage, basketClothes_);
        // Once the basket is in, so that the hand starts on the cloth, as it can be taken.
        later(1.1s, [this] {
            hintAtCloth(Stage::PickClothToHang, 0s);
            waitIn(Stage::PickClothToHang);
        });
    });
}

void LaundryView::pickClothToHang() {
    const std::size_t cloth = clothesLeft_ - 1;
    pickUp({&basketCloth(), carriedClothes_[cloth], hungClothes_[cloth]}, Stage::Hanging, 2);
    // The fingertip where the finger takes the cloth onto its hanger, as the hand led there.
    hint_hand->HandTapEffect(hint_hand->placeFor(held_.placed->position() - kAboveFinger), 0s);
}

void LaundryView::hang() {
    if (!carryTo(*hangers_[clothesLeft_ - 1], kAboveFinger)) return;  // onto its hanger
    hangers_[clothesLeft_ - 1]->setVisible(false);                    // the hung cloth's picture has its own
    hint_hand->putAway();
    jumpIntoPlace(150);
    ToolCompleteParticle(held_.placed->position(), 1, 1s, "tool_end_qv_4.plist");
    nextCloth(2s, Stage::PickClothToHang, [this] { scheduleLevelEnd(); });
}

void LaundryView::returnClothToBasket() {
    hint_hand->putAway();
    flyHome(Stage::PickClothToHang);
}

void LaundryView::nextCloth(Seconds wait, Stage pick, std::function<void()> next) {
    later(wait, [this, pick, next = std::move(next)] {
        if (--clothesLeft_ > 0) {
            hintAtCloth(pick, 0s);  // the hand shows the next cloth the way
            return waitIn(pick);
        }
        clothesLeft_ = kClothes;
        ToolOut();
        next();
    });
}

void LaundryView::ToolOut() {
    slideBasket(kOffstage, basketClothes_);
}

void LaundryView::askToShutDoor(Vec2 hint, Seconds wait) {
    hint_hand->HandTapEffect(hint, 1s);
    waitInAfter(wait, Stage::ShutDoor);
}

}  // namespace sudsworth
