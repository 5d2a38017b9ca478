#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// Builds level `number` and makes it the only scene. False, and nothing changes, if there is no such level.
bool openLevel(int number);

}  // namespace sudsworth
