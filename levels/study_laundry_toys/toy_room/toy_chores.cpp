/*
 * Moves the eight toys from the floor into the box and later from the box onto the shelves. Both
 * halves work alike: a pick sets toy_number, moves carry that toy's copy, and a landing marks it
 * done, counts it off and either hints at the next toy or sends the box away. Until a floor toy is
 * picked, a timer that renews itself makes those remaining beckon. A toy let go too early flies
 * back and stays on its list.
 */
#include <algorithm>

#include "app/jelly_bounce.h"
#include "levels/common/praise.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {
namespace {

// Where each toy comes to lie in the box, by toy number.
constexpr std::array<Vec2, ToyCleanRoomView::kToys> box_slots{
    {{846, 169}, {875, 177}, {914, 169}, {882, 145}, {829, 150}, {900, 141}, {819, 171}, {939, 181}}};

// The timer's name, by which pickFloorToy cancels it.
constexpr const char* kBeckoning = "object_scalling";

}  // namespace

// --- From the floor into the box ---

/// The toys that are still on the floor sparkle and sway, every five seconds until one is picked.
void ToyCleanRoomView::object_scalling() {
    audio().play("magical_stars.mp3");
    for (std::size_t i = 0; i < floor_toys.size(); ++i) {
        if (toysBoxed_.isDone(i)) continue;
        toy_sparkles[i]->setVisible(true);
        toy_sparkles[i]->run(sequence(delay(2.5s), hide()));
        // Without this, each round would add another endless sway on top of the last.
        floor_toys[i]->stopAllActions();
        // One sway lasts 0.5 + 0.3 + 0.5 + 0.2 + 1 = 2.5 s, as long as the sparkle, so two fit
        // into the 5 s before the next round.
        floor_toys[i]->run(
            forever(scaleTo(0.5s, 0.9), rotateTo(0.3s, -3), scaleTo(0.5s, 1), rotateTo(0.2s, 3), delay(1s)));
    }
    beckonAfter(5s);
}

void ToyCleanRoomView::beckonAfter(Seconds wait) {
    scheduleOnce(kBeckoning, wait, [this] { object_scalling(); });
}

void ToyCleanRoomView::hintFloorToy(Seconds wait) {
    // With the finger on the box, the toy that it carries is over it.
    if (const auto left = toysBoxed_.firstLeft())
        showTheWay(floor_toys[*left]->position(), toy_box_front->position(), wait);
}

void ToyCleanRoomView::pickFloorToy() {
    if (!pickOneOf(toysBoxed_, toy_number, Stage::CarryingToBox)) return;
    unschedule(kBeckoning);
    floor_toys[toy_number]->stopAllActions();
    floor_toys[toy_number]->setVisible(false);
    Sprite& toy = *toy_copies[toy_number];
    // The copy takes over where the floor toy lay, so the swap doesn't show.
    toy.setPosition(tool_home_position);
    toy.setVisible(true);
    toy.setZ(1);
}

void ToyCleanRoomView::ToyPutInBox() {
    Sprite& toy = *toy_copies[toy_number];
    toy.setPosition(touch_point + kAboveFinger);
    if (!landsOn(toy, finger(), {toy_box_back, toy_box_front})) return;

    beginScript();
    // Has to come before hintFloorToy below, which would otherwise point at the toy just boxed.
    toysBoxed_.markDone(toy_number);
    Intersects_Sound();
    // The toy drops to z 0 and the front of the box rises to 1, so the toy falls in behind the
    // front.
    toy.setZ(0);
    toy_box_front->setZ(1);
    toy.run(sequence(together(jellyBounce(), jumpTo(0.5s, box_slots[toy_number], 200)), scaleTo(0.2s, 0.6),
                     sound("drop.mp3")));
    // Delayed by the length of the jump, so the box shakes as the toy lands.
    for (Sprite* half : {toy_box_front, toy_box_back}) half->run(sequence(delay(0.5s), wobble()));
    ToolCompleteParticle(toy_box_front->position(), 1, 1s, "tool_end_qv_8.plist");

    if (countOff(kToys)) {
        later(1.5s, [this] { ToolOut(Departure::FullToyBox); });
    } else {
        beckonAfter(4s);
        hintFloorToy(1.5s);
        waitInAfter(1.5s, Stage::PickFloorToy);
    }
}

