#pragma once

// README.md says what each figure means. Those that take a level take it as the state's argument.

#include <benchmark/benchmark.h>

#include "tools/bench/machine.h"

namespace sudsworth::bench {

inline constexpr int kLevels = 12;
/// Besides the levels, as the argument of `Resting`.
inline constexpr int kHomeScreen = 0;
inline constexpr int kLevelList = -1;
inline constexpr int kBetweenLevels = -2;
inline constexpr int kExitPopup = -3;
inline constexpr int kPlayMorePopup = -4;

void measureMemory(benchmark::State& state, Machine* machine);
void measureOpening(benchmark::State& state, Machine* machine);
void measurePlay(benchmark::State& state, Machine* machine);
void measureResting(benchmark::State& state, Machine* machine);
void measureScribbling(benchmark::State& state, Machine* machine);

}  // namespace sudsworth::bench
