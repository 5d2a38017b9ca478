/*
 * Runs the cycle of a chore: bringIn slides a tool in and frees touches, pickUp makes the level
 * busy, then release sends the tool home, or scrub works until finishScrub takes it away. Waits
 * are timed by actions on the sprites, the background and the level itself, and their lengths must
 * agree. There is one busy_flag and one tool_home_position, so only one tool can be in hand at a
 * time.
 */
#include "levels/bath_dishes_pool/scrub_level.h"

#include <algorithm>

namespace sudsworth {
namespace {

constexpr Vec2 kPanelOut{-470, 404};
constexpr Vec2 kPanelSlide{500, 0};

void slide(const std::vector<Node*>& things, Vec2 offset) {
    audio().play("VorurIdev_Come.mp3");
    for (Node* thing : things) thing->run(moveBy(1s, offset, Ease::BackInOut));
}

// Calling an empty std::function throws, so a delay of no length takes its place in the sequence.
Action callIfAny(std::function<void()> function) {
    return function ? call(std::move(function)) : delay(0s);
}

}  // namespace

ScrubLevel::ScrubLevel(const Room& room)
    : Level({room.screenName, room.coinPanel, 20, Touches::Shared}),
      background_(addSprite(room.background, kScreenCentre)),
      room_(room),
      progress_(add<ProgressPanel>("progress_bar_back.png", "progress_bar_up.png", Vec2{16.118, 160.769})),
      hint_hand(add<HintHand>("hand_indicator_1_pvvum.png", 100, Vec2{0.5, 0.9})),
      sound_throttle(add<Node>()) {
    progress_->setUp(kPanelOut, {.z = 10});
    // Stays null in a room without hasFlash, so only a level that sets it may call flash.
    if (room.hasFlash) whiteFlash_ = addSprite("white_bg 2vum.png", kScreenCentre, {.z = 500, .opacity = 0});
}

Sprite* ScrubLevel::addOffstage(const std::string& picture, Vec2 traySpot, const Setup& setup) {
    return addSprite(picture, traySpot + room_.offstage, setup);
}

ScrubLevel::Tool ScrubLevel::addTool(const char* thumbPicture, const char* usePicture, Vec2 traySpot,
                                     const Setup& setup) {
    preload(usePicture);
    return {addOffstage(thumbPicture, traySpot, setup), thumbPicture, usePicture};
}

Sprite* ScrubLevel::addBubble(const std::string& picture, Vec2 spot, Setup setup) {
    setup.opacity = 0;
    Sprite* bubble = addSprite(picture, spot, setup);
    bubble->run(forever(scaleTo(0.5s, setup.scale.x + 0.1), scaleTo(0.5s, setup.scale)));
    return bubble;
}

Sprite* ScrubLevel::addSpinningRing(Vec2 spot) {
    const auto halfTurn = [](double scale) { return together(rotateBy(0.5s, 180), scaleTo(0.5s, scale)); };
    Sprite* ring = addSprite("round.png", spot, {.z = 6, .scale = 1.2});
    ring->run(forever(halfTurn(1.3), halfTurn(1.2)));
    return ring;
}

void ScrubLevel::bringIn(const std::vector<Node*>& things, Callback hint) {
    hint_hand->putAway();
    // The slide lasts 1 s and touches are freed at 1.2 s, so the tool is at rest before pickUp can
    // record its position as home.
    slide(things, -room_.offstage);
    // The hand shows once the tool can be taken, so that a child who follows it at once is not ignored.
    background_->run(sequence(delay(1.2s), callIfAny(std::move(hint)), call([this] { busy_flag = 0; })));
}

void ScrubLevel::sendOut(const std::vector<Node*>& things) {
    slide(things, room_.offstage);
}

void ScrubLevel::acceptTouch(const std::string& click) {
    hint_hand->putAway();
    audio().play(click);
    busy_flag = 1;
}

void ScrubLevel::pickUp(const Tool& tool) {
    acceptTouch();
    tool_home_position = tool.sprite->position();
    if (tool.usePicture != nullptr) tool.sprite->setPicture(tool.usePicture);
}

void ScrubLevel::release(const Tool& tool, Callback atHome) {
    audio().play("general_tools_back_to_place.mp3");
    stopLoopSound();
    // The lambda copies the tool, since callers pass temporaries that are gone before the action
    // ends.
    tool.sprite->run(sequence(easeHome(), call([tool] { showThumb(tool); }), callIfAny(std::move(atHome))));
    // The way home takes 0.5 s. Freed sooner, a touch could pick the tool up halfway and make that
    // spot its home.
    touch_manage(0.6s);
}

void ScrubLevel::showThumb(const Tool& tool) {
    if (tool.thumbPicture != nullptr) tool.sprite->setPicture(tool.thumbPicture);
}

void ScrubLevel::touch_manage(Seconds wait) {
    scheduleOnce("touch_manage", wait, [this] { busy_flag = 0; });
}

Vec2 ScrubLevel::spotOf(const Drawn& target) const {
    // Something that cannot be seen has no spot; the hand then points where its first picture stands.
    const std::optional<Vec2> spot = spotOn(target);
    return spot ? fromScreen(*spot) : target.pictures().front()->position();
}

Vec2 ScrubLevel::firstReachOf(const Tool& tool, Vec2 finger, const Drawn& target) const {
    if (tool.usePicture != nullptr) return finger;
    const Vec2 from = toScreen()(spotOf(*tool.sprite));
    return fromScreen(firstReach(*tool.sprite, from, toScreen()(finger), target));
}

// Hints come before the tool is picked up, so the use picture is measured even while the thumb is
// showing. An anchor of (0.2, 0.95) on a 200 by 100 picture lies at (40, 95); a mark centred at
// (100, 15) then gives a reach of (60, -80) at scale 1. A picture without a mark has no reach, so
// the finger goes to the spot itself.
Vec2 ScrubLevel::reachOf(const Tool& tool) {
    const Sprite& sprite = *tool.sprite;
    const PictureRef held = tool.usePicture != nullptr ? assets().picture(tool.usePicture)
                                                       : assets().picture(sprite.pictureName());
    if (!held->mark) return {};
    const Vec2 anchor{sprite.anchor().x * held->size.width, sprite.anchor().y * held->size.height};
    const Vec2 fromAnchor = held->mark->bounds.centre() - anchor;
    return {fromAnchor.x * sprite.scale().x, fromAnchor.y * sprite.scale().y};
}

void ScrubLevel::ProgressPanel_Come() {
    // A tool picked up again after an early release comes here twice. The first slide ends at x
    // 30; another would take the panel on to 530.
    if (panelIsIn_) return;
    panelIsIn_ = true;
    progress_->run(moveBy(0.3s, kPanelSlide, Ease::BackOut));
}

// The bar is emptied only once the panel has left, 0.8 s from now.
void ScrubLevel::ProgressPanel_Go() {
    panelIsIn_ = false;
    progress_->run(sequence(delay(0.5s), moveBy(0.3s, -kPanelSlide, Ease::BackOut),
                            call([this] { progress_->empty(); })));
}

// The tool follows the finger on every call, but stroke runs only on contact. Dirt at opacity 255
// needs 216 counted steps, or 432 hits, to reach 39 and count as faded, unless the bar passes 97
// first. Whatever is left is then cleared at once.
bool ScrubLevel::scrub(Sprite& tool, const Scrub& effect) {
    tool.setPosition(touch_point);
    const auto isMet = [&tool](const Sprite* area) { return reachesDirt(tool, *area); };
    if (!std::ranges::any_of(effect.area, isMet) || !stroke(effect)) return false;
    if (!isBarFull() && !hasFaded(effect.dirt)) return false;
    for (Sprite* dirt : effect.dirt) dirt->setOpacity(0);
    for (Sprite* foam : effect.foam) foam->setOpacity(kOpaque);
    return true;
}

bool ScrubLevel::stroke(const Scrub& effect) {
    if (!effect.silent) playScrubSound();
    if (!countHit()) return false;
    for (Sprite* dirt : effect.dirt) dirt->setOpacity(dirt->opacity() - 1);
    for (Sprite* foam : effect.foam) foam->setOpacity(foam->opacity() + 1);
    return true;
}

bool ScrubLevel::hasFaded(const std::vector<Sprite*>& dirt) {
    // all_of is true for an empty list, which would end a chore without dirt at its first counted
    // hit.
    return !dirt.empty() && std::ranges::all_of(dirt, [](const Sprite* each) { return !dirtShows(*each); });
}

bool ScrubLevel::countHit() {
    // After 7 hits in one chore, the first of the next is the 8th and counts.
    if (++moveCounter_ % 2 != 0) return false;
    progress_->advance(0.4);
    return true;
}

// toolOut comes as the tool reaches its tray spot, so a relative slide from there ends where it
// used to wait. The level stays busy until the next bringIn.
void ScrubLevel::finishScrub(const Tool& tool, const Burst& burst, Callback toolOut, Callback next) {
    progress_->fill();
    stopLoopSound();
    ProgressPanel_Go();
    tool.sprite->run(sequence(moveTo(0.5s, tool_home_position), call([tool] { showThumb(tool); })));
    ToolCompleteParticle(burst, 0.5s);
    run(sequence(after(0.5s, std::move(toolOut)), after(1s, std::move(next))));
}

void ScrubLevel::showDragHint(const Sprite& from, Vec2 fingertip) {
    hint_hand->putAway();
    // From the middle of the tool as it is seen, which for a tool held at one end is not its position.
    hint_hand->OneWayHandMove(hint_hand->placeFor(spotOf(from)), hint_hand->placeFor(fingertip), 0s);
}

void ScrubLevel::showTapHint(Vec2 fingertip) {
    hint_hand->putAway();
    hint_hand->HandTapEffect(hint_hand->placeFor(fingertip), 0s);
}

void ScrubLevel::ToolCompleteParticle(const Burst& burst, Seconds wait) {
    // Each burst restarts itself when its time comes, so that two made close together each show where they
    // were made, with a chime of their own.
    ParticleSystem* stars = addParticles("Gen_Par.plist", burst.at, {.z = 10, .scale = burst.scale});
    stars->stop();
    stars->run(after(wait, [this, stars] {
        stars->reset();
        audio().play("tool_complete.mp3");
        Appriciation_Sound();
    }));
}

void ScrubLevel::flash(Callback switchView, Callback next) {
    audio().play("dresup_change.mp3");
    // Fully white from 0.5 s to 1 s, so the switch at 0.8 s falls inside that time.
    whiteFlash_->run(sequence(fadeIn(0.5s), delay(0.5s), fadeOut(0.5s)));
    run(sequence(after(0.8s, std::move(switchView)), after(0.7s, std::move(next))));
}

void ScrubLevel::ViewEndParticle() {
    addParticles("paperparticle2.plist", {512, 768}, {.z = 100});
    audio().play("cheer.mp3");
    offerNextLevel();
}

}  // namespace sudsworth
