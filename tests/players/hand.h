#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/common/level.h"
#include "tests/support/game.h"

namespace sudsworth::test {

/// One finger of a child at the running level. It never leaves the screen and moves at a finger's pace.
///
/// A gesture takes a frame or two and no more, so a player calls it over and over, looking at the level each
/// time; that is why a player can take over at any point. Points are in the level's own space.
class Hand {
public:
    Hand(Game& game, const Level& level) : game_(game), level_(level) {}

    // --- Looking ---

    Game& game() const { return game_; }
    Sprite& sprite(const std::string& picture) const { return game_.sprite(picture); }
    std::vector<Sprite*> sprites(const std::string& picture) const { return game_.sprites(picture); }
    /// The sprites of a picture whose "%d" runs from 1 to `count`.
    std::vector<Sprite*> sprites(const std::string& pattern, int count) const;
    /// The middle of the part of a node that is on the screen.
    Vec2 middleOf(const Node& node) const;
    bool isDown() const { return game_.fingers().contains(kFinger); }

    // --- Gestures ---

    /// Lifts the finger if it is down, waits if the level is busy, and otherwise puts the finger down.
    void press(Vec2 point);
    void press(const Node& node) { press(middleOf(node)); }
    /// Presses the sprite that shows `picture`. Rests if none does, as while a tool is on its way home.
    void pick(const std::string& picture);
    /// Moves towards a point, and wiggles there. If the finger is up, though the level thinks that it holds
    /// something, the finger goes down first.
    void dragTo(Vec2 point);
    void dragTo(const Node& node) { dragTo(middleOf(node)); }
    /// Drags to and fro, as far as `reach` to either side of `middle`.
    void rubAcross(Vec2 middle, Vec2 reach = {150, 90});
    /// Lifts the finger if it is down, and lets a frame pass.
    void rest();

private:
    static constexpr int kFinger = 0;

    Vec2 onScreen(Vec2 point) const;

    Game& game_;
    const Level& level_;
};

/// Where the finger must be for the working end of `tool`, which follows the finger, to lie on `spot`.
inline Vec2 aimFor(const Sprite& tool, Vec2 spot) {
    const std::optional<PlacedMark> end = tool.mark();
    return end ? spot - (end->centre() - tool.position()) : spot;
}

/// The first of `sprites` that `wanted` holds for, or else the first of all.
template <class Predicate>
Sprite& firstOf(const std::vector<Sprite*>& sprites, Predicate wanted) {
    for (Sprite* sprite : sprites) {
        if (wanted(*sprite)) return *sprite;
    }
    return *sprites.at(0);
}

}  // namespace sudsworth::test
