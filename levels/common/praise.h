#pragma once

#include <string>

#include "app/prelude.h"

namespace sudsworth {

/// Says a word of praise, unless another is still being spoken anywhere in the game: then this one is left
/// out, not spoken over it. True if it was said.
bool speakPraise(const std::string& line);
/// How long a word of praise takes to say; zero for what is not one.
Seconds praiseLength(const std::string& line);

/// The ten named praise lines, spoken in turn.
class PraiseCycle {
public:
    /// While `throttle` runs any action a line is skipped, not delayed. A spoken line holds it for `pause`.
    void speak(Node& throttle, Seconds pause);

private:
    std::size_t spoken_ = 0;
};

/// Confetti for two seconds, from left of the centre, and a cheer.
void cheerWithConfetti(Node& level);

/// A carried thing has reached its place.
void Intersects_Sound();

}  // namespace sudsworth
