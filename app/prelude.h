#pragma once

// What every screen and level is written with.

#include <chrono>

#include "app/numbered.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace sudsworth {

using namespace engine;
using namespace std::chrono_literals;

/// Every position is written for a screen of this size, which is stretched to fit the device.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCentre = kDesignSize.centre();
/// Where nodes that are out of play are parked.
inline constexpr Vec2 kFarAway{10000, 10000};

}  // namespace sudsworth
