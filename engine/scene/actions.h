#pragma once

// Every action reads its start when it starts, on each repetition anew, and ends exactly on its value.

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/action.h"

namespace engine {

/// "Back" overshoots at the named ends; "elastic" springs with a period of 0.3.
enum class Ease { Linear, BackIn, BackOut, BackInOut, ElasticInOut };

/// As a repeat count: without end.
inline constexpr int kForever = -1;

// Moves and jumps apply deltas: concurrent ones add up, and a position set from outside is the new base.
Action moveTo(Seconds time, Vec2 target, Ease ease = Ease::Linear);
Action moveBy(Seconds time, Vec2 offset, Ease ease = Ease::Linear);
Action jumpTo(Seconds time, Vec2 target, double height, int jumps = 1, Ease ease = Ease::Linear);
Action jumpBy(Seconds time, Vec2 offset, double height, int jumps = 1, Ease ease = Ease::Linear);

Action scaleTo(Seconds time, Scale target, Ease ease = Ease::Linear);
/// Takes the short way round.
Action rotateTo(Seconds time, double degrees, Ease ease = Ease::Linear);
Action rotateBy(Seconds time, double degrees, Ease ease = Ease::Linear);
Action fadeTo(Seconds time, int opacity);
Action fadeIn(Seconds time);
Action fadeOut(Seconds time);
/// For a ProgressTimer.
Action progressTo(Seconds time, double percentage);
/// For a Sprite: shows each picture for `frameTime`, and leaves the last one on.
Action animate(const std::vector<std::string>& pictures, Seconds frameTime);

Action delay(Seconds time);
Action call(std::function<void()> function);
Action show();
Action hide();
/// Plays a sound once.
Action sound(std::string file);

/// One after another; time left over by a step carries into the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> members);
/// A body that takes no time runs once a frame when repeated `kForever`.
Action repeat(int times, Action body);

template <std::same_as<Action>... Rest>
Action sequence(const Action& first, const Rest&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

template <std::same_as<Action>... Rest>
Action together(const Action& first, const Rest&... rest) {
    return together(std::vector<Action>{first, rest...});
}

/// The steps in sequence, over and over.
template <std::same_as<Action>... Rest>
Action forever(const Action& first, const Rest&... rest) {
    return repeat(kForever, sequence(first, rest...));
}

/// A delay, then a call.
Action after(Seconds time, std::function<void()> function);

}  // namespace engine
