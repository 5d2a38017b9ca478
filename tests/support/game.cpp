#include "tests/support/game.h"

#include "app/level_table.h"
#include "app/shared_state.h"

namespace sudsworth::test {

FreshApplication::FreshApplication() {
    resetSharedState();
}

void Game::launch() {
    if (launched_) return;
    launched_ = engine.launch(application);
}

bool Game::openLevel(int number) {
    launch();
    if (!sudsworth::openLevel(number)) return false;
    LEVEL_NO = number;
    engine.director().applyChanges();
    return true;
}

}  // namespace sudsworth::test
