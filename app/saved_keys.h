#pragma once

// What the menus remember between runs.

namespace sudsworth {

/// Fills `LevelValue`.
void loadPlayCounts();
/// Adds one to a level's saved count and copies it into `LevelValue`.
void countPlay(int level);

/// Records that a start-up has run to its end. If one had before, sets `RateUsManage`.
void recordCompletedStartUp();

}  // namespace sudsworth
