#pragma once

#include <functional>

#include "tests/support/game.h"

namespace sudsworth::test {

/// The running screen's Next button, if it has one.
Sprite* nextButton(Game& game);
/// Whether that button has arrived in the top strip.
bool hasNextArrived(Game& game);

/// Lets the open level's player play on from where the fingers are, closing any popup, until `done` holds.
/// False if `limit` passes first, or no level is open.
bool playUntil(Game& game, const std::function<bool()>& done, Seconds limit = 900s);

/// Lifts all fingers and plays until the Next button has arrived.
bool solve(Game& game, Seconds limit = 900s);

}  // namespace sudsworth::test
