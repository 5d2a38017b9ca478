#pragma once

// What the study's, the laundry's and the toy room's chore lists share.

#include "tests/sight/sight.h"

namespace sudsworth::sight {

/// A `reached` for a level that waits in `stage` for a touch: not while it is still busy getting there.
template <class Screen>
std::function<bool(Game&)> waitingIn(typename Screen::Stage stage) {
    return [stage](Game& game) {
        const Screen* screen = game.screen<Screen>();
        return screen != nullptr && screen->stage() == stage && !screen->isBusy();
    };
}

}  // namespace sudsworth::sight
