#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {
namespace {

/// The pizza plate and the newspaper shrink to fit into the dustbin.
bool isBulky(std::size_t garbageIndex) {
    return garbageIndex == 2 || garbageIndex == 3;
}

}  // namespace

// --- Garbage and toys ---

void LeavingRoomCleaning::ringAll(Pieces pieces, Seconds wait) {
    for (std::size_t i = 0; i < pieces.size(); ++i) ring(i, pieces[i]->position(), wait);
}

void LeavingRoomCleaning::ring(std::size_t index, Vec2 spot, Seconds wait) {
    Guide_Rings[index]->run(forever(rotateBy(0.4s, 360)));
    Guide_Rings[index]->Round1Indi1(spot + Vec2{0, 5}, wait, 1.3);
}

void LeavingRoomCleaning::takePiece(Pieces pieces) {
    const auto touched = touchedPiece(pieces);
    if (!touched) return;
    Picked_Item = *touched;
    Guide_Rings[Picked_Item]->putAway();
    // The fingertip of the tapping hand is on the opening, where a piece held under the finger falls in.
    pickUpForBin(*pieces[Picked_Item], {913.1, 212.6}, kHintScale);
    stage_ = stageAfter(stage_);
}

void LeavingRoomCleaning::releasePiece(Pieces pieces) {
    putBack(*pieces[Picked_Item]);
    ring(Picked_Item, tool_home_position, 0.6s);
    stage_ = stageBefore(stage_);
}

/// Goes on to the next chore if all are in their places, and says so; else to picking the next of them,
/// which may be taken at once, while this one is still on its way.
bool LeavingRoomCleaning::moveOnIfTidy(Pieces pieces) {
    if (stage_counter < std::ssize(pieces)) {
        stage_ = stageBefore(stage_);
        busy_flag = 0;
        return false;
    }
    stage_ = stageAfter(stage_);
    stage_counter = 0;
    return true;
}

void LeavingRoomCleaning::carryGarbage() {
    Sprite& piece = *Garbage[Picked_Item];
    if (!carryTo(piece, *Drop_Target)) return;
    dropInto(Dustbin, piece, Picked_Item);
    if (isBulky(Picked_Item)) piece.run(sequence(delay(0.5s), scaleTo(0.3s, 0.4)));
    // Not on the background, whose actions end when the next piece is let go.
    Dustbin.back->run(sequence(delay(0.9s), sound("HS_Dustbin_Catch.mp3")));
    if (moveOnIfTidy(Garbage)) celebrate(Dustbin, [this] { ToolOut(Step::Dustbin); });
}

void LeavingRoomCleaning::carryToy() {
    Sprite& toy = *Toys[Picked_Item];
    if (!carryTo(toy, *Drop_Target)) return;
    dropInto(ToyBox, toy, Picked_Item);
    PopupSound();
    ToyBox.back->run(sequence(delay(0.6s), sound("End_Effect_Sound.mp3")));
    if (moveOnIfTidy(Toys)) celebrate(ToyBox, [this] { ToolOut(Step::ToyBox); });
}

// --- Things that have a place in the room ---

void LeavingRoomCleaning::takeItem() {
    const auto touched = touchedPiece(Room_Items);
    if (!touched) return;
    Picked_Item = *touched;
    pickUp({Room_Items[Picked_Item]});
    Room_Items[Picked_Item]->setGlobalZ(2);
    stage_ = Stage::CarryingItem;
}

void LeavingRoomCleaning::carryItem() {
    if (!carryTo(*Room_Items[Picked_Item], *Item_Targets[Picked_Item])) return;
    ++stage_counter;
    putInPlace(*Room_Items[Picked_Item], kRoomItems[Picked_Item]);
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
    sprite.setOpacity(kHandled);
    sprite.setGlobalZ(0);
    sprite.setRotation(0);
    sprite.run(sequence(sound("Puzzle_Put.mp3"), jumpTo(0.5s, item.slot, 60), settle));
    PopupSound();
}

void LeavingRoomCleaning::releaseItem() {
    putBack(*Room_Items[Picked_Item]);
    hintAtItem(Picked_Item, 0.5s);
    stage_ = Stage::PickItem;
}

void LeavingRoomCleaning::hintAtNextItem(Seconds wait) {
    for (std::size_t i = 0; i < Room_Items.size(); ++i) {
        if (isUnhandled(*Room_Items[i])) return hintAtItem(i, wait);
    }
}

void LeavingRoomCleaning::hintAtItem(std::size_t index, Seconds wait) {
    showDragHint(kRoomItems[index].start + Vec2{10, -10}, kRoomItems[index].slot, wait);
}

}  // namespace sudsworth
