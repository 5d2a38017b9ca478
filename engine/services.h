#pragma once

// The running engine's services, for game code.

#include <functional>

#include "engine/scene/director.h"
#include "engine/services/assets.h"
#include "engine/services/audio.h"
#include "engine/services/log.h"
#include "engine/services/platform.h"
#include "engine/services/user_defaults.h"

namespace engine {

Director& director();
Assets& assets();
Audio& audio();
UserDefaults& userDefaults();
Host& host();
Analytics& analytics();

/// How long the game has been stepped: the clock of actions and the scheduler, which stands still in the
/// background.
Ticks gameTime();

/// Uniform, both ends included.
int randomInt(int low, int high);
/// Uniform, `high` excluded.
double randomReal(double low, double high);

/// Runs `function` on the engine thread at the start of the next frame. The only call here that any
/// thread may make, also before there is an engine.
void postToEngineThread(std::function<void()> function);

}  // namespace engine
