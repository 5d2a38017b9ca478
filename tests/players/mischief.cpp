/*
 * Disturbs the proper play of a level with stray touches, app switches and reward events. Rounds
 * of play and pranks alternate, and both use finger 0, so a prank may lift or move the finger with
 * which the player is carrying something. The choices made here come from one seeded generator, so
 * adding or reordering a draw changes what a given seed does.
 */
#include "tests/players/mischief.h"

#include <array>

#include "levels/common/level.h"
#include "menus/coin_panal.h"
#include "tests/players/solve.h"

namespace sudsworth::test {
namespace {

constexpr Rect kScreen = Rect::of(kDesignSize);

}  // namespace

void Mischief::runThroughLevel(Seconds limit) {
    // Time is checked between rounds, so a round begun just before the limit still runs to its
    // end.
    for (const Seconds end = game_.now() + limit; game_.now() < end && !hasNextArrived(game_);) {
        playAWhile();
        for (int left = random_.integer(1, 4); left > 0; --left) prank();
    }
    for (int left = 10; left > 0; --left) prank();
}

// Half the time it breaks off just as the level turns busy or free, which is when races are to be found.
void Mischief::playAWhile() {
    const auto isBusy = [this] {
        // A screen that is not a level counts as busy, so a popup that opens over a free level is
        // a change too.
        const Level* level = game_.screen<Level>();
        return level == nullptr || level->isBusy();
    };
    const bool stopsAtAChange = random_.integer(0, 1) == 0;
    const bool wasBusy = isBusy();
    bool wasDown = game_.fingers().contains(0);
    // playUntil asks this before each gesture, which lets it watch the player's finger as well: up
    // at the last look and down now means a new pick.
    const auto timeToStop = [&] {
        const bool isDown = game_.fingers().contains(0);
        if (isDown && !wasDown) lastPick_ = game_.fingers().at(0);
        wasDown = isDown;
        return hasNextArrived(game_) || (stopsAtAChange && isBusy() != wasBusy);
    };
    playUntil(game_, timeToStop, upTo(5s));
}

void Mischief::prank() {
    // A prank listed twice has twice the chance: doubleTap holds 2 of the 13 places.
    static constexpr std::array kPranks{
        &Mischief::doubleTap,        &Mischief::doubleTap,   &Mischief::drumOnIt,      &Mischief::restAFinger,
        &Mischief::liftAFinger,      &Mischief::liftAFinger, &Mischief::cancelAFinger, &Mischief::scribble,
        &Mischief::scribble,         &Mischief::openAPopup,  &Mischief::leaveTheApp,   &Mischief::dawdle,
        &Mischief::raiseARewardEvent};
    (this->*kPranks[random_.integer(0, kPranks.size() - 1)])();
}

Vec2 Mischief::aim() {
    if (random_.integer(0, 3) == 0) return lastPick_;
    const bool wantsMovement = random_.integer(0, 1) == 0;
    std::vector<Rect> targets;
    for (const Node* node : game_.nodes()) {
        if (!node->isShowing() || node->opacity() == 0 || (wantsMovement && node->isIdle())) continue;
        const Rect seen = node->screenBox().overlap(kScreen);
        if (!seen.isEmpty()) targets.push_back(seen);
    }
    // The list can be empty, for instance when movement is wanted and all is still. Then the whole
    // screen is the target.
    const Rect box =
        targets.empty() ? kScreen : targets[random_.integer(0, static_cast<int>(targets.size()) - 1)];
    return {random_.real(box.left, box.right), random_.real(box.bottom, box.top)};
}

void Mischief::putDown(Vec2 point, int finger) {
    if (game_.fingers().contains(finger)) game_.up(finger);
    const Sprite* next = nextButton(game_);
    // Without a Next button to keep clear of, nothing is pressed, so callers cannot count on the
    // finger being down afterwards.
    if (next != nullptr && !next->screenBox().contains(point)) game_.down(point, finger);
}

void Mischief::doubleTap() {
    const Vec2 point = aim();
    for (int taps = 0; taps < 2; ++taps) {
        const int finger = anyFinger();
        putDown(point, finger);
        game_.up(finger);
        game_.wait(upTo(0.3s));
    }
}

void Mischief::drumOnIt() {
    const Vec2 point = aim();
    // Fingers are not lifted here. A later beat with the same finger lifts it in putDown, and
    // otherwise it stays down after the prank.
    for (int taps = random_.integer(3, 12); taps > 0; --taps) {
        putDown(point, anyFinger());
        game_.wait(upTo(0.2s));
    }
}

void Mischief::restAFinger() {
    putDown(aim(), anyFinger());
}

void Mischief::liftAFinger() {
    game_.up(anyFinger());
}

void Mischief::cancelAFinger() {
    game_.cancel(anyFinger());
}

void Mischief::scribble() {
    const int finger = anyFinger();
    if (!game_.fingers().contains(finger)) putDown(aim(), finger);
    // putDown may have declined, and at() below needs the finger to be there.
    if (!game_.fingers().contains(finger)) return;
    const Vec2 from = game_.fingers().at(finger);
    const Vec2 to = aim();
    const int frames = random_.integer(1, 30);
    // Counting from 1 makes the last step land on the goal: four frames go 0.25, 0.5, 0.75 and 1
    // of the way. The factor 1.0 keeps the division from being done in integers.
    for (int frame = 1; frame <= frames; ++frame)
        game_.move(from + (to - from) * (1.0 * frame / frames), finger);
}

void Mischief::openAPopup() {
    const Node* level = game_.screen<Level>();
    if (level == nullptr) return;
    constexpr Vec2 kLevelButton{45, 720};
    putDown(level->toScreen()(random_.integer(0, 1) == 0 ? kLevelButton : coin_panal::kPlayMoreSlot), 1);
    game_.wait(upTo(1s));
    game_.up(anyFinger());
}

void Mischief::leaveTheApp() {
    game_.background();
    if (random_.integer(0, 1) == 0) cancelAFinger();
    game_.wait(upTo(0.5s));
    game_.foreground();
}

void Mischief::raiseARewardEvent() {
    // The cast relies on the rewards having the values 0 to 2.
    game_.reward(static_cast<Game::Reward>(random_.integer(0, 2)));
}

void Mischief::dawdle() {
    game_.wait(upTo(1.5s));
}

}  // namespace sudsworth::test
