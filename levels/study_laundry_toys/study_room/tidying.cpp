/*
 * Turns taps and drags into tidying: trash into the bin, books onto the shelf, small things into
 * the drawer, plus single taps on the balls, desk, cup, vase and tablet. A pick records
 * picked_index and the home position, locks the level and moves the stage on, so that later moves
 * reach the matching carry method. A carry ends either in deliver, when the thing reaches its
 * place, or in releaseItem, when the finger lifts first. Every locked path needs a script that
 * later unlocks the level, directly or through the arrival of the next tool.
 */
#include <algorithm>

#include "levels/common/praise.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {
namespace {

/// The global z of a thing that is carried over everything else.
constexpr int kLifted = 1;

// Where the hand points if no spot on the desk things can be found.
constexpr Vec2 kOnTheDesk{638, 397};
/// The finger on the bin, and the piece of trash that it carries above it in the bin's mouth.
constexpr Vec2 kIntoTheBin{900, 90};
// The finger's spots on the drawer share one x, but the open drawer is tapped 180 lower than the
// shut one.
constexpr Vec2 kOnTheShutDrawer{348, 312};
constexpr Vec2 kOnTheOpenDrawer{348, 132};

// Undoes kLifted. The action keeps a reference, so the sprite has to outlive it.
Action lowering(Sprite& thing) {
    return call([&thing] { thing.setGlobalZ(0); });
}

/// How a place shows what goes there before it is there: faint, but plain to see.
constexpr int kAwaited = 110;

/// `carried` hops to `spot`, where `placed` takes over.
void hopInto(Sprite& carried, Vec2 spot, Sprite& placed) {
    // The hop lasts 0.5s and the place waits the same 0.5s, so one picture gives way to the other
    // without a gap.
    carried.run(sequence(jumpTo(0.5s, spot, 10), hide(), sound("Entry_SFX.mp3")));
    // The place may still be at the faint kAwaited opacity, so showing it is not enough: it is
    // made opaque too.
    placed.run(sequence(delay(0.5s), show(), fadeTo(0s, kOpaque)));
}

/// Each place that is still empty shows, faintly, the thing that goes there.
void showPlaces(std::span<Sprite* const> places) {
    for (Sprite* place : places) {
        // A filled place is already visible, and setting its opacity here would make it faint
        // again.
        if (place->isVisible()) continue;
        place->setOpacity(kAwaited);
        place->setVisible(true);
    }
}

}  // namespace

// --- Groups of things to carry ---

bool StudyRoomView::isLyingAbout(const Sprite& thing) const {
    // A thing that belongs to none of the four groups has no index in them and so counts as not
    // lying about.
    return std::ranges::any_of(
        std::array{&trashPutAway_, &ballsPutAway_, &booksPutAway_, &tableItemsPutAway_},
        [&](const ToDoList* group) {
            const std::optional<std::size_t> index = group->indexOf(thing);
            return index && !group->isDone(*index);
        });
}

// Does nothing once the group is finished. The caller unlocks the level, before or after this.
void StudyRoomView::inviteToPick(const ToDoList& group) {
    const std::optional<std::size_t> index = group.firstLeft();
    if (!index) return;
    // Where the finger must be for the thing it carries to reach its place.
    Vec2 place = kIntoTheBin;
    // Groups are told apart by address, so callers must pass the member itself; a copy would get
    // the bin as its place.
    if (&group == &booksPutAway_) {
        place = book_slot_marks[*index]->position();
        // The shelf holds six books but only four have slot marks, so the last two are left as
        // they are.
        showPlaces(std::span(shelf_books).first(book_slot_marks.size()));
    }
    if (&group == &tableItemsPutAway_) {
        place = drawer_places[*index]->position();
        showPlaces(drawer_places);
    }
    // The hand takes the thing where it is drawn and seen.
    showTheWay(fromScreen(spotOn(group[*index]).value_or(group[*index].screenBox().centre())), place);
    tool_effect_method(group.sprites());
}

// A miss returns false and changes nothing, so the same stage waits for another touch.
bool StudyRoomView::pickOneOf(const ToDoList& group) {
    const std::optional<std::size_t> touched = touchedOneOf(group);
    if (!touched) return false;
    picked_index = *touched;
    lockAndMoveOn();
    // Kept for releaseItem, whose flight ends here, and for pickBook, which puts the held copy on
    // this spot.
    tool_home_position = group[picked_index].position();
    for (Sprite* thing : group.sprites()) thing->stopAllActions();
    return true;
}

bool StudyRoomView::carryTo(Sprite& carried, const Sprite& place) {
    carried.setPosition(touch_point);
    return landsOn(carried, finger(), place);
}

// The stage steps back at once, but the level stays locked until the thing is home and the hint
// has been shown again.
void StudyRoomView::releaseItem(const ToDoList& group, Sprite& carried) {
    stage_ = stageBefore(stage_);
    tool_touch_end_method(carried, group[picked_index], [this, &group] {
        inviteToPick(group);
        unlock();
    });
    // Matches the 0.5s flight home, so the thing stays above everything else until it arrives.
    run(sequence(delay(0.5s), lowering(carried)));
    hide_arrow_method(false);
}

