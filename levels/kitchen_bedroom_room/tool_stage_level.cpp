/*
 * Gives the rooms their common machinery: stages, tools that slide in and fly home, rubbing dirt
 * away, carrying things to a container, hints and praise. A tool is brought in, picked up, and
 * then worked by scrub or rub until its dirt is gone, after which dismiss sends it off and runs
 * the next step. Things to carry go through tryLift and carry, and then stow or dropBack. The
 * methods share stage_, which decides what a touch means, busy_flag, which holds hints back, and
 * stage_counter, which counts what is done in the current step. Flights lock the level first and
 * resume it when they end.
 */
#include "levels/kitchen_bedroom_room/tool_stage_level.h"

#include <algorithm>

namespace sudsworth {
namespace {

// The panel is built this far to the right of its place, at x = 1501 instead of 1001, and slides
// by the same distance both ways.
constexpr Vec2 kPanelTravel{500, 0};
constexpr int kLiftedZ = 1000;

constexpr std::array kCelebrations{
    "p_done.plist",         "addtime.plist",        "activitySelection.plist",
    "bag_particles.plist",  "bowl_particles.plist", "hiddenobjectfindgame.plist",
    "newParticles_1.plist", "newParticles_4.plist", "shoes_particle.plist"};

/// A container swallows something.
Action gulp() {
    const auto stretch = [](double height, double degrees) {
        return together(scaleTo(0.2s, {1, height}), rotateTo(0.2s, degrees));
    };
    // The last leg returns to a scale of 1 and no tilt, so that one gulp after another leaves the
    // container as it was.
    return sequence(stretch(1.1, -2), stretch(1.2, 0), stretch(1.1, 2), stretch(1, 0));
}

Action hopToScale(double scale) {
    return together(scaleTo(0.3s, scale), jumpBy(0.3s, {0, 0}, 100));
}

}  // namespace

// --- Building ---

ToolStageLevel::ToolStageLevel(const Room& room)
    : Level({room.screenName, room.coinPanel, 10, Touches::Shared}),
      background_(addSprite(room.background, kScreenCentre)),
      sound_throttle(add<Node>()),
      arrowScale_(room.arrowScale) {
    listenToKeys();
}

void ToolStageLevel::addDimOverlay() {
    dimOverlay_ = addSprite("transperent_merin.png", kScreenCentre, {.opacity = 0});
}

void ToolStageLevel::addProgressPanel() {
    progress_ = add<ProgressPanel>("progress_bar_back.png", "progress_bar_up.png");
    progress_->setPosition(Vec2{1001, 436} + kPanelTravel);
}

void ToolStageLevel::buildOverlays() {
    hint_hand = add<HintHand>("hand_indicator_merin.png", 200, Vec2{0.5, 0.9});
    for (GuideArrow*& arrow : arrows_) arrow = add<GuideArrow>(100, Vec2{0.5, 0});
    endParticle_ = addParticles("paperparticle.plist", {384, 1012}, {.z = 100});
    // The shower of paper is made and stopped in advance; ViewComplete only has to reset it.
    endParticle_->setDuration(3s);
    endParticle_->stop();
}

// --- Stages ---

void ToolStageLevel::beginStep(int stage) {
    // Only a new step clears the count. A tool that is put back goes through resume instead, so
    // the spots already cleaned still count.
    stage_counter = 0;
    resume(stage);
}

void ToolStageLevel::lock() {
    // No tool waits or is held in this stage, so touches find nothing to do until resume sets a
    // real one.
    stage_ = kLocked;
    busy_flag = 1;
}

void ToolStageLevel::resume(int stage) {
    stage_ = stage;
    busy_flag = 0;
}

Action ToolStageLevel::resuming(int stage) {
    return call([this, stage] { resume(stage); });
}

// --- Tools coming and going ---

Action ToolStageLevel::slideBy(Vec2 offset) {
    return moveBy(1s, offset, Ease::BackInOut);
}

Action ToolStageLevel::whooshBy(Vec2 offset) {
    return together(sound("VorurIdev_Come.mp3"), slideBy(offset));
}

void ToolStageLevel::bringIn(const Tool& tool, Seconds wait) {
    beginStep(tool.waitingStage);
    // The slide is relative: it brings the thumb home only if it starts exactly one offstage
    // distance away.
    tool.thumb->run(sequence(delay(wait), whooshBy(-tool.offstage)));
}

void ToolStageLevel::acceptTouch() {
    audio().play("button_touch.mp3");
    hint_hand->putAway();
}

bool ToolStageLevel::tryPickUp(const Tool& tool) {
    if (!fingerIsOn(*tool.thumb)) return false;
    acceptTouch();
    stage_ = stageAfter(tool.waitingStage);
    busy_flag = 1;
    tool_home_position = tool.home;
    // What is left of its slide in would be added to every flight home. A hidden thumb must finish its slide.
    if (tool.use == tool.thumb) tool.thumb->stopAllActions();
    // The order matters for a tool whose thumb and use are one sprite: hiding must come first, or
    // the tool would vanish from the hand. flyHome swaps them back in the same manner.
    tool.thumb->setVisible(false);
    tool.use->setVisible(true);
    return true;
}

bool ToolStageLevel::pickUpForRubbing(const Tool& tool) {
    if (!tryPickUp(tool)) return false;
    ProgressPanel_Come();
    return true;
}

void ToolStageLevel::flyHome(const Tool& tool, Seconds time, Seconds wait) {
    // The tool is copied into the action, which runs after this call has returned.
    const Action swapSprites = call([tool] {
        tool.use->setVisible(false);
        tool.thumb->setVisible(true);
    });
    tool.use->run(sequence(delay(wait), moveTo(time, tool_home_position), swapSprites));
}

void ToolStageLevel::putBack(const Tool& tool, const Flight& flight, Step next) {
    lock();
    audio().play(flight.sound);
    if (tool.particles != nullptr) tool.particles->setVisible(false);
    flyHome(tool, flight.time);
    // The stage resumes when the flight ends, and only then does the next step run, so a hint
    // given there finds the tool at rest.
    run(sequence(delay(flight.time), resuming(tool.waitingStage), call(std::move(next))));
}

void ToolStageLevel::dismiss(const Tool& tool, const Farewell& farewell, Step next) {
    lock();
    stopLoopSound();
    // The steps of the bar need not add up to a full one. At 0.39 a move, the broom can add no
    // more than 255 x 0.39 = 99.45 while the dust loses its opacity one by one.
    progress_->fill();
    ProgressPanel_Go();
    if (tool.particles != nullptr) tool.particles->setVisible(false);
    flyHome(tool, 0.5s, farewell.linger);
    // The broom lingers 0.5s, flies 0.5s and rests 0.5s, so its thumb leaves after 1.5s. The next
    // step waits until it has gone.
    tool.thumb->run(sequence(delay(farewell.linger + 0.5s + farewell.rest), whooshBy(tool.offstage),
                             call(std::move(next))));
}

void ToolStageLevel::ProgressPanel_Come() {
    // A tool is picked up again for each spot while the panel is still in. The slide is relative,
    // so a second one would carry the panel 500 too far.
    if (panelIsIn_) return;
    panelIsIn_ = true;
    progress_->run(moveBy(0.3s, -kPanelTravel, Ease::BackIn));
}

void ToolStageLevel::ProgressPanel_Go() {
    if (!panelIsIn_) return;
    panelIsIn_ = false;
    // The bar is emptied only after the panel has slid away, so that the child does not see it
    // drop.
    progress_->run(sequence(delay(0.5s), moveBy(0.3s, kPanelTravel, Ease::BackOut),
                            call([this] { progress_->empty(); })));
}

// --- Rubbing ---

void ToolStageLevel::work(const Tool& tool, const RubSound& rubSound) {
    playThrottled(rubSound, *sound_throttle);
    if (tool.particles != nullptr) tool.particles->setVisible(true);
}

bool ToolStageLevel::rub(const Tool& tool, Sprite& dirt, const Stroke& stroke) {
    work(tool, stroke.sound);
    dirt.setOpacity(dirt.opacity() - stroke.opacityStep);
    progress_->advance(stroke.barStep);
    if (dirtShows(dirt)) return false;
    // Whatever faint rest remains is cleared, so that scrub passes this spot over from now on.
    // True is returned for this last stroke alone.
    dirt.setOpacity(0);
    return true;
}

void ToolStageLevel::scrub(const Tool& tool, Sprites spots, const Stroke& stroke, Step next) {
    aim(tool);
    // One move works one spot at most: the first in the list that still shows and that the tool
    // reaches.
    const auto spot = std::ranges::find_if(
        spots, [&](const Sprite* dirt) { return dirtShows(*dirt) && reachesDirt(*tool.use, *dirt); });
    if (spot == spots.end() || !rub(tool, **spot, stroke)) return;

    // The arrows were handed out by pointAt in the order of the spots, so a spot and its arrow
    // have the same index.
    arrows_[spot - spots.begin()]->putAway();
    randompart((*spot)->position());
    if (++stage_counter == std::ssize(spots)) {
        dismiss(tool, {.linger = 0s, .rest = 0.5s}, std::move(next));
        return;
    }
    lock();
    stopLoopSound();
    flyHome(tool, 0.5s);
    // The flight takes 0.5s and the stage resumes after 0.6s, by when the thumb is back in sight
    // and can be touched.
    run(sequence(delay(0.6s), resuming(tool.waitingStage)));
}

Action ToolStageLevel::trickle(Seconds legTime, int longestLeg) {
    // The longest leg must be at least 5. With 10, as for the window's drops, a drop sinks by 10
    // to 20 in one second and then fades out.
    const int first = randomInt(5, longestLeg);
    const int second = randomInt(5, longestLeg);
    return sequence(moveBy(legTime, {0, -first}), moveBy(legTime, {0, -second}), fadeOut(1s));
}

// --- Carrying things to their place ---

bool ToolStageLevel::tryLift(ToDoList& things, Place place) {
    // A piece that is still moving is passed over, since its position of the moment would be taken
    // for its home.
    const std::optional<std::size_t> found =
        things.firstLeft([this](const Sprite& thing) { return thing.isIdle() && fingerIsOn(thing); });
    if (!found) return false;

    Sprite& thing = things[*found];
    acceptTouch();
    stage_ = stageAfter(stage_);
    busy_flag = 1;
    // The z is noted before the piece is raised above the rest, for stow and dropBack to restore.
    lifted_ = {&thing, &things, *found, thing.z(), std::move(place)};
    tool_home_position = thing.position();
    thing.setZ(kLiftedZ);
    return true;
}

bool ToolStageLevel::carry() {
    lifted_.sprite->setPosition(touch_point);
    // True comes once for each piece, when it lands. The level is then locked with the piece
    // counted and marked done, and the caller goes on to stow it.
    if (!landsOn(*lifted_.sprite, finger(), lifted_.place->drawn())) return false;
    lock();
    ++stage_counter;
    lifted_.list->markDone(lifted_.index);
    arrows_[lifted_.index]->putAway();
    return true;
}

void ToolStageLevel::dropBack(int waitingStage) {
    lock();
    audio().play(kSnapBack.sound);
    // The piece keeps its raised z until it has landed, so that it flies over the others, and only
    // then can a new one be lifted.
    lifted_.sprite->run(sequence(moveTo(kSnapBack.time, tool_home_position),
                                 call([this] { lifted_.sprite->setZ(lifted_.z); }), resuming(waitingStage)));
    background_->run(delay(kSnapBack.time));  // no praise meanwhile
}

void ToolStageLevel::bringIn(const Container& container, int waitingStage) {
    beginStep(waitingStage);
    // Both halves slide alike and start together, but only the back brings the sound, which would
    // otherwise play twice.
    container.back->run(whooshBy(-kOffLeft));
    container.front->run(slideBy(-kOffLeft));
}

void ToolStageLevel::stow(const Container& container, const ToDoList& things, int waitingStage, Step next) {
    // At the height of a carried piece it would be drawn over the front of the container, which is
    // put at 5 to cover it.
    lifted_.sprite->setZ(lifted_.z);
    container.front->setZ(5);
    container.back->run(gulp());
    container.front->run(gulp());
    lifted_.sprite->run(jumpTo(0.5s, container.inside, 100));
    randompart(container.inside);
    // The next one lies ready where it was, so it takes a touch at once; only the one going in is busy.
    if (stage_counter < std::ssize(things)) return resume(waitingStage);
    container.back->run(sequence(delay(2s), whooshBy(kOffLeft)));
    container.front->run(sequence(delay(2s), slideBy(kOffLeft), call(std::move(next))));
    // The pieces are not attached to the container, so each one has to make the same slide at the
    // same time.
    for (Sprite* thing : things.sprites()) thing->run(sequence(delay(2s), slideBy(kOffLeft)));
}

// --- Close-ups, hints and rewards ---

Action ToolStageLevel::popOpen() {
    return hopToScale(1);
}

void ToolStageLevel::closeCloseUp(std::initializer_list<Sprite*> parts) {
    audio().play("pop_up_close.mp3");
    dimOverlay_->run(fadeOut(0.2s));
    for (Sprite* part : parts) part->run(hopToScale(0));
}

void ToolStageLevel::pointAt(Sprites targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Asking for more targets than there are arrows throws here.
        GuideArrow& arrow = *arrows_.at(i);
        const Vec2 above = targets[i]->position() + Vec2{0, 30};
        arrow.ArrowIndication(above, kHintWait, arrowScale_);
        // The arrow turns about the middle of its tail, which leaves its tip beside the target: it is moved
        // over, so that it points down at the target itself.
        if (const std::optional<PlacedMark> tip = arrow.mark()) {
            // If the target is at x = 300 and the tip comes out at 312, the arrow moves to 300 -
            // 12 = 288, and its tip to 300.
            arrow.setPosition(above - Vec2{tip->centre().x - above.x, 0});
        }
    }
}

