/*
 * Moves the hints that show a child what to do: a hand, an arrow and a ring. Each waits far away
 * and unseen until a movement places it and starts an endless loop. A movement does not stop one
 * that is already running; putAway does, so it has to come before the next.
 */
#include "levels/common/hints.h"

namespace sudsworth {

Hint::Hint(const std::string& picture, const Setup& setup) : Sprite(picture) {
    setUp(kFarAway, setup);
}

void Hint::putAway() {
    // Without this the endless loop would go on and make the hint visible again.
    stopAllActions();
    setOpacity(0);
    setPosition(kFarAway);
}

HintHand::HintHand(const std::string& picture, int z, Vec2 anchor)
    : Hint(picture, {.z = z, .scale = 0, .anchor = anchor, .opacity = 0}) {}

void HintHand::HandTapEffect(Vec2 at, Seconds wait, double scale, double rotation) {
    setPosition(at);
    setOpacity(0);
    setRotation(rotation);
    run(sequence(delay(wait), fadeIn(0s), forever(scaleTo(0.3s, scale - 0.1), scaleTo(0.3s, scale))));
}

void HintHand::OneWayHandMove(Vec2 from, Vec2 to, Seconds wait, double scale, double rotation, Seconds rest) {
    setPosition(from);
    setRotation(rotation);
    setScale(scale);
    // The fade comes before the jump back, so the return is not seen. One round takes 1.5 s plus
    // the rest.
    run(sequence(delay(wait),
                 forever(fadeIn(0s), delay(rest), moveTo(1s, to), fadeOut(0.5s), moveTo(0s, from))));
}

Vec2 HintHand::placeFor(Vec2 fingertip, double scale, double rotation) const {
    const std::optional<PlacedMark> tip = mark();
    if (!tip) return fingertip;
    // The tip's offset from the hand's anchor, which is the hand's position, as scaled and turned.
    const Vec2 pivot{size().width * anchor().x, size().height * anchor().y};
    // If the tip lies (-20, 30) from the anchor, a fingertip at (300, 200) puts the hand at (320,
    // 170). Scale and rotation must be those that the movement gets.
    return fingertip - Affine::placing({}, scale, rotation, pivot)(tip->mark.bounds.centre());
}

GuideArrow::GuideArrow(int z, Vec2 anchor) : GuideArrow("aerrow.png", z, anchor) {
    setRotation(90);
}

GuideArrow::GuideArrow(const std::string& picture, int z, Vec2 anchor)
    : Hint(picture, {.z = z, .anchor = anchor, .visible = false}) {}

void GuideArrow::ArrowIndication(Vec2 at, Seconds wait, double scale) {
    // putAway leaves the opacity at 0, and show() alone would not undo that.
    setOpacity(kOpaque);
    setScale(scale);
    setPosition(at);
    run(sequence(delay(wait), show(), forever(jumpBy(0.7s, {0, 0}, 10))));
}

GuideRing::GuideRing(const std::string& picture, int z) : Hint(picture, {.z = z, .scale = 0, .opacity = 0}) {}

void GuideRing::Round1Indi1(Vec2 at, Seconds wait, double scale) {
    setScale(scale);
    setPosition(at);
    run(sequence(delay(wait), fadeIn(0.1s), forever(scaleTo(0.4s, scale + 0.1), scaleTo(0.4s, scale))));
}

}  // namespace sudsworth