// For a book, the stage goes from CarryingBook to TapBall at once. If books are left, it returns
// to PickBook after `wait`; after the last one it stays at TapBall and `afterTheLast` has to see
// to the unlocking.
void StudyRoomView::deliver(ToDoList& group, Seconds wait, const Action& afterTheLast) {
    const Stage picking = stageBefore(stage_);
    // Leaving the carrying stage now keeps later moves from delivering the thing twice, and a
    // lifted finger from sending it home in mid-hop.
    stage_ = stageAfter(stage_);
    Intersects_Sound();
    // Must come before the check for what is left, or the last thing would still count as waiting.
    group.markDone(picked_index);
    hide_arrow_method(true);

    const Action offerTheRest = call([this, &group, picking] {
        stage_ = picking;
        unlock();
        inviteToPick(group);
    });
    run(sequence(delay(wait), group.firstSpriteLeft() == nullptr ? afterTheLast : offerTheRest));
}

// --- Trash ---

void StudyRoomView::pickTrash() {
    if (!pickOneOf(trashPutAway_)) return;
    trash[picked_index]->setGlobalZ(kLifted);
    arrow_indication_method(Dustbin);
}

void StudyRoomView::carryTrash() {
    Sprite& item = *trash[picked_index];
    // Carried 50 above the finger: with the finger at {900, 90}, the trash is at {900, 140}.
    item.setPosition(touch_point + Vec2{0, 50});
    if (!landsOn(item, finger(), {dustbin_back, dustbin_front})) return;
    dropInBin(item);
    // The 0.8s outlasts the 0.7s drop. After the last piece the bin leaves, and the web remover's
    // arrival unlocks the level.
    deliver(trashPutAway_, 0.8s,
            sequence(burstAt({913, 150}), call([this] { ToolOut(Dustbin); }), nextTool(WebRemover)));
}

void StudyRoomView::dropInBin(Sprite& item) {
    // The hop takes 0.5s and the spinning fall 0.2s. The lift is taken off between them, so the
    // piece falls in its ordinary drawing order.
    item.run(sequence(
        together(jumpTo(0.5s, {913, 180}, 50), scaleTo(0.5s, 0.9)), lowering(item),
        together(moveTo(0.2s, {913, 105}), rotateBy(0.2s, 360), scaleTo(0.2s, 0.7), sound("stamp.mp3")),
        hide()));

    const auto rock = [](double scale, double tilt) {
        return together(scaleTo(0.2s, scale), rotateTo(0.2s, tilt));
    };
    // Both halves rock alike, to stay one bin. The 0.1s wait and three swings of 0.2s end with the
    // fall at 0.7s, and the last swing restores size and tilt.
    for (Sprite* half : {dustbin_back, dustbin_front}) {
        half->run(sequence(delay(0.1s), rock(1.05, -5), rock(1.1, 5), rock(1, 0)));
    }
}

// --- Books and balls ---

void StudyRoomView::pickBook() {
    if (!pickOneOf(booksPutAway_)) return;
    // The floor picture gives way to a second sprite on the same spot, and it is that one which
    // follows the finger.
    floor_books[picked_index]->setVisible(false);
    held_books[picked_index]->setPosition(tool_home_position);
    held_books[picked_index]->setVisible(true);
    showArrow(picked_index, book_slot_marks[picked_index]->position() + Vec2{0, 50});
}

void StudyRoomView::carryBook() {
    Sprite& book = *held_books[picked_index];
    // Its place on the shelf, drawn faintly until it is there.
    if (!carryTo(book, *shelf_books[picked_index])) return;
    hopInto(book, book_slot_marks[picked_index]->position(), *shelf_books[picked_index]);
    deliver(booksPutAway_, 0.6s, sequence(burstAt({75, 450}), after(0.8s, [this] {
                                              inviteTo(*floor_balls.front());
                                              unlock();
                                          })));
}

// A ball needs no carrying: one tap sends it home. Locking moves the stage to TapDesk, so it is
// set back to TapBall while balls are left and simply stands after the last.
void StudyRoomView::tapBall() {
    const std::optional<std::size_t> touched = touchedOneOf(ballsPutAway_);
    if (!touched) return;
    picked_index = *touched;
    lockAndMoveOn();
    ballsPutAway_.markDone(picked_index);
    floor_balls[picked_index]->setVisible(false);
    // The 0.1s lets the resting ball show before the next hint or the burst.
    const Action landed = delay(bounceHome(picked_index) + 0.1s);

    if (const Sprite* next = ballsPutAway_.firstSpriteLeft()) {
        run(sequence(landed, call([this, next] {
                         stage_ = Stage::TapBall;
                         inviteTo(*next);
                         unlock();
                     })));
    } else {
        run(sequence(landed, burstAt({73, 291}), after(1.1s, [this] {
                         OneWayHand(spotOn(*desk_things).value_or(kOnTheDesk));
                         unlock();
                     })));
    }
}

