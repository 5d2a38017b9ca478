/*
 * Starts the application once on the rig's engine, opens levels, and raises reward events for a
 * later frame to deliver.
 */
#include "tests/support/game.h"

#include "app/level_table.h"
#include "app/reward_events.h"
#include "app/shared_state.h"

namespace sudsworth::test {

FreshApplication::FreshApplication() {
    // The base is built before the rig, so the reset comes before any engine exists.
    resetSharedState();
}

void Game::launch() {
    if (launched_) return;
    launched_ = engine.launch(application);
}

bool Game::openLevel(int number) {
    launch();
    if (!sudsworth::openLevel(number)) return false;
    // Reached only for a level that opened, so refused numbers never enter the script.
    trace("level ", number);
    LEVEL_NO = number;
    engine.director().applyChanges();
    return true;
}

void Game::reward(Reward event) {
    const auto raise = [this](const char* name, void (*post)()) {
        trace("reward ", name);
        post();
    };
    switch (event) {
        case Reward::Loaded: return raise("loaded", postRewardLoaded);
        case Reward::Failed: return raise("failed", postRewardFailed);
        case Reward::Earned: return raise("earned", postRewardEarned);
    }
}

}  // namespace sudsworth::test
