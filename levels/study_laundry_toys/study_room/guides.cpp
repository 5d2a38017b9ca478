#include "app/jelly_bounce.h"
#include "levels/common/praise.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {
namespace {

constexpr Vec2 kPanelSpot{33, 384};

}  // namespace

// One hint at a time: each puts away the one before.
void StudyRoomView::OneWayHand(Vec2 fingertip) {
    hint_hand->stopAllActions();
    hint_hand->HandTapEffect(handFor(fingertip, false), 0s, kHandScale);
}

void StudyRoomView::inviteTo(const Node& thing) {
    const bool fromAbove = isLow(thing.position());
    hint_hand->stopAllActions();
    hint_hand->HandTapEffect(handFor(thing.position(), fromAbove), 0s, kHandScale, fromAbove ? 180 : 0);
}

void StudyRoomView::showTheWay(Vec2 from, Vec2 to) {
    const bool fromAbove = isLow(from) || isLow(to);
    hint_hand->stopAllActions();
    hint_hand->OneWayHandMove(handFor(from, fromAbove), handFor(to, fromAbove), 0s, kHandScale,
                              fromAbove ? 180 : 0);
}

// Near the bottom edge the hand would be cut off below the fingertip, so there it points down from above.
bool StudyRoomView::isLow(Vec2 fingertip) {
    constexpr double kHandBelowFingertip = 60;
    return fingertip.y < kHandBelowFingertip;
}

Vec2 StudyRoomView::handFor(Vec2 fingertip, bool fromAbove) const {
    return hint_hand->placeFor(fingertip, kHandScale, fromAbove ? 180 : 0);
}

void StudyRoomView::inviteToWork(HandTool number) {
    showTheWay(tool(number).thumb->position(), fingerToWork(number));
}

Vec2 StudyRoomView::fingerToWork(HandTool number) {
    const Tool& held = tool(number);
    // A wiped surface: the hand leads across what is left to wipe, to where the working end first meets the
    // farthest of it.
    const Vec2 from = toScreen()(held.thumb->position() + held.grip);
    if (number == Wiper || number == Napkin) {
        const RubOffSurface& surface = number == Wiper ? *window_clipper : *tablet_clipper;
        if (const std::optional<Vec2> far = surface.farthestUnwiped(from)) {
            const Vec2 to = toScreen()(holdFor(*held.use, fromScreen(*far)));
            return fromScreen(surface.firstReach(*held.use, from, to, *far)) - held.grip;
        }
    }
    // The dirt nearest the tray, and the middle of what of it is drawn and seen.
    std::vector<const Sprite*> targets;
    switch (number) {
        case WebRemover: targets.assign(webs.begin(), webs.end()); break;
        case Spray:
        case Wiper: targets = {&window_clipper->dust()}; break;
        case Sponge: targets.assign(wall_dusts.begin(), wall_dusts.end()); break;
        case Broom: targets.assign(floor_dusts.begin(), floor_dusts.end()); break;
        case Mop: targets = {coffee_stain}; break;
        case SmallSpray:
        case Napkin: targets = {tablet_screen}; break;
        default: targets = {vase_upright}; break;
    }
    std::optional<Vec2> spot;
    for (const Sprite* target : targets) {
        if (target->opacity() < kFaint) continue;
        const std::optional<Vec2> seen = spotOn(*target);
        if (!seen) continue;
        const Vec2 middle = fromScreen(*seen);
        if (!spot || middle.x > spot->x) spot = middle;
    }
    // The finger holds the tool by its grip, and the tool's working end must lie on the spot.
    return holdFor(*held.use, spot.value_or(kScreenCentre)) - held.grip;
}

void StudyRoomView::Tap_Sound() {
    hint_hand->putAway();
    audio().play("button_touch.mp3");
}

void StudyRoomView::showArrow(std::size_t index, Vec2 at) {
    guide_arrows[index]->setPosition(at);
    guide_arrows[index]->setVisible(true);
}

// Each arrow points at where its dirt is drawn and seen.
void StudyRoomView::showArrowsOver(Sprites targets, double height) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Vec2 spot = fromScreen(spotOn(*targets[i]).value_or(targets[i]->position()));
        showArrow(i, spot + Vec2{0, height});
    }
}

void StudyRoomView::arrow_indication_method(BinNumber) {
    showArrow(0, {913, 225});
}

void StudyRoomView::arrow_indication_method(HandTool number) {
    const auto showOver = [this](const Node& target) { showArrow(0, target.position() + Vec2{0, 50}); };
    switch (number) {
        case WebRemover: return showArrowsOver(webs, 30);
        case Spray:
        case Wiper: return showOver(window_clipper->dust());
        case Sponge: return showArrowsOver(wall_dusts, 30);
        case Broom: showArrow(0, {81, 83}); return showArrow(1, {858, 87});
        case Mop: return showOver(*coffee_stain);
        case SmallSpray:
        case Napkin: return showOver(*tablet_screen);
        case WaterSpray: return showOver(*vase_upright);
    }
}

// The arrow of a finished target is at scale 0. Without `rescale` it stays so, and the next pick skips it.
void StudyRoomView::hide_arrow_method(bool rescale) {
    for (Sprite* arrow : guide_arrows) {
        if (rescale) arrow->setScale(kArrowScale);
        arrow->setVisible(false);
    }
}

// The wobble of things that wait to be picked up.
void StudyRoomView::tool_effect_method(Sprites group) {
    for (Sprite* thing : group) thing->run(forever(delay(1s), jellyBounce(), delay(1s)));
}

void StudyRoomView::progressbar_come() {
    progress_back->setPosition(kPanelSpot);
}

void StudyRoomView::progressbar_out() {
    progress_back->setPosition(kPanelSpot - kOffstage);
    progress_back->empty();
}

void StudyRoomView::flash_effect_method(bool showTable) {
    audio().play("dresup_change.mp3");
    white_flash->run(sequence(fadeIn(0.5s), delay(0.5s), fadeOut(0.5s)));
    table_view->run(sequence(delay(0.8s), showTable ? show() : hide()));
    if (!showTable) desk_things->run(sequence(delay(0.8s), hide()));  // they are in the drawer now
}

void StudyRoomView::ToolEnd(Vec2 at) {
    const int praise = randomInt(1, 10);
    addParticles("All_tool_final_pa.plist", at, {.z = 10});  // spent, it stays: a room has only a dozen
    speakPraise(numbered("appreciation_sound_%d.mp3", praise));
    audio().play(numbered("magical_sound_%d.mp3", praise));
}

Action StudyRoomView::burstAt(Vec2 at) {
    return call([this, at] { ToolEnd(at); });
}

void StudyRoomView::ViewCompleteParticle() {
    cheerWithConfetti(*this);
    offerNextLevel();
}

}  // namespace sudsworth