// Later balls take longer and jump more: index 0 gives 0.5s and 2 jumps, index 2 gives 1.5s and 4
// jumps. The resting ball appears just as the jumping one hides.
Seconds StudyRoomView::bounceHome(std::size_t ball) {
    const int number = static_cast<int>(ball) + 1;
    const Seconds flight = number * 0.5s;
    jumping_balls[ball]->run(sequence(show(),
                                      call([this] { loop_sound_id = audio().loop("balljump_2.mp3"); }),
                                      jumpTo(flight, resting_balls[ball]->position(), 50, number + 1),
                                      call([this] { stopLoopSound(); }), hide()));
    resting_balls[ball]->run(sequence(delay(flight), show()));
    return flight;
}

// --- The desk ---

void StudyRoomView::tapDesk() {
    // The things left lying on the desk are what a child taps, all of them, or the vase among them.
    if (!fingerIsOn({desk_things, vase_fallen})) return;
    lockAndMoveOn();
    // The waits add up: the flash starts at 0.1s, and the hand shows and the level unlocks 1.7s
    // after the tap.
    run(sequence(after(0.1s, [this] { flash_effect_method(true); }), after(1.6s, [this] {
                     OneWayHand(kOnTheShutDrawer);
                     unlock();
                 })));
}

void StudyRoomView::openDrawer() {
    if (!fingerIsOn(*drawer)) return;
    lockAndMoveOn();
    slideDrawer(kDrawerOpening);
    run(after(1.1s, [this] {
        inviteToPick(tableItemsPutAway_);
        unlock();
    }));
}

void StudyRoomView::pickTableItem() {
    if (!pickOneOf(tableItemsPutAway_)) return;
    table_items[picked_index]->setGlobalZ(kLifted);
    // One item is carried at a time, so the first arrow serves them all.
    showArrow(0, drawer_places[picked_index]->position() + Vec2{0, 10});
}

void StudyRoomView::carryTableItem() {
    Sprite& item = *table_items[picked_index];
    Sprite& place = *drawer_places[picked_index];
    if (!carryTo(item, place)) return;
    hopInto(item, place.position(), place);
    deliver(tableItemsPutAway_, 0.6s, sequence(burstAt(drawer->position()), after(0.8s, [this] {
                                                   OneWayHand(kOnTheOpenDrawer);
                                                   unlock();
                                               })));
}

void StudyRoomView::closeDrawer() {
    if (!fingerIsOn(*drawer)) return;
    lockAndMoveOn();
    slideDrawer(kDrawerClosing);
    // The places are sprites of their own, apart from the drawer's frames, and would otherwise
    // stay in view over the shut drawer.
    for (Sprite* place : drawer_places) place->setVisible(false);
    // The flash comes at 1.1s and the broom at 2.7s; the level stays locked until the broom's
    // arrival.
    run(sequence(after(1.1s, [this] { flash_effect_method(false); }), nextTool(Broom, 1.6s)));
}

void StudyRoomView::slideDrawer(const std::string& frames) {
    drawer->run(animate(drawerFrames(frames), 0.2s));
    audio().play("drawer.mp3");
}

// --- The cup, the vase and the tablet ---

bool StudyRoomView::standUp(Sprite& fallen, Sprite& upright, HandTool next) {
    if (!fingerIsOn(fallen)) return false;
    lockAndMoveOn();
    // The fallen thing turns for 0.1s and then hides, as the upright one shows.
    fallen.run(sequence(rotateTo(0.1s, -90), sound("Entry_SFX.mp3"), hide()));
    upright.run(sequence(delay(0.1s), show()));
    run(nextTool(next, 0.3s));
    return true;
}

void StudyRoomView::standVaseUp() {
    // A sprout shows in the vase as it stands up: that is what the water is for.
    if (standUp(*vase_fallen, *vase_upright, WaterSpray))
        flower->run(sequence(delay(0.1s), scaleTo(0.3s, kSprout)));
}

void StudyRoomView::openTablet() {
    if (!fingerIsOn(*tablet)) return;
    lockAndMoveOn();
    tablet_dim->run(fadeIn(0.3s));
    tablet_view->run(sequence(delay(0.3s), sound("pop_up_open.mp3"), scaleTo(0.5s, 1)));
    // The dimming takes 0.3s and the opening 0.5s, so the spray comes 0.1s after the close-up is
    // full size.
    run(nextTool(SmallSpray, 0.9s));
}

// The dim starts to fade at 2.2s, once the view has shrunk away (1.7s + 0.5s). Neither the stage
// nor the lock is touched: that is left to the caller.
void StudyRoomView::closeTablet() {
    tablet_view->run(sequence(delay(1.7s), sound("pop_up_close.mp3"), scaleTo(0.5s, 0)));
    tablet_dim->run(sequence(delay(2.2s), fadeOut(0.3s)));
}

}  // namespace sudsworth
