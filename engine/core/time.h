#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// How the game states a length of time: `0.5s`.
using Seconds = std::chrono::duration<double>;

/// How the engine counts it: in integers, so that 0.2 s + 0.3 s and 0.5 s end in the same frame.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60000>>;

/// The fixed step of the game.
inline constexpr Ticks kFrame{1000};
inline constexpr double kFrameSeconds = Seconds(kFrame).count();

constexpr Ticks toTicks(Seconds time) {
    return std::chrono::round<Ticks>(time);
}

}  // namespace engine
