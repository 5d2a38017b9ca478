#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/players/hand.h"
#include "tests/players/solve.h"

namespace sudsworth::test {

/// A game with level `Number` just opened. Its points are both the screen's and the level's.
template <class Screen, int Number>
class LevelTest : public testing::Test, public Game {
protected:
    using Stage = typename Screen::Stage;

    LevelTest() { openLevel(Number); }

    Screen& level() { return *screen<Screen>(); }
    Hand hand() { return {*this, level()}; }

    /// Lets the player play until `stage` begins. Its finger stays where it is.
    void playTo(Stage stage) {
        if (!playUntil(*this, [&] { return screen<Screen>() != nullptr && level().stage() == stage; })) {
            throw std::runtime_error("the player did not reach stage " +
                                     std::to_string(static_cast<int>(stage)));
        }
    }

    /// Lifts the finger and waits until the level takes touches again.
    void letGo() {
        up();
        ASSERT_TRUE(waitUntil([this] { return !level().isBusy(); }));
    }

    /// That many moves of the finger at a point.
    void rubAt(Vec2 point, int moves) {
        for (; moves > 0; --moves) move(fingers().at(0) == point ? point + Vec2{1, 0} : point);
    }

    /// Where the drag hint that has just been started ends, which is where the hand begins to fade.
    Vec2 dragHintEnd(const Sprite& pointer) {
        EXPECT_TRUE(waitUntil([&] { return pointer.opacity() > 0 && pointer.opacity() < kOpaque; }));
        return pointer.position();
    }

    /// How long it takes until `done` holds.
    double secondsUntil(const std::function<bool()>& done) {
        const Seconds start = now();
        EXPECT_TRUE(waitUntil(done));
        return (now() - start).count();
    }
    double secondsUntilFree() {
        return secondsUntil([this] { return !level().isBusy(); });
    }

    /// How many sprites of that picture are neither hidden nor transparent.
    int showing(const std::string& picture) {
        return static_cast<int>(std::ranges::count_if(
            sprites(picture), [](const Sprite* each) { return each->isVisible() && each->opacity() > 0; }));
    }
};

/// For timings, which may be a frame out.
inline constexpr double kAFrame = kFrameSeconds * 1.01;

}  // namespace sudsworth::test