void ToyCleanRoomView::releaseFloorToy() {
    letGo();
    EndPartMethode();
    // Changes the copy back into the floor toy. It runs after the copy has landed and hidden, so
    // the two are never seen together.
    const Action lieDown = call([this] {
        toy_copies[toy_number]->setZ(0);
        floor_toys[toy_number]->setVisible(true);
    });
    toy_copies[toy_number]->run(sequence(flyBack(), together(hopHome(), jellyBounce()), squash(), hide(),
                                         lieDown, thenWaitIn(Stage::PickFloorToy)));
    hintFloorToy(1.1s);
    beckonAfter(5s);
}

// --- From the box into the drawer ---

void ToyCleanRoomView::pickBoxedToy() {
    // A press right on a toy takes that one; failing that, a press on the box takes the next in
    // order. If both fail, toy_number is unchanged and nothing happens.
    if (!pickOneOf(toysShelved_, toy_number, Stage::CarryingToDrawer) && !takeFromBox()) return;
    Sprite& toy = *toy_copies[toy_number];
    toy.setScale(1.1);
    toy.setZ(3);
    toy_silhouettes[toy_number]->run(forever(fadeTo(0.5s, 100), fadeIn(0.3s)));
}

bool ToyCleanRoomView::takeFromBox() {
    if (!fingerIsOn({toy_box_back, toy_box_front})) return false;
    const auto left = toysShelved_.firstLeft();
    if (!left) return false;
    toy_number = *left;
    // take() must come before the move into the hand: it records the toy's place in the box, to
    // which an early release sends it back.
    take(*toy_copies[toy_number], Stage::CarryingToDrawer);
    toy_copies[toy_number]->setPosition(touch_point + kAboveFinger);  // out of the box, into the hand
    return true;
}

void ToyCleanRoomView::ToyPutInDrawer() {
    Sprite& toy = *toy_copies[toy_number];
    toy.setPosition(touch_point + kAboveFinger);
    // While carried, the toy snaps just to its own outline. The wider target, the whole cupboard,
    // counts on release.
    if (landsOn(toy, finger(), *toy_silhouettes[toy_number])) shelveToy();
}

void ToyCleanRoomView::shelveToy() {
    Sprite& toy = *toy_copies[toy_number];
    const Sprite& silhouette = *toy_silhouettes[toy_number];
    beginScript();
    Intersects_Sound();
    // Marked before hintBoxedToy asks for the first toy left, so the hand moves on to another.
    toysShelved_.markDone(toy_number);
    small_drawer->setPicture("Drawer_small_2.png");
    // The silhouette blinks on, covered by the toy.
    toy.run(sequence(together(wobble(), sound("put.mp3"), jumpTo(0.5s, silhouette.position(), 150)),
                     scaleTo(0.2s, 1.1), scaleTo(0.1s, 1)));
    ToolCompleteParticle(silhouette.position(), 1, 1s, "tool_end_qv_8.plist");

    // The eighth toy makes this true and sends the empty box away; before that, the wait lets the
    // toy settle before the next pick.
    if (countOff(kToys)) {
        later(2s, [this] { ToolOut(Departure::EmptyToyBox); });
    } else {
        hintBoxedToy(1.8s);
        waitInAfter(1.8s, Stage::PickBoxedToy);
    }
}

void ToyCleanRoomView::hintBoxedToy(Seconds wait) {
    const auto left = toysShelved_.firstLeft();
    if (!left) return;
    // The toy rides kAboveFinger from the finger, so the finger has to stop that much short of the
    // outline for the toy to cover it.
    showTheWay(toy_copies[*left]->position(), toy_silhouettes[*left]->position() - kAboveFinger, wait);
}

void ToyCleanRoomView::releaseBoxedToy() {
    if (landsOn(*toy_copies[toy_number], finger(), *toy_cupboard)) return shelveToy();
    letGo();
    EndPartMethode();
    // The blinking is endless, so it must be stopped before the opacity is set, or it would bring
    // the outline back.
    toy_silhouettes[toy_number]->stopAllActions();
    toy_silhouettes[toy_number]->setOpacity(0);
    // Puts the copies level again once the toy is home, so that the next one picked, at z 3, is
    // drawn over the rest.
    const Action sinkIn = call([this] {
        for (Sprite* toy : toy_copies) toy->setZ(2);
    });
    toy_copies[toy_number]->setScale(0.8);
    toy_copies[toy_number]->run(sequence(flyBack(), hopHome(), sinkIn, thenWaitIn(Stage::PickBoxedToy)));
    hintBoxedToy(0.5s);
}

}  // namespace sudsworth
