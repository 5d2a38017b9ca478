/*
 * Starts a level for the screens built on it: the choice is claimed, the given steps run in order,
 * and the level in LEVEL_NO opens 0.5 s later.
 */
#include "menus/level_chooser.h"

#include <utility>

#include "app/level_table.h"
#include "app/saved_keys.h"

namespace sudsworth {

void LevelChooser::countLevel() {
    countPlay(LEVEL_NO);
}

ScrollView* LevelChooser::offerLevels(const LevelListLayout& layout, StartSteps steps) {
    return addLevelList(*this, layout, [this, steps = std::move(steps)](int level) {
        if (!claimChoice()) return;
        audio().stopAll();
        // Set before the steps run, because countLevel() reads it.
        LEVEL_NO = level;
        startLevel(steps);
    });
}

bool LevelChooser::claimChoice() {
    // exchange() returns the old flag, so the first call yields true and later ones false.
    return !std::exchange(Level_Chosen, true);
}

void LevelChooser::startLevel(const StartSteps& steps) {
    for (const auto step : steps) step();
    scheduleOnce("Open_Level", 0.5s, [] { openLevel(LEVEL_NO); });
}

}  // namespace sudsworth
