#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"

namespace sudsworth {
namespace {

constexpr Vec2 kAboveBin{938.8, 164.86};
/// Trash and items are carried clear of the finger, so that it does not hide them.
constexpr Vec2 kCarriedAbove{0, 110};
constexpr int kCarriedZ = 10;
/// The place of the item in the hand shows over the items put away before it, under the item itself.
constexpr int kHeldItemsPlaceZ = kCarriedZ - 1;

}  // namespace

void KitchenCleaning::touchBegan() {
    if (const Loose* trash = touchedAmong(trash_, binned_)) {
        pickUpLoose(Stage::Trash, *trash, kAboveBin);
    } else if (const std::optional<Stage> stage = touchedTool()) {
        pickUpTool(*stage);
    } else if (const Loose* item = isTidyingUp_ ? touchedAmong(items_, placed_) : nullptr) {
        pickUpItem(*item);
    }
}

void KitchenCleaning::touchMoved() {
    if (!isBusy()) return;
    carry();
    switch (stage_) {
        case Stage::Trash: Tool1_Action(); break;
        case Stage::Dustpan: Tool2_Action(); break;
        case Stage::Broom: Tool3_Action(); break;
        case Stage::PantrySpray: Tool4_Action(); break;
        case Stage::Mop: Tool5_Action(); break;
        case Stage::WaterSpray: Tool6_Action(); break;
        case Stage::Towel: Tool7_Action(); break;
        case Stage::CobwebBrush: Tool8_Action(); break;
        case Stage::TidyUp: Tool_Move_Action(); break;
    }
}

void KitchenCleaning::touchEnded() {
    // A designer taps the room and reads positions off this line.
    logDebug("WaterDrop[%d]->setPosition(Vec2(POSX*%.2f,POSY*%.2f));", ++touchesLogged_, touch_point.x,
             touch_point.y);
    if (isBusy()) ToolEnd();
}

const KitchenCleaning::Loose* KitchenCleaning::touchedAmong(std::span<const Loose> things,
                                                            const ToDoList& toDo) const {
    // Of those that overlap, the one drawn on top: they lie at one depth, so the one added last.
    for (std::size_t i = things.size(); i-- > 0;) {
        if (!toDo.isDone(i) && fingerIsOn(*things[i].sprite)) return &things[i];
    }
    return nullptr;
}

std::optional<KitchenCleaning::Stage> KitchenCleaning::touchedTool() const {
    for (Stage stage = Stage::Dustpan; stage != Stage::TidyUp; stage = stageAfter(stage)) {
        const Tool& each = tool(stage);
        // On its way home, the tool is drawn by its use sprite.
        if (each.isFree && each.thumb->isIdle() && fingerIsOn({each.thumb, each.use})) return stage;
    }
    return std::nullopt;
}

void KitchenCleaning::takeInHand(Stage stage) {
    audio().play("button_touch.mp3");
    stage_ = stage;
    busy_flag = 1;
}

void KitchenCleaning::pickUpLoose(Stage stage, const Loose& thing, Vec2 destination) {
    takeInHand(stage);
    loose_ = &thing;
    // Caught on its way back, its two glides would add up and could carry it off the screen.
    thing.sprite->stopAllActions();
    thing.sprite->setZ(kCarriedZ);
    arrow_->putAway();
    arrow_->ArrowIndication(destination, 0s);
}

void KitchenCleaning::pickUpItem(const Loose& item) {
    pickUpLoose(Stage::TidyUp, item, item.silhouette->position());
    item.silhouette->setVisible(true);
    item.silhouette->setZ(kHeldItemsPlaceZ);
    item.silhouette->run(forever(scaleTo(0.1s, 1.05), scaleTo(0.1s, 1)));
}

void KitchenCleaning::pickUpTool(Stage stage) {
    const Tool& picked = tool(stage);
    hint_hand->putAway();
    takeInHand(stage);
    background_->run(delay(1s));
    picked.thumb->setVisible(false);
    picked.use->stopAllActions();  // it may still be gliding home, to be hidden there
    picked.use->setVisible(true);
    picked.use->setPosition(touch_point);
    picked.use->setZ(kHeldToolZ);

    if (picked.mist != nullptr) {
        loop_sound_id = audio().loop("A_cleaningSpray.mp3");
        picked.use->run(forever(animate({thumbPicture(stage), usePicture(stage)}, 0.11s)));
        picked.mist->setVisible(true);
        picked.mist->reset();
    } else if (stage == Stage::Mop || stage == Stage::Towel || stage == Stage::CobwebBrush) {
        Enter_Progress_Bar();
        picked.use->run(forever(rotateBy(0.1s, 5), rotateBy(0.1s, -5)));
    }
}

void KitchenCleaning::carry() {
    if (stage_ == Stage::Trash || stage_ == Stage::TidyUp) {
        loose_->sprite->setPosition(touch_point + kCarriedAbove);
    } else {
        const Tool& held = tool(stage_);
        held.use->setPosition(touch_point + held.grip);
    }
}

void KitchenCleaning::ToolEnd() {
    switch (stage_) {
        case Stage::Trash: putBackTrash(); break;
        case Stage::TidyUp: putBackItem(); break;
        default: putBackTool();
    }
    busy_flag = 0;
    stopLoopSound();
    arrow_->putAway();
}

void KitchenCleaning::putBackTrash() {
    Sprite* trash = loose_->sprite;
    trash->run(sequence(moveTo(0.2s, loose_->home), call([this, trash] {
                            trash->setZ(kTrashZ);
                            ShowHandHint(Stage::Trash);
                        })));
}

void KitchenCleaning::putBackItem() {
    loose_->sprite->run(sequence(moveTo(0.2s, loose_->home), call([this] { ShowHandHint(Stage::TidyUp); })));
    loose_->silhouette->stopAllActions();
    loose_->silhouette->setZ(kItemZ);
    loose_->silhouette->setVisible(loose_ == &items_.front());  // the pan's hook is part of the room
}

void KitchenCleaning::putBackTool() {
    const Tool& held = tool(stage_);
    if (held.mist != nullptr) {
        held.mist->setVisible(false);
        held.mist->stop();
    }
    held.use->stopAllActions();
    held.use->setRotation(0);  // its wiggle stops anywhere, and the next would wiggle about that
    held.use->run(goHome(0.3s, [this, stage = stage_] { ShowHandHint(stage); }));
}

Vec2 KitchenCleaning::reach(const Tool& tool) {
    const std::optional<PlacedMark> end = tool.use->mark();
    return tool.grip + (end ? end->centre() - tool.use->position() : Vec2{});
}

Action KitchenCleaning::goHome(Seconds time, std::function<void()> next) const {
    const Tool& held = tool(stage_);
    return sequence(sound("Entry_SFX.mp3"), moveTo(time, held.home, Ease::BackIn), hide(),
                    call([thumb = held.thumb] { thumb->setVisible(true); }), call(std::move(next)));
}

}  // namespace sudsworth
