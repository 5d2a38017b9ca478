#include "app/shared_state.h"
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "menus/coin_panal.h"

namespace sudsworth {
namespace {

constexpr Vec2 kShelf{191, 664};

/// Three buttons of the top strip cover the shelf, so they make way while a book is carried.
void uncoverShelf() {
    for (Sprite* button : {coin_BRV->MoreGames_Btn, coin_BRV->PlayMore_Btn, coin_BRV->Video_Btn}) {
        button->setPosition(kFarAway);
    }
}

void restoreButtons() {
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
    run(after(kSnapBack.time, [this] { showToyPath(0s); }));
}

void BedroomCleaning::showToyPath(Seconds wait) {
    showCarryPath(toys_, toyBox_, wait);
}

void BedroomCleaning::liftBook() {
    if (tryLift(floorBooks_, kShelf)) uncoverShelf();
}

void BedroomCleaning::showBookPath(Seconds wait) {
    showCarryPath(floorBooks_, kShelf, wait);
}

void BedroomCleaning::Tool7_Action() {
    if (!carry()) return;
    Intersects_Sound();
    Sprite* shelved = shelfBooks_[lifted_.index];
    const Vec2 slot = shelved->position();
    lifted_.sprite->run(sequence(jumpTo(0.5s, slot, 100), hide(), call([this, slot] { randompart(slot); })));
    shelved->run(sequence(delay(0.5s), show(), call(restoreButtons)));
    if (stage_counter < std::ssize(floorBooks_)) {
        run(sequence(delay(0.5s), resuming(PickBook), call([this] { showBookPath(0s); })));
    } else {
        rings_[0]->putAway();
        ToolCome(Chore::Bed);
    }
}

void BedroomCleaning::dropBook() {
    dropBack(PickBook);
    restoreButtons();
    run(after(kSnapBack.time, [this] { showBookPath(0s); }));
}

bool BedroomCleaning::dragOnto(Sprite& thing, const Node& target) {
    thing.setPosition(touch_point);
    if (!thing.intersects(target)) return false;
    lock();
    Intersects_Sound();
    return true;
}

void BedroomCleaning::Tool9_Action() {
    Sprite& cushion = *cushion_.use;
    if (!dragOnto(cushion, *hitSprite_)) return;
    cushion.run(sequence(jumpTo(0.5s, placedCushion_->position(), 20, 2), hide(), call([this] {
                             placedCushion_->setVisible(true);
                             randompart(placedCushion_->position());
                             ToolCome(Chore::Frames);
                         })));
}

void BedroomCleaning::straightenFrame() {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        Sprite* frame = frames_[i];
        if (!isTouched(*frame) || !isToDo(*frame)) continue;
        lock();
        acceptTouch();
        frame->run(sequence(rotateTo(0.5s, 0), call([this, frame, i] {
                                randompart(frame->position());
                                arrows_[i]->putAway();
                                frame->setOpacity(kDone);
                            })));
        const bool wasLast = ++stage_counter == std::ssize(frames_);
        run(wasLast ? after(1s, onTo(Chore::Sticker)) : sequence(delay(0.6s), resuming(TapFrames)));
        return;
    }
}

}  // namespace sudsworth
