/*
 * Runs the shared moves of a tray level: tools and pieces are picked up, worked with, sent home or
 * dropped in a bin, and the stage ends with a reward. `pickUp` closes touches through `busy_flag`
 * and stores `tool_home_position`, which the later moves home and out of the tray rely on. Timed
 * steps are action sequences on the sprites themselves or on `background_`, which also throttles
 * the rub sounds. `stopWorking` clears whatever `background_` is running, so it has to come before
 * `celebrate` or `whiteFlashEffect`, not during them.
 */
#include "levels/common/tray_level.h"

#include "app/application_frame.h"
#include "levels/common/praise.h"

namespace sudsworth {
namespace {

/// How far the hand that taps at a bin is turned.
constexpr double kTappingTilt = 140;

}  // namespace

// `background_` is built from the parameter, because `room_` is declared after it and is not yet
// constructed at that point.
TrayLevel::TrayLevel(const Room& room)
    : Level({room.screenName, room.coinPanel, 10, Touches::Swallowed}),
      background_(addSprite(room.background, kScreenCentre)),
      room_(room) {}

// `whiteFlashEffect` uses this sprite without a null check, so a level that flashes has to call
// this first.
void TrayLevel::buildWhiteFlash() {
    whiteFlash_ = addSprite("QE_Landscape_White_Screen.png", kScreenCentre, {.z = 100, .opacity = 0});
}

void TrayLevel::buildOverlays() {
    viewScale(*this);
    progress_ = add<ProgressPanel>("QE_progress_bar_01.png", "QE_progress_bar_02.png");
    progress_->setUp(room_.panelStart, {.z = 10});
    hint_hand = add<HintHand>("QE_Hand.png", 100);
    hint_hand->setGlobalZ(2);
}

Sprite* TrayLevel::addHitBox(Vec2 position) {
    return addSprite("CloseNormal.png", position, {.z = 100, .visible = false});
}

// The destination is worked out at the call, not after `wait`, so `thing` must already stand at
// its place out of view: from x 1300 it comes to rest at 800.
void TrayLevel::slideIn(Node& thing, Seconds wait) {
    thing.run(sequence(delay(wait), moveTo(0.5s, thing.position() - kOffstage, Ease::BackOut)));
}

void TrayLevel::announceArrival(Seconds soundAfter, Seconds touchAfter) {
    touchmanageAfter(touchAfter);
    scheduleOnce("tool_Come_Sound", soundAfter, [] { audio().play("tool_comes in-1.mp3"); });
}

void TrayLevel::touchmanageAfter(Seconds wait) {
    scheduleOnce("touchmanage", wait, [this] { busy_flag = 0; });
}

// There is one home position for all tools, so only one can be out at a time. Hiding the thumb
// before showing the use sprite keeps a tool of one sprite visible.
void TrayLevel::pickUp(const Tool& tool) {
    Hand_Stop();
    busy_flag = 1;
    tool_home_position = tool.thumb->position();
    tool.thumb->setVisible(false);
    tool.use->setVisible(true);
}

void TrayLevel::tool_touch_end_method(const Tool& tool) {
    stopWorking(tool);
    // The hide comes before the show, so a tool of one sprite stays visible.
    tool.use->run(
        sequence(moveTo(0.5s, tool_home_position, Ease::BackInOut), hide(), call([this] { busy_flag = 0; })));
    tool.thumb->run(sequence(delay(0.5s), show()));
    scheduleOnce("tool_back_place_sound", 0.5s, [] { audio().play("general_tools_back_to_place.mp3"); });
}

void TrayLevel::dismiss(const Tool& tool, std::function<void()> next) {
    ProgreebarComeGo(Panel::Go, 0.5s);
    withdraw(tool, std::move(next));
}

// The use sprite is home and hidden at 0.7 s, just as the thumb appears; `leaveTray` then takes
// another 0.7 s, which makes 1.4 s before `next`.
void TrayLevel::withdraw(const Tool& tool, std::function<void()> next) {
    tool.use->run(sequence(delay(0.2s), moveTo(0.5s, tool_home_position, Ease::BackInOut), hide()));
    tool.thumb->run(sequence(delay(0.7s), show(), leaveTray(), call(std::move(next))));
}

// The target is absolute and fixed when the action is built, so `tool_home_position` must still be
// that of the tool that leaves.
Action TrayLevel::leaveTray() const {
    return sequence(delay(0.2s), moveTo(0.5s, tool_home_position + kOffstage, Ease::BackIn));
}

void TrayLevel::ProgreebarComeGo(Panel way, Seconds wait) {
    if (way == Panel::Come) {
        progress_->run(sequence(delay(wait), moveTo(0.4s, room_.panelIn)));
    } else {
        progress_->run(sequence(delay(wait), sound("tool_back_to_place.mp3"),
                                call([this] { progress_->empty(); }), moveTo(0.4s, room_.panelOut)));
    }
}

// White is full at 0.7 s (0.2 + 0.5), when `swapView` runs, and holds until 1.0 s. The fade out
// ends at 1.5 s, when `next` runs (0.7 + 0.8).
void TrayLevel::whiteFlashEffect(std::function<void()> swapView, std::function<void()> next) {
    whiteFlash_->run(sequence(delay(0.2s), fadeIn(0.5s), delay(0.3s), fadeOut(0.5s)));
    background_->run(sequence(after(0.7s, std::move(swapView)), after(0.8s, std::move(next))));
}

// The hint starts after `pickUp`, which stops the hand and would otherwise cancel it. If no spot
// on the bin can be found, the hand taps at `bin.mouth`.
void TrayLevel::pickUpForBin(Sprite& piece, const Bin& bin, double hintScale) {
    const std::optional<Vec2> onBin = spotOn({bin.back, bin.front});
    const Vec2 fingertip = onBin ? fromScreen(*onBin) : bin.mouth;
    pickUp({&piece});
    piece.setGlobalZ(3);
    hint_hand->HandTapEffect(hint_hand->placeFor(fingertip, hintScale, kTappingTilt), 0s, hintScale,
                             kTappingTilt);
}

void TrayLevel::putBack(Sprite& piece) {
    hideHand();
    piece.setGlobalZ(0);
    tool_touch_end_method({&piece});
}

// `busy_flag` stays set here, so the caller has to let touches in again.
void TrayLevel::dropInto(const Bin& bin, ToDoList& pieces, std::size_t index) {
    pieces.markDone(index);
    Sprite& piece = pieces[index];
    ++stage_counter;
    hideHand();
    piece.setGlobalZ(0);
    // With the piece back at 0, the raised front picture covers it as it sinks, while the back
    // stays behind it.
    bin.front->setGlobalZ(2);

    const auto tilt = [](double scale, double angle) {
        return together(scaleTo(0.2s, scale), rotateTo(0.2s, angle));
    };
    for (Sprite* half : {bin.back, bin.front}) {
        half->run(sequence(delay(bin.wobbleAfter), tilt(1.05, -5), tilt(1.1, 5), tilt(1, 0)));
    }
    // With a depth of 40, the first piece sinks by 35 and the fourth by 20, so later ones rest
    // higher.
    const Vec2 sinking{0, 5 * static_cast<double>(index + 1) - bin.depth};
    piece.run(
        sequence(jumpTo(0.5s, bin.mouth, 60), together(rotateBy(0.5s, 360), jumpBy(0.5s, sinking, 40))));
}

// `bin.back` is copied into the callback, since the `Bin` itself need not live for the 1.2 s.
void TrayLevel::celebrate(const Bin& bin, std::function<void()> next) {
    background_->run(sequence(after(1.2s, [this, back = bin.back] { toolEndParticle(back->position()); }),
                              after(0.2s, std::move(next))));
}

// `next` hangs on the back picture alone, so it runs once however many pieces there are, even with
// none.
void TrayLevel::carryOff(const Bin& bin, Pieces pieces, Ease ease, std::function<void()> next) {
    const Action leave = sequence(delay(0.2s), moveBy(0.5s, kOffstage, ease));
    for (Sprite* piece : pieces) piece->run(leave);
    bin.back->run(sequence(leave, call(std::move(next))));
    bin.front->run(leave);
}

void TrayLevel::PopupSound() {
    scheduleOnce("PopupSound", 0.3s, [] { audio().play("open_the_popup.mp3"); });
}

void TrayLevel::work(const Tool& tool, const RubSound& rubSound) {
    if (tool.particles != nullptr) tool.particles->setVisible(true);
    playThrottled(rubSound, *background_);
}

// With a step of 1 and `clean` at 10, opacity 12 gives 11 and false, then 10 and true. Further
// strokes would return true again, so the caller has to stop rubbing a dirt once it is counted.
bool TrayLevel::rub(const Tool& tool, Sprite& dirt, const Stroke& stroke) {
    work(tool, stroke.sound);
    dirt.setOpacity(dirt.opacity() - stroke.opacityStep);
    progress_->advance(stroke.barStep);
    return dirt.opacity() <= stroke.clean;
}

bool TrayLevel::coat(const Tool& tool, Sprite& coat, const Stroke& stroke) {
    work(tool, stroke.sound);
    coat.setOpacity(coat.opacity() + stroke.opacityStep);
    progress_->advance(stroke.barStep);
    if (coat.opacity() < kFull) return false;
    coat.setOpacity(kOpaque);
    return true;
}

// Rubbing may stop with a faint rest, up to the stroke's `clean`, so the opacity is set to 0 here.
void TrayLevel::countClean(ToDoList& dirt, std::size_t index) {
    dirt.markDone(index);
    dirt[index].setOpacity(0);
    ++stage_counter;
}

void TrayLevel::stopWorking(const Tool& tool) {
    if (tool.particles != nullptr) tool.particles->setVisible(false);
    stopLoopSound();
    background_->stopAllActions();
}

void TrayLevel::wrapUp(const Tool& tool) {
    stopWorking(tool);
    stage_counter = 0;
    progress_->fill();
}

void TrayLevel::showDragHint(Vec2 from, Vec2 to, Seconds wait) {
    hint_hand->OneWayHandMove(from, to, wait, room_.dragHintScale);
}

// The sprite pointers are copied, so `tool` may be a temporary; the sprites must outlive `wait`.
// If the thumb shows no spot by then, no hint is given.
void TrayLevel::showToolHint(const Tool& tool, Vec2 target, Seconds wait) {
    // Where the tool is drawn is known only once it has come to rest. Starting this with the hand's actions
    // lets a pick-up, which stops them, call it off.
    const auto glide = [this, thumb = tool.thumb, use = tool.use, target] {
        const std::optional<Vec2> onTool = spotOn(*thumb);
        if (!onTool) return;
        const double scale = room_.dragHintScale;
        hint_hand->OneWayHandMove(hint_hand->placeFor(fromScreen(*onTool), scale),
                                  hint_hand->placeFor(holdFor(*use, target), scale), 0s, scale);
    };
    hint_hand->run(after(wait, glide));
}

// Unlike the tool's pointers, `target` is held by reference and `part` as a view, so both must
// stay alive until `wait` is over.
void TrayLevel::showToolHint(const Tool& tool, const Sprite& target, std::string_view part, Seconds wait) {
    const auto glide = [this, thumb = tool.thumb, use = tool.use, &target, part] {
        const Drawn drawn(target, part);
        const std::optional<Vec2> onTool = spotOn(*thumb);
        const std::optional<Vec2> onTarget = spotOn(drawn);
        if (!onTool || !onTarget) return;
        // `firstReach` works in screen space but `holdFor` in the level's, hence the conversion
        // there and back.
        const Vec2 touch = firstReach(*use, *onTool, toScreen()(holdFor(*use, fromScreen(*onTarget))), drawn);
        const double scale = room_.dragHintScale;
        hint_hand->OneWayHandMove(hint_hand->placeFor(fromScreen(*onTool), scale),
                                  hint_hand->placeFor(fromScreen(touch), scale), 0s, scale);
    };
    hint_hand->run(after(wait, glide));
}

// The actions are stopped first, so that none still running can make the hand visible again.
void TrayLevel::hideHand() {
    hint_hand->stopAllActions();
    hint_hand->setOpacity(0);
}

void TrayLevel::Hand_Stop() {
    hideHand();
    audio().play("touch_.mp3");
}

void TrayLevel::toolEndParticle(Vec2 at) {
    const int praise = randomInt(1, 11);
    const int chime = randomInt(1, 10);
    ParticleSystem* stars = addParticles("toolsParticle_3.plist", at, {.z = 10});
    stars->setGlobalZ(20);
    stars->removeWhenFinished();
    speakPraise(numbered("appreciation_sound_%d.mp3", praise));
    audio().play(numbered("magical_sound_%d.mp3", chime));
}

void TrayLevel::viewComplete_Particle() {
    cheerWithConfetti(*this);
    offerNextLevel();
}

}  // namespace sudsworth
