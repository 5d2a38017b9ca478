/*
 * Declares the function that builds the scene shown at launch.
 */
#pragma once

#include "app/prelude.h"

namespace sudsworth {

ScenePtr createFirstScene();

}  // namespace sudsworth
