/*
 * Turns a player's wishes into single touch events for the game. Points come in level space, are
 * changed to screen space and held within reach, and the finger's present place is read back from
 * the game instead of being stored. That makes a gesture safe to repeat: each call does the next
 * small part of it.
 */
#include "tests/players/hand.h"

#include <algorithm>

namespace sudsworth::test {
namespace {

/// Design units a frame.
constexpr double kPace = 20;
constexpr double kWiggle = 4;
/// The part of the screen that a finger can reach.
constexpr Rect kReach{2, 2, 1022, 766};

}  // namespace

std::vector<Sprite*> Hand::sprites(const std::string& pattern, int count) const {
    std::vector<Sprite*> found;
    for (int number = 1; number <= count; ++number) found.push_back(&sprite(numbered(pattern, number)));
    return found;
}

Vec2 Hand::middleOf(const Node& node) const {
    // A picture is pressed where it is drawn, as a child would, near the middle of what shows of it.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (const std::optional<Vec2> spot = spotOn(*sprite); spot && kReach.contains(*spot)) {
            return level_.fromScreen(*spot);
        }
    }
    // If no part is within reach, the whole box's centre is used, and onScreen() later pulls it to
    // the edge.
    const Rect seen = node.screenBox().overlap(kReach);
    return level_.fromScreen((seen.isEmpty() ? node.screenBox() : seen).centre());
}

Vec2 Hand::onScreen(Vec2 point) const {
    const Vec2 exact = level_.toScreen()(point);
    return {std::clamp(exact.x, kReach.left, kReach.right), std::clamp(exact.y, kReach.bottom, kReach.top)};
}

void Hand::press(Vec2 point) {
    // A tap therefore takes more than one call: touch, then lift.
    if (isDown() || level_.isBusy()) {
        rest();
    } else {
        game_.down(onScreen(point), kFinger);
    }
}

void Hand::pick(const std::string& picture) {
    if (sprites(picture).empty()) return rest();
    press(sprite(picture));
}

void Hand::dragTo(Vec2 point) {
    if (!isDown()) {
        game_.down(onScreen(kScreenCentre), kFinger);
        return;
    }
    const Vec2 from = game_.fingers().at(kFinger);
    const Vec2 target = onScreen(point);
    const double distance = (target - from).length();
    if (distance > kPace) {
        // From (100, 100) to (400, 500) the distance is 500, so this step is (12, 16), 20 long.
        game_.move(from + (target - from) * (kPace / distance), kFinger);
    } else if (distance > 0) {
        game_.move(target, kFinger);
    } else {
        // Wiggles towards the centre, so a target at the edge, x = 2, gives 6 and stays within
        // reach. The next call goes back.
        game_.move(target + Vec2{target.x < kScreenCentre.x ? kWiggle : -kWiggle, 0}, kFinger);
    }
}

void Hand::rubAcross(Vec2 middle, Vec2 reach) {
    // The side changes every 0.4 s of game time: at 0.5 s it is the back stroke, at 1.0 s the
    // forward one.
    const bool backStroke = static_cast<int>(game_.now() / 0.4s) % 2 == 1;
    dragTo(backStroke ? middle - reach : middle + reach);
}

void Hand::rest() {
    if (isDown()) {
        game_.up(kFinger);
    } else {
        game_.step();
    }
}

}  // namespace sudsworth::test
