#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "tests/support/game.h"

namespace sudsworth::test {

/// What small children do to a level, drawn from a seed. It never leaves the level: it keeps off the Next
/// button, and leaves popups to the player.
class Mischief {
public:
    Mischief(Game& game, std::uint32_t seed) : game_(game), random_(seed) {}

    /// Alternates pranks with stretches of proper play until the Next button is in, and a little beyond.
    /// Gives up after `limit`, leaving the rest to the player.
    void runThroughLevel(Seconds limit);

private:
    void playAWhile();
    void prank();

    void doubleTap();
    void drumOnIt();
    void restAFinger();
    void liftAFinger();
    void cancelAFinger();
    void scribble();
    void openAPopup();
    void leaveTheApp();
    void raiseARewardEvent();
    void dawdle();

    /// A point on something that is on the screen, with a liking for what is moving or being pointed at.
    Vec2 aim();
    void putDown(Vec2 point, int finger);
    int anyFinger() { return random_.integer(0, 1); }
    Seconds upTo(Seconds most) { return random_.real(0, 1) * most; }

    Game& game_;
    Random random_;
    /// Where the player last put its finger down: on something that mattered.
    Vec2 lastPick_ = {512, 384};
};

}  // namespace sudsworth::test