void ToolStageLevel::showCarryPath(const ToDoList& things, Place place, Seconds wait) {
    // The list is held by reference and must outlive the wait. What to point at is settled only
    // afterwards, as the child may have lifted or stowed something meanwhile.
    run(after(wait, [this, &things, place = std::move(place)] {
        const std::optional<std::size_t> next = things.firstLeft();
        if (busy_flag != 0 || !next) return;
        const std::optional<Vec2> from = spotOn(things[*next]);
        const std::optional<Vec2> to = spotOn(place.drawn());
        if (!from || !to) return;
        hint_hand->putAway();  // two glides at once would add up, and lead off the screen
        hint_hand->OneWayHandMove(hint_hand->placeFor(fromScreen(*from), kSmallHand),
                                  hint_hand->placeFor(fromScreen(*to), kSmallHand), 0s, kSmallHand);
    }));
}

void ToolStageLevel::randompart(Vec2 at) {
    // Both ends of the range can be drawn, so 1 to 9 becomes an index from 0 to 8.
    ToolCompleteParticle(at, kCelebrations[randomInt(1, kCelebrations.size()) - 1]);
}

void ToolStageLevel::ToolCompleteParticle(Vec2 at, const std::string& file) {
    toolCompleteParticle_ = addParticles(file, at, {.z = 15});
    toolCompleteParticle_->stop();
    // Not at once: a script that the caller goes on to start on the background is to silence the praise.
    toolCompleteParticle_->run(call([this] {
        toolCompleteParticle_->reset();
        audio().play("tool_complete.mp3");
        Appriciation_Sound();
    }));
}

void ToolStageLevel::Appriciation_Sound() {
    // The background is handed over because a script running on it keeps the praise silent, which
    // is what the bare delay in dropBack is for.
    praise_.speak(*background_, 1s);
}

void ToolStageLevel::ViewComplete() {
    endParticle_->reset();
    audio().play("NB_Full_Screen.mp3");
    audio().play("cheer.mp3");
    offerNextLevel();
}

}  // namespace sudsworth
