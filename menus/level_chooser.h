#pragma once

#include <vector>

#include "menus/level_list.h"

namespace sudsworth {

/// A screen from which a level is started. It can be left only once: the first choice bars all others.
class LevelChooser : public Layer {
protected:
    /// What a screen does, in its own order, on starting a level: its advertising calls and `countLevel`.
    using StartSteps = std::vector<void (*)()>;

    /// Adds one to the play count of `LEVEL_NO`.
    static void countLevel();

    /// A tap in this list stops all audio and starts its level.
    ScrollView* offerLevels(const LevelListLayout& layout, StartSteps steps);
    /// True the first time only. Every way out of the screen asks first.
    [[nodiscard]] bool claimChoice();
    /// Runs `steps`, and opens `LEVEL_NO` half a second later.
    void startLevel(const StartSteps& steps);

private:
    bool Level_Chosen = false;
};

}  // namespace sudsworth
