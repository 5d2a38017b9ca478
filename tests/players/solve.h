#pragma once

#include "tests/support/game.h"

namespace sudsworth::test {

/// Whether the running screen's Next button has arrived in the top strip.
bool hasNextArrived(Game& game);

/// Lifts all fingers, closes any popup, and lets the open level's player play until the Next button has
/// arrived. False if `limit` passes first, or no level is open.
bool solve(Game& game, Seconds limit = 900s);

}  // namespace sudsworth::test
