#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {
namespace {

/// The pizza plate and the newspaper shrink to fit into the dustbin.
bool isBulky(std::size_t garbageIndex) {
    return garbageIndex == 2 || garbageIndex == 3;
}

}  // namespace

// --- Garbage and toys ---

void LeavingRoomCleaning::ringAll(const ToDoList& pieces, Seconds wait) {
    for (std::size_t i = 0; i < pieces.size(); ++i) ring(i, pieces[i].position(), wait);
}

void LeavingRoomCleaning::ring(std::size_t index, Vec2 spot, Seconds wait) {
    Guide_Rings[index]->run(forever(rotateBy(0.4s, 360)));
    Guide_Rings[index]->Round1Indi1(spot + Vec2{0, 5}, wait, 1.3);
}

void LeavingRoomCleaning::takePiece(const ToDoList& pieces, const Bin& bin) {
    const auto touched = touchedPiece(pieces);
    if (!touched) return;
    Picked_Item = *touched;
    Guide_Rings[Picked_Item]->putAway();
    pickUpForBin(pieces[Picked_Item], bin, kHintScale);
    stage_ = stageAfter(stage_);
}

void LeavingRoomCleaning::releasePiece(const ToDoList& pieces) {
    putBack(pieces[Picked_Item]);
    ring(Picked_Item, tool_home_position, 0.6s);
    stage_ = stageBefore(stage_);
}

/// Goes on to the next chore if all are in their places, and says so; else to picking the next of them,
/// which may be taken at once, while this one is still on its way.
bool LeavingRoomCleaning::moveOnIfTidy(const ToDoList& pieces) {
    if (!pieces.allDone()) {
        stage_ = stageBefore(stage_);
        busy_flag = 0;
        return false;
    }
    stage_ = stageAfter(stage_);
    stage_counter = 0;
    return true;
}

/// Anywhere over the bin or the box as drawn, or with the finger on it, the piece falls in.
void LeavingRoomCleaning::carryInto(const Bin& bin, ToDoList& pieces) {
    Sprite& piece = pieces[Picked_Item];
    follow(piece);
    if (landsIn(bin, piece)) dropInto(bin, pieces, Picked_Item);
}

void LeavingRoomCleaning::carryGarbage() {
    carryInto(Dustbin, Garbage);
    if (!Garbage.isDone(Picked_Item)) return;
    if (isBulky(Picked_Item)) Garbage[Picked_Item].run(sequence(delay(0.5s), scaleTo(0.3s, 0.4)));
    // Not on the background, whose actions end when the next piece is let go.
    Dustbin.back->run(sequence(delay(0.9s), sound("HS_Dustbin_Catch.mp3")));
    if (moveOnIfTidy(Garbage)) celebrate(Dustbin, [this] { ToolOut(Step::Dustbin); });
}

void LeavingRoomCleaning::carryToy() {
    carryInto(ToyBox, Toys);
    if (!Toys.isDone(Picked_Item)) return;
    PopupSound();
    ToyBox.back->run(sequence(delay(0.6s), sound("End_Effect_Sound.mp3")));
    if (moveOnIfTidy(Toys)) celebrate(ToyBox, [this] { ToolOut(Step::ToyBox); });
}

// --- Things that have a place in the room ---

void LeavingRoomCleaning::takeItem() {
    const auto touched = touchedPiece(Room_Items);
    if (!touched) return;
    Picked_Item = *touched;
    pickUp({&Room_Items[Picked_Item]});
    Room_Items[Picked_Item].setGlobalZ(2);
    stage_ = Stage::CarryingItem;
}

/// An item goes onto its own outline only, when it is over it as drawn or the finger is on it.
void LeavingRoomCleaning::carryItem() {
    Sprite& item = Room_Items[Picked_Item];
    follow(item);
    if (!landsOn(item, finger(), *Item_Targets[Picked_Item])) return;
    Room_Items.markDone(Picked_Item);
    putInPlace(item, kRoomItems[Picked_Item]);
    if (moveOnIfTidy(Room_Items)) {
        background_->run(after(1.5s, [this] { ToolCome(Step::ColourBrush); }));
    } else {
        hintAtNextItem(1s);
    }
}

void LeavingRoomCleaning::putInPlace(Sprite& sprite, const RoomItem& item) {
    const Action settle = call([this, &sprite, &item] {
        if (item.placedPicture != nullptr) sprite.setPicture(item.placedPicture);
        toolEndParticle(item.slot);
    });
    sprite.setGlobalZ(0);
    sprite.setRotation(0);
    sprite.run(sequence(sound("Puzzle_Put.mp3"), jumpTo(0.5s, item.slot, 60), settle));
    PopupSound();
}

void LeavingRoomCleaning::releaseItem() {
    putBack(Room_Items[Picked_Item]);
    hintAtItem(Picked_Item, 0.5s);
    stage_ = Stage::PickItem;
}

void LeavingRoomCleaning::hintAtNextItem(Seconds wait) {
    if (const std::optional<std::size_t> next = Room_Items.firstLeft()) hintAtItem(*next, wait);
}

/// From the item to its outline, with the hand's fingertip on each: the book's outline lies just below the
/// strip of buttons, under which a hand's centre put on it would end.
void LeavingRoomCleaning::hintAtItem(std::size_t index, Seconds wait) {
    const RoomItem& item = kRoomItems[index];
    showDragHint(hint_hand->placeFor(item.start, kHintScale), hint_hand->placeFor(item.slot, kHintScale),
                 wait);
}

}  // namespace sudsworth
