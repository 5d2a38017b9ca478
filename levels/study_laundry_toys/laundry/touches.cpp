// What a touch does in each stage.

#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {

using enum LaundryStage;

// Turns touches into steps of the game, with the current stage alone deciding what a touch means.
// A press either taps something, which runs a step at once, or picks something up, which opens a
// holding stage. While that stage lasts, moves go to the handler that carries or works with the
// held thing, and a release sends it back to be picked up again. Stages without a case ignore the
// touch.
void LaundryView::touchBegan() {
    switch (stage()) {
        case StopFirstRun: return onTap({right_.button, right_.body}, &LaundryView::stopFirstRun);
        case PickTool:
            // stopFirstRun opens this stage before any tool has come, and the tap then belongs to
            // the left door. Shutting it brings the first tool.
            if (toolNumber_ == NoTool) return onTap(*left_.openDoor, &LaundryView::shutLeftDoor);
            return onTap(*tool().thumb, &LaundryView::takeTool);
        case PickBottle: return pickBottle();
        case PickFloorCloth: return pickFloorCloth();
        case PickTorch: return pickTorch();
        // The shut drawer and the button in its other colour are drawn in the machine's body.
        case OpenDrawer: return onTap(*machine_->body, &LaundryView::openDrawer);
        case ShutDrawer: return onTap({machine_->drawer, machine_->body}, &LaundryView::shutDrawer);
        case StartMachine: return onTap({machine_->button, machine_->body}, &LaundryView::startMachine);
        case StopMachine: return onTap({machine_->button, machine_->body}, &LaundryView::stopMachine);
        // Reached twice, before and after the wash; openDoor tells the two apart by
        // clothesAreWashed_, as shutDoor does.
        case OpenDoor: return onTap({right_.shutDoor, right_.body}, &LaundryView::openDoor);
        // The basket's halves count as well as the clothes, and the press does not choose:
        // clothesLeft_ says which cloth is next.
        case PickClothToLoad: return onTap(Drawn(basketWithClothes()), &LaundryView::pickClothToLoad);
        case ShutDoor: return onTap({right_.openDoor, right_.body}, &LaundryView::shutDoor);
        // This step leaves the stage as it is for 0.9 s, so a second tap runs it again;
        // advanceOnce moves on only if the stage is still the same.
        case OpenDrawerAgain: return onTap({right_.drawer, right_.body}, &LaundryView::openDrawerAgain);
        case ShutDrawerAgain: return onTap({right_.drawer, right_.body}, &LaundryView::shutDrawerAgain);
        case StartWash: return onTap({right_.button, right_.body}, &LaundryView::startWash);
        case StopWash: return onTap({right_.button, right_.body}, &LaundryView::stopWash);
        // The clothes come out of the drum in turn: a press on any of them takes the next.
        case PickClothToUnload: return onTap(Drawn(drumClothes_), &LaundryView::pickClothToUnload);
        case PickClothToHang: return onTap(Drawn(basketWithClothes()), &LaundryView::pickClothToHang);
        default: return;
    }
}

void LaundryView::moveHeld() {
    switch (stage()) {
        case Spraying: return spray();
        case Wiping: return wipe();
        case BrushingWebs: return brushWebs();
        case CarryingBottle: return carryBottle();
        case CarryingFloorCloth: return carryFloorCloth();
        case Mopping: return mop();
        case Sweeping: return sweep();
        case CarryingHammer: return carryHammer();
        case CarryingWelder: return carryWelder();
        case Welding: return weld();
        case CarryingDetergent: return carryDetergent();
        case Loading: return load();
        case CarryingSecondDetergent: return carrySecondDetergent();
        case Unloading: return unload();
        case Hanging: return hang();
        default: return;
    }
}

void LaundryView::releaseHeld() {
    switch (stage()) {
        case Spraying:
        case Wiping:
        case BrushingWebs:
        case Mopping:
        case Sweeping:
        case CarryingHammer:
        case CarryingWelder:
        case CarryingDetergent:
        case CarryingSecondDetergent: return putToolBack();
        case CarryingBottle: return putBottleBack();
        case CarryingFloorCloth: return flyHome(PickFloorCloth);
        // Only the torch goes back, to its place on the welder, which stays where it stands.
        case Welding: return putTorchBack();
        case Loading: return flyHome(PickClothToLoad);
        case Unloading: return flyHome(PickClothToUnload);
        // Unlike the other clothes, this one has the hint hand tapping at its hanger while it is
        // held, so the hand must be put away first.
        case Hanging: return returnClothToBasket();
        default: return;
    }
}

// A miss makes no sound and leaves the stage alone, so the player can simply try again.
void LaundryView::onTap(const Drawn& target, void (LaundryView::*step)()) {
    if (!fingerIsOn(target)) return;
    Tap_Sound();
    (this->*step)();
}

}  // namespace sudsworth
