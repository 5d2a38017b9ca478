/*
 * Builds the props that a cleaning level shares and supplies its movements, pointing hints and
 * rewards. The movement functions only return actions, so nothing moves until a caller runs one on
 * a sprite; hints and rewards start by themselves, some after a wait. `buildKit` and
 * `buildWhiteFlash` must run first, since the hand, the panel, the burst and the flash are null
 * until then. A missed drop depends on `tool_home_position`, which `flyBack`, `hopHome` and
 * `EndPartMethode` all read, so it must be set when a thing is picked up.
 */
#include "levels/study_laundry_toys/cleaning_kit.h"

#include "levels/common/praise.h"
#include "levels/common/sight.h"

namespace sudsworth {
namespace {

/// How far short of its home a dropped thing lands.
constexpr Vec2 kBesideHome{20, 0};

}  // namespace

CleaningKit::CleaningKit(const char* screenName, coin_panal*& coinPanel, const std::string& background)
    : Level({screenName, coinPanel, 200, Touches::Shared}), room_bg(addSprite(background, kScreenCentre)) {
    listenToKeys();
}

void CleaningKit::buildKit() {
    missed_drop_burst = addParticles("ToolEndPart_V4.plist", kFarAway, {.z = 50});
    // Quiet until `EndPartMethode` resets it.
    missed_drop_burst->stop();
    hint_hand = add<HintHand>("hand_indicator_1.png", 100);
    progress_back = add<ProgressPanel>("progress_bar_back.png", "progress_bar_up.png", Vec2{15, 160});
    progress_back->setUp({52, 365}, {.z = 100, .visible = false});
}

void CleaningKit::buildWhiteFlash() {
    white_flash = addSprite("White_Screen_lunt_1024.png", kScreenCentre, {.z = 100, .opacity = 0});
}

Action CleaningKit::slideBy(Vec2 offset) {
    return moveBy(1s, offset, Ease::BackInOut);
}

Action CleaningKit::slideAudiblyBy(Vec2 offset) {
    return together(sound("VorurIdev_Come.mp3"), slideBy(offset));
}

Action CleaningKit::wobble() {
    const auto lean = [](double height, double degrees) {
        return together(scaleTo(0.2s, {1, height}), rotateTo(0.2s, degrees));
    };
    return sequence(lean(1.1, -2), lean(1.2, 0), lean(1.1, 2), lean(1, 0));
}

Action CleaningKit::squash() {
    return sequence(scaleTo(0.1s, {1.1, 1}), scaleTo(0.1s, {1, 1.1}), scaleTo(0.1s, 1),
                    scaleTo(0.1s, {1.2, 1.1}), scaleTo(0.1s, 1), delay(0.1s));
}

Action CleaningKit::flyBack() const {
    return moveTo(0.25s, tool_home_position - kBesideHome);
}

Action CleaningKit::hopHome() const {
    return jumpTo(0.25s, tool_home_position, 50);
}

Action CleaningKit::showSpinning() {
    return sequence(show(), forever(rotateBy(0.5s, 360)));
}

void CleaningKit::hideRing(Sprite& ring) {
    // `showSpinning` turns forever, so hiding alone would leave the rotation running.
    ring.stopAllActions();
    ring.setVisible(false);
}

void CleaningKit::flashWhite() {
    white_flash->run(sequence(fadeIn(0.5s), delay(0.3s), fadeOut(0.5s)));
}

void CleaningKit::showTheWay(Vec2 from, Vec2 to, Seconds wait) {
    hint_hand->OneWayHandMove(hint_hand->placeFor(from), hint_hand->placeFor(to), wait);
}

Vec2 CleaningKit::spotWhereDrawn(const Drawn& thing) const {
    // The argument of `value_or` is worked out even when a spot is found, so `thing` must have at
    // least one picture.
    return fromScreen(spotOn(thing).value_or(thing.pictures().front()->screenBox().centre()));
}

Vec2 CleaningKit::fingerToWork(const Sprite& tool, const Sprite& dirt, Vec2 riding) const {
    // A tool that rides 60 above the finger needs the finger 60 lower, hence the subtraction.
    return holdFor(tool, spotWhereDrawn(dirt)) - riding;
}

void CleaningKit::Tap_Sound() {
    hint_hand->putAway();
    audio().play("button_touch.mp3");
}

void CleaningKit::EndPartMethode() {
    audio().play("End_Effect_Sound.mp3");
    missed_drop_burst->setPosition(tool_home_position - kBesideHome);
    // The wait equals the length of `flyBack`, so the puff comes as the thing lands.
    run(after(0.25s, [this] { missed_drop_burst->reset(); }));
}

void CleaningKit::ToolCompleteParticle(Vec2 at, double scale, Seconds wait, const std::string& file) {
    ParticleSystem* burst = addParticles(file, at, {.scale = scale});
    burst->setDuration(0.7s);
    burst->stop();
    burst->setGlobalZ(1);
    burst->run(after(wait, [burst] {
        burst->reset();
        burst->removeWhenFinished();
        audio().play("tool_complete.mp3");
    }));

    // Drawn now but read when the wait ends: if a second reward is asked for in between, its
    // number replaces this one and both play the same pair of sounds.
    praise_number = randomInt(1, 10);
    run(after(wait, [this] {
        audio().play(numbered("magical_sound_%d.mp3", praise_number));
        speakPraise(numbered("appreciation_sound_%d.mp3", praise_number));
    }));
}

void CleaningKit::finishProgress(Seconds wait) {
    progress_back->fill();
    // Emptied only after hiding, so that the bar is not seen to drop back.
    progress_back->run(sequence(delay(wait), hide(), call([this] { progress_back->empty(); })));
}

void CleaningKit::scheduleLevelEnd() {
    scheduleOnce("ViewCompleteParticle", 1.1s, [this] { ViewCompleteParticle(); });
}

void CleaningKit::ViewCompleteParticle() {
    // Above the top edge, so that the paper falls into view.
    addParticles("paperparticle.plist", {499, 946}, {.z = 101})->setDuration(2s);
    audio().play("cheer.mp3");
    audio().play("Claping.mp3");
    offerNextLevel();
}

}  // namespace sudsworth
