#pragma once

#include "app/prelude.h"

namespace sudsworth {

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
