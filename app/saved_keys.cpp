/*
 * Keeps play counts and a first-run flag in the user defaults. The saved counts are the master
 * copy, and `LevelValue` is always filled from them.
 */
#include "app/saved_keys.h"

#include <limits>
#include <string>

#include "app/shared_state.h"

namespace sudsworth {
namespace {

constexpr const char* kStartedBeforeKey = "FirstTimeRateUs";

std::string playCountKey(int level) {
    // Level 3 gives "LevelPlay3". Another pattern would lose sight of counts already saved.
    return numbered("LevelPlay%d", level);
}

}  // namespace

void loadPlayCounts() {
    for (int level = 1; level <= MaxLevel; ++level) {
        LevelValue[level] = userDefaults().getInt(playCountKey(level));
    }
}

void countPlay(int level) {
    const std::string key = playCountKey(level);
    const int count = userDefaults().getInt(key);
    // At the largest int the count stays put, since adding 1 would overflow.
    if (count < std::numeric_limits<int>::max()) userDefaults().setInt(key, count + 1);
    LevelValue[level] = userDefaults().getInt(key);
}

void recordCompletedStartUp() {
    // The first completed start-up only stores the key; `RateUsManage` becomes true from the
    // second on.
    if (userDefaults().getBool(kStartedBeforeKey)) {
        RateUsManage = true;
    } else {
        userDefaults().setBool(kStartedBeforeKey, true);
    }
}

}  // namespace sudsworth
