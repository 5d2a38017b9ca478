#pragma once

// The sighted check: every chore of every level, judged from what is drawn and from the tools' working ends,
// as a child who sees only the screen would find it. A level joins with a file in levels/ that lists its
// chores; see README.md.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game.h"

namespace sudsworth::sight {

using test::Game;

/// How a picture shows that a chore goes on.
enum class Shows {
    /// Its opacity falls, or it goes: dirt, dust, foam being rinsed.
    Fading,
    /// Its opacity rises, or it appears: foam being spread, a shine.
    Coating,
    /// One more of it is drawn: a nozzle that squeezes, a piece in a box.
    Appearing,
    /// It moves: a cover thrown off, a piece that jumps home.
    Moving,
    /// It grows: a flower that is watered.
    Growing,
    /// Its size changes where it stands: a machine that shakes as it starts.
    Shaking,
};

struct Watch {
    std::string picture;
    Shows shows;
};

/// The columns of a chore's row.
enum class Check { DeadDirt, FalseReach, Hint, Unseen, Cue, PickUp, LostTouches };

/// Why a check cannot be judged for a chore and a child does not mind, as for a sponge that works all over:
/// printed in its cell, which passes only with it.
struct Reason {
    Check check;
    std::string why;
};

/// One thing that the child does in a level, as the screen shows it.
struct Chore {
    std::string name{};
    /// Whether the level has come to wait for this chore; the level's player plays until it holds. This is
    /// the one place that may read the level, and only to get there: nothing is judged by it.
    std::function<bool(Game&)> reached{};
    /// What the child presses to take the tool or a piece, such as its picture in the tray, or a chest that
    /// hands out pieces. Empty for a tap.
    std::vector<std::string> take{};
    /// The pictures that follow the finger and work, each carrying its working-end mark. Empty for a tap.
    std::vector<std::string> tool{};
    /// Where the child must work or tap, or where a carried piece goes (all of the target as drawn): the
    /// visible pixels of these pictures, as they are drawn when the chore starts.
    std::vector<std::string> dirt{};
    /// If set, only this part of the dirt pictures counts, as a tank's cap of a bike: the mark
    /// `id="target-NAME"` of their SVGs.
    std::string part{};
    /// Of dirt drawn more than once alike (two machines), only the one that the hand shows counts: at the
    /// chore's start, and anew for each piece when everything that shows is done.
    bool pointed = false;
    /// Besides the dirt fading and the progress bar rising, what shows that the chore goes on.
    std::vector<Watch> watch{};
    /// Points of the first tool picture, in its own design units (y up), that do not work, such as its
    /// handle or hose; if empty, the check picks the picture's opaque pixels farthest from the working end.
    std::vector<Vec2> inert{};
    /// Each piece of the chore is done by the first touch that works on it (a tap, a nozzle put in, a piece
    /// let go over its target), so each sample is judged on a fresh level, and the hand is followed once a
    /// piece, at most two rounds for each.
    bool once = false;
    /// With `once`: a piece carried whole to where it goes, as trash into a bin. Its samples are those of
    /// the target, where the piece, as drawn or by the finger, is let go; it is not rubbed. A `once` chore
    /// whose tool pictures carry no working-end mark, or one that covers the whole picture, is carried
    /// without saying so.
    bool carried = false;
    /// With `carried`: each piece has a place of its own, `take[i]` going to `dirt[i]`.
    bool ownPlaces = false;
    /// The checks that cannot be judged here, each with why a child does not mind. Any other check that
    /// cannot be judged fails the row.
    std::vector<Reason> reasons{};
    /// The tool is a bottle that pours on what lies right under its working end, its spout, down to the
    /// bottom of the screen: no other part of it may work where that fall misses all it works on.
    bool pours = false;
};

struct LevelChores {
    int number = 0;
    std::string name{};
    std::vector<Chore> chores{};
    /// More pictures of hands, arrows or rings that show what to do, besides the common ones.
    std::vector<std::string> cues{};
};

/// Called by a level's file at start-up: `const bool added = addLevel({...});`.
bool addLevel(LevelChores level);
const std::vector<LevelChores>& levels();

/// A `reached` for a level whose screen has a `stage()`.
template <class Screen>
std::function<bool(Game&)> atStage(typename Screen::Stage stage) {
    return [stage](Game& game) {
        const Screen* screen = game.screen<Screen>();
        return screen != nullptr && screen->stage() == stage;
    };
}

/// The same, once the level also takes touches again: for a stage that is set before its tool has come, or
/// its close-up has opened.
template <class Screen>
std::function<bool(Game&)> waitingAt(typename Screen::Stage stage) {
    return [stage](Game& game) {
        const Screen* screen = game.screen<Screen>();
        return screen != nullptr && screen->stage() == stage && !screen->isBusy();
    };
}

/// The names of a numbered picture, its "%d" running from 1 to `count`.
std::vector<std::string> numberedPictures(const std::string& pattern, int count);

}  // namespace sudsworth::sight
